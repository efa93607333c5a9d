#include "QORTPSDatumObject.h"

#include <new>

#include "QORITPSComponent.h"
#include "QORITPSDatumSimple.h"
#include "QORITPSDimensionInterfaces.h"
#include "QORIUnknownListImpl.h"
#include "QORIZEKDatumSimple.h"
#include "QORIZEKThreadGeometrySpecification.h"
#include "QORWideString.h"

namespace {
// A new host list of the values (null entries left out).
HRESULT HandList(const QORListValQORBaseUnknown_var& iValues, QORIUnknownList** oList) {
  if (!oList) return E_POINTER;
  *oList = nullptr;
  QORIUnknownListImpl* list = new (std::nothrow) QORIUnknownListImpl();
  if (!list) return E_OUTOFMEMORY;
  unsigned index = 0;
  for (const QORBaseUnknown_var& value : iValues)
    if (value) list->Add(index++, value.get());
  *oList = list;
  return S_OK;
}
HRESULT Hand(const QORBaseUnknown_var& iObject, QORBaseUnknown** oObject) {
  if (!oObject) return E_POINTER;
  *oObject = iObject.get();
  if (*oObject) (*oObject)->AddRef();
  return S_OK;
}
// The label as a new wide string for the caller.
HRESULT HandLabel(const QORUnicodeString& iLabel, char16_t** oLabel) {
  *oLabel = QORAllocWideString(iLabel);
  return *oLabel ? S_OK : E_OUTOFMEMORY;
}
HRESULT Flag(bool iValue, bool* oFlag) {
  if (!oFlag) return E_POINTER;
  *oFlag = iValue;
  return S_OK;
}
}  // namespace

class QORTPSDatumObject::DatumSimpleFacet : public QORFacet<QORITPSDatumSimple, QORTPSDatumObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT IsQualifyingDatum(int* oQualifying) override {
    owner().datumCalls_.Record("QORITPSDatumSimple", "IsQualifyingDatum");
    if (!oQualifying) return E_POINTER;
    if (owner().failures_.count("IsQualifyingDatum")) return E_FAIL;
    *oQualifying = owner().qualifying_;
    return S_OK;
  }
  HRESULT GetParentDatum(QORITTRS_var* oParent) override {
    owner().datumCalls_.Record("QORITPSDatumSimple", "GetParentDatum");
    if (!oParent) return E_POINTER;
    *oParent = QORITTRS_var();
    if (owner().failures_.count("GetParentDatum")) return E_FAIL;
    *oParent = QORITTRS_var(owner().parent_);
    return S_OK;
  }
  HRESULT GetLabel(char16_t** oLabel) override {
    owner().datumCalls_.Record("QORITPSDatumSimple", "GetLabel");
    if (!oLabel) return E_POINTER;
    *oLabel = nullptr;
    if (owner().failures_.count("GetLabel")) return E_FAIL;
    return HandLabel(owner().label_, oLabel);
  }
  HRESULT GetRelatedObject(QORIUnknownList** oTargets) override {
    owner().datumCalls_.Record("QORITPSDatumSimple", "GetRelatedObject");
    if (oTargets) *oTargets = nullptr;
    if (owner().failures_.count("GetRelatedObject")) return E_FAIL;
    return HandList(owner().targets_, oTargets);
  }
};

