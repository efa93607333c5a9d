#include "QORDrwPatternStandIn.h"

#include <new>

#include "QORIDrwPattern.h"
#include "QORISpecObject.h"

namespace {
// One pattern interface per kind, all deriving QORIDrwPattern: a facet of the
// kind's interface answers the plain pattern's operations too.
template <class Itf>
class PatternKindFacet : public QORFacet<Itf, QORDrwPatternStandIn> {
 public:
  using QORFacet<Itf, QORDrwPatternStandIn>::QORFacet;
  HRESULT GetPatternData(QORDrwPatternData** oData) override {
    if (!oData) return E_POINTER;
    *oData = nullptr;
    if (!this->owner().Data()) return E_FAIL;
    *oData = new (std::nothrow) QORDrwPatternData(*this->owner().Data());
    return *oData ? S_OK : E_OUTOFMEMORY;
  }
  HRESULT SetPatternData(const QORDrwPatternData* iData) override {
    if (!iData) return E_INVALIDARG;
    this->owner().StoreData(*iData);
    return S_OK;
  }
};

class MotifFacet : public PatternKindFacet<QORIDrwMotifPattern> {
 public:
  using PatternKindFacet<QORIDrwMotifPattern>::PatternKindFacet;
  HRESULT GetMotif(double* ioScale, QORBaseUnknown** oMotif) override {
    if (!ioScale || !oMotif) return E_POINTER;
    this->owner().AddMotifScale(*ioScale);
    *oMotif = this->owner().Motif();
    if (!*oMotif) return E_FAIL;
    (*oMotif)->AddRef();
    return S_OK;
  }
};
}  // namespace

class QORDrwPatternStandIn::SpecFacet : public QORFacet<QORISpecObject, QORDrwPatternStandIn> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetContainer(QORBaseUnknown** oContainer) override {
    if (!oContainer) return E_POINTER;
    *oContainer = owner().container_.get();
    if (!*oContainer) return E_FAIL;
    (*oContainer)->AddRef();
    return S_OK;
  }
  HRESULT SetUpToDate(int iUpToDate) override {
    owner().upToDate_ = iUpToDate ? 1 : 0;
    return S_OK;
  }
  HRESULT Update(QORBaseUnknown*) override {
    owner().upToDate_ = 1;
    return S_OK;
  }
  HRESULT IsUpToDate(int* oUpToDate) override {
    if (!oUpToDate) return E_POINTER;
    *oUpToDate = owner().upToDate_;
    return S_OK;
  }
  // A pattern is not counted by the views' modification stamps.
  HRESULT GetStampForView(int* oStamp) override { return oStamp ? E_FAIL : E_POINTER; }
  // A pattern has no father feature.
  HRESULT GetFather(QORBaseUnknown** oFather) override {
    if (!oFather) return E_POINTER;
    *oFather = nullptr;
    return E_FAIL;
  }
};

QORDrwPatternStandIn::QORDrwPatternStandIn(int iKind, QORBaseUnknown* iContainer)
    : QORObject("QORDrwPattern"), kind_(iKind), container_(iContainer) {}

const QORIID* QORDrwPatternStandIn::KindInterface(int iKind) { return QORDrwPatternInterfaceOf(iKind); }

HRESULT QORDrwPatternStandIn::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIDrwPattern) return ProvideFacet<PatternKindFacet<QORIDrwPattern>>(oObject);
  if (iid == IID_QORISpecObject) return ProvideFacet<SpecFacet>(oObject);
  const QORIID* kind = KindInterface(kind_);
  if (kind && iid == *kind) {
    switch (kind_) {
      case 1:
        return ProvideFacet<PatternKindFacet<QORIDrwHatchingPattern>>(oObject);
      case 2:
        return ProvideFacet<PatternKindFacet<QORIDrwDottingPattern>>(oObject);
      case 3:
        return ProvideFacet<PatternKindFacet<QORIDrwColoringPattern>>(oObject);
      case 4:
        return ProvideFacet<MotifFacet>(oObject);
      default:
        return ProvideFacet<PatternKindFacet<QORIDrwVectorPattern>>(oObject);
    }
  }
  return QORObject::QueryOwnInterface(iid, oObject);
}