class QORTPSDatumObject::ZEKDatumFacet : public QORFacet<QORIZEKDatumSimple, QORTPSDatumObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetLabel(char16_t** oLabel) override {
    Record("GetLabel");
    if (!oLabel) return E_POINTER;
    return HandLabel(owner().label_, oLabel);
  }
  HRESULT GetContactingFeature(QORBaseUnknown** oFeature) override {
    Record("GetContactingFeature");
    return Hand(owner().geometry_.contactingFeature, oFeature);
  }
  HRESULT IsContactingFeatureNonCompatible(bool* oFlag) override {
    Record("IsContactingFeatureNonCompatible");
    return Flag(owner().geometry_.contactingFeatureNonCompatible, oFlag);
  }
  HRESULT GetTheoreticalExactSize(bool* oExact) override {
    Record("GetTheoreticalExactSize");
    return Flag(owner().geometry_.exactSize, oExact);
  }
  HRESULT GetSizeDimensionMode(int* oMode) override {
    Record("GetSizeDimensionMode");
    return QORHandOutValue(owner().geometry_.sizeDimensionMode, oMode);
  }
  HRESULT GetTheoreticalExactHighDiameter(bool* oExact, QORBaseUnknown** oDimension) override {
    Record("GetTheoreticalExactHighDiameter");
    if (!oExact || !oDimension) return E_POINTER;
    *oExact = owner().geometry_.exactHighDiameter;
    return Hand(owner().geometry_.highDiameterDimension, oDimension);
  }
  HRESULT HasProjectedExtension(bool* oHas) override {
    Record("HasProjectedExtension");
    return Flag(owner().geometry_.projectedExtension, oHas);
  }
  HRESULT HasProjectedExtensionOffset(bool* oHas) override {
    Record("HasProjectedExtensionOffset");
    return Flag(owner().geometry_.projectedExtensionOffset, oHas);
  }
  HRESULT GetProjectedExtensionState(bool* oCylinderInvalid, bool* oOffsetLengthValid, double* oLength,
                                     double* oOffset) override {
    Record("GetProjectedExtensionState");
    if (!oCylinderInvalid || !oOffsetLengthValid || !oLength || !oOffset) return E_POINTER;
    if (owner().failures_.count("GetProjectedExtensionState")) return E_FAIL;
    *oCylinderInvalid = owner().geometry_.extensionCylinderInvalid;
    *oOffsetLengthValid = owner().geometry_.offsetLengthValid;
    *oLength = owner().geometry_.length;
    *oOffset = owner().geometry_.offset;
    return S_OK;
  }

 private:
  void Record(const char* iOperation) { owner().datumCalls_.Record("QORIZEKDatumSimple", iOperation); }
};

class QORTPSDatumObject::BasicDimsFacet : public QORFacet<QORITPSAssociatedBasicDim, QORTPSDatumObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetAssociatedBasicDims(QORIUnknownList** oList) override {
    owner().datumCalls_.Record("QORITPSAssociatedBasicDim", "GetAssociatedBasicDims");
    return HandList(owner().basicDims_, oList);
  }
};

QORTPSDatumObject::QORTPSDatumObject(const QORUnicodeString& iLabel)
    : QORTPSAnnotation("QORTPSDatum", QORTPSRole::TPS), label_(iLabel) {}

class QORTPSDatumObject::ComponentFacet : public QORFacet<QORITPSComponent, QORTPSDatumObject> {
 public:
  using QORFacet::QORFacet;
};

// Every operation is recorded and succeeds.
class QORTPSDatumObject::ThreadSpecificationFacet
    : public QORFacet<QORIZEKThreadGeometrySpecification, QORTPSDatumObject> {
 public:
  using QORFacet::QORFacet;
#define QOR_THREAD_RECORD(Ret, Op, Params, Args)                                        \
  Ret Op Params override {                                                              \
    owner().datumCalls_.Record("QORIZEKThreadGeometrySpecification", #Op);              \
    return S_OK;                                                                        \
  }
  QORIZEKThreadGeometrySpecification_OPERATIONS(QOR_THREAD_RECORD)
#undef QOR_THREAD_RECORD
};

HRESULT QORTPSDatumObject::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIZEKThreadGeometrySpecification && answersThread_)
    return ProvideFacet<ThreadSpecificationFacet>(oObject);
  if (iid == IID_QORITPSDatumSimple && answersDatum_) return ProvideFacet<DatumSimpleFacet>(oObject);
  if (iid == IID_QORIZEKDatumSimple && answersZEKDatum_) return ProvideFacet<ZEKDatumFacet>(oObject);
  if (iid == IID_QORITPSAssociatedBasicDim && answersBasicDims_) return ProvideFacet<BasicDimsFacet>(oObject);
  if (iid == IID_QORITPSComponent && answersComponent_) return ProvideFacet<ComponentFacet>(oObject);
  return QORTPSAnnotation::QueryOwnInterface(iid, oObject);
}
