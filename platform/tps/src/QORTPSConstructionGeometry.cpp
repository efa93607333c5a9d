#include "QORTPSConstructionGeometry.h"

#include "QORITPSSemanticValidity.h"
#include "QORITTRSGeometry.h"
#include "QORIZEKActivateDeactivate.h"
#include "QORIZEKBrokenEntity.h"
#include "QORIZEKCenterMarkSet.h"
#include "QORPlacementInterfaces.h"
#include "QORIZEKGeometry.h"
#include "QORIZEKMajorVersion.h"
#include "QORIZEKSemanticStatusCacheManagement.h"
#include "QORThreadInterfaces.h"

namespace {
HRESULT HandOutWeak(const QORWeakRef<QORBaseUnknown>& iObject, QORBaseUnknown** oObject) {
  if (!oObject) return E_POINTER;
  *oObject = iObject.Lock().Detach();
  return S_OK;
}
}  // namespace

void QORTPSConstructionGeometry::Fill(const std::vector<Weak>& iObjects, QORListValQORBaseUnknown_var* oList) {
  for (const Weak& object : iObjects)
    if (QORBaseUnknown_var live = object.Lock()) oList->Append(live);
}

class QORTPSConstructionGeometry::GeometryFacet : public QORFacet<QORIZEKGeometry, QORTPSConstructionGeometry> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetGeometryType(int* oType) override {
    owner().calls_.Record("QORIZEKGeometry", "GetGeometryType");
    if (!oType) return E_POINTER;
    if (owner().kindFails_) return E_FAIL;
    *oType = owner().kind_;
    return S_OK;
  }
  HRESULT GetSet(QORBaseUnknown** oSet) override {
    owner().calls_.Record("QORIZEKGeometry", "GetSet");
    const HRESULT result = HandOutWeak(owner().set_, oSet);
    return FAILED(result) || *oSet ? result : E_FAIL;
  }
  HRESULT GetGeometricalElement(QORBaseUnknown** oElement) override {
    owner().calls_.Record("QORIZEKGeometry", "GetGeometricalElement");
    const HRESULT result = HandOutWeak(owner().element_, oElement);
    return FAILED(result) || *oElement ? result : E_FAIL;
  }
  HRESULT HasStaticGeometryLink(unsigned char* oLinked) override {
    owner().calls_.Record("QORIZEKGeometry", "HasStaticGeometryLink");
    if (!oLinked) return E_POINTER;
    *oLinked = owner().staticLink_;
    return S_OK;
  }
  // Construction geometry has no element list and no connector.
  HRESULT GetElementList(QORIUnknownList** oList) override {
    owner().calls_.Record("QORIZEKGeometry", "GetElementList");
    if (!oList) return E_POINTER;
    *oList = nullptr;
    return E_FAIL;
  }
  HRESULT GetConnector(QORBaseUnknown** oConnector) override {
    owner().calls_.Record("QORIZEKGeometry", "GetConnector");
    if (!oConnector) return E_POINTER;
    *oConnector = nullptr;
    return E_FAIL;
  }
};

class QORTPSConstructionGeometry::ValidityFacet
    : public QORFacet<QORITPSSemanticValidity, QORTPSConstructionGeometry> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetValidityStatus(int* oStatus) override {
    owner().calls_.Record("QORITPSSemanticValidity", "GetValidityStatus");
    if (!oStatus) return E_POINTER;
    if (owner().statusFails_) return E_FAIL;
    *oStatus = owner().status_;
    return S_OK;
  }
  HRESULT GetSemanticType(QORIID*) override { return E_NOTIMPL; }
  HRESULT ComputeValidityStatus(int, int* oStatus, int) override { return GetValidityStatus(oStatus); }
  HRESULT GetSuperType(QORIID*) override { return E_NOTIMPL; }
  // Construction geometry carries no validity message.
  HRESULT GetValidityMessage(char16_t** oText, int*, int) override {
    if (oText) *oText = nullptr;
    return E_FAIL;
  }
};

class QORTPSConstructionGeometry::CacheFacet
    : public QORFacet<QORIZEKSemanticStatusCacheManagement, QORTPSConstructionGeometry> {
 public:
  using QORFacet::QORFacet;
  HRESULT ClearCache() override {
    owner().calls_.Record("QORIZEKSemanticStatusCacheManagement", "ClearCache");
    return S_OK;
  }
};

class QORTPSConstructionGeometry::VersionFacet : public QORFacet<QORIZEKMajorVersion, QORTPSConstructionGeometry> {
 public:
  using QORFacet::QORFacet;
  HRESULT IsNewerVersion(int* oNewer) override {
    owner().calls_.Record("QORIZEKMajorVersion", "IsNewerVersion");
    if (!oNewer) return E_POINTER;
    *oNewer = owner().newer_;
    return S_OK;
  }
  HRESULT IsNewerVersion(unsigned char* oNewer, QORBaseUnknown*) override {
    owner().calls_.Record("QORIZEKMajorVersion", "IsNewerVersion");
    if (!oNewer) return E_POINTER;
    *oNewer = owner().newer_;
    return S_OK;
  }
  HRESULT GetNewerVersionStatus(int* oNewer, int* oOfReferenceFeature) override {
    if (!oNewer || !oOfReferenceFeature) return E_POINTER;
    *oNewer = owner().newer_;
    *oOfReferenceFeature = 0;
    return S_OK;
  }
};

class QORTPSConstructionGeometry::BrokenFacet : public QORFacet<QORIZEKBrokenEntity, QORTPSConstructionGeometry> {
 public:
  using QORFacet::QORFacet;
  HRESULT IsBroken(int* oBroken) override {
    owner().calls_.Record("QORIZEKBrokenEntity", "IsBroken");
    if (!oBroken) return E_POINTER;
    *oBroken = owner().broken_;
    return S_OK;
  }
};

class QORTPSConstructionGeometry::ActivationFacet
    : public QORFacet<QORIZEKActivateDeactivate, QORTPSConstructionGeometry> {
 public:
  using QORFacet::QORFacet;
  HRESULT IsActivated(int* oActivated) override {
    owner().calls_.Record("QORIZEKActivateDeactivate", "IsActivated");
    if (!oActivated) return E_POINTER;
    *oActivated = owner().activated_;
    return S_OK;
  }
};

class QORTPSConstructionGeometry::ElementFacet : public QORFacet<QORITTRSGeometry, QORTPSConstructionGeometry> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetElements(QORListValQORBaseUnknown_var* oElements) override {
    owner().calls_.Record("QORITTRSGeometry", "GetElements");
    if (!oElements) return E_POINTER;
    Fill({owner().element_}, oElements);
    return S_OK;
  }
};

class QORTPSConstructionGeometry::ThreadFacet : public QORFacet<QORITPSThread, QORTPSConstructionGeometry> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetCylinder(QORBaseUnknown** oCylinder) override {
    if (!oCylinder) return E_POINTER;
    *oCylinder = nullptr;
    return E_FAIL;
  }
  HRESULT GetFirstElement(QORBaseUnknown** oElement) override { return Element(0, oElement); }
  HRESULT GetSecondElement(QORBaseUnknown** oElement) override { return Element(1, oElement); }
  HRESULT GetThirdElement(QORBaseUnknown** oElement) override { return Element(2, oElement); }

 private:
  HRESULT Element(int iIndex, QORBaseUnknown** oElement) {
    owner().calls_.Record("QORITPSThread", "GetElement", iIndex + 1);
    return HandOutWeak(owner().threadElements_[iIndex], oElement);
  }
};

class QORTPSConstructionGeometry::MarkSetFacet : public QORFacet<QORIZEKCenterMarkSet, QORTPSConstructionGeometry> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetCenterMarks(QORListValQORBaseUnknown_var* oMarks) override {
    owner().calls_.Record("QORIZEKCenterMarkSet", "GetCenterMarks");
    if (!oMarks) return E_POINTER;
    Fill(owner().marks_, oMarks);
    return S_OK;
  }
  HRESULT GetCenterMarkSetType(int* oType) override {
    owner().calls_.Record("QORIZEKCenterMarkSet", "GetCenterMarkSetType");
    if (!oType) return E_POINTER;
    *oType = owner().markSetKind_;
    return S_OK;
  }
  HRESULT GetRelatedElements(QORListValQORBaseUnknown_var* oElements) override {
    owner().calls_.Record("QORIZEKCenterMarkSet", "GetRelatedElements");
    if (!oElements) return E_POINTER;
    Fill(owner().related_, oElements);
    return S_OK;
  }
  HRESULT GetLinkedElements(QORListValQORBaseUnknown_var* oElements) override {
    owner().calls_.Record("QORIZEKCenterMarkSet", "GetLinkedElements");
    if (!oElements) return E_POINTER;
    Fill(owner().linked_, oElements);
    return S_OK;
  }
  HRESULT GetLinkedElement(QORBaseUnknown** oElement) override {
    owner().calls_.Record("QORIZEKCenterMarkSet", "GetLinkedElement");
    return HandOutWeak(owner().linkedElement_, oElement);
  }
};

class QORTPSConstructionGeometry::CenterMarkFacet : public QORFacet<QORIZEKCenterMark, QORTPSConstructionGeometry> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetPlacementFather(QORBaseUnknown** oFather) override {
    if (!oFather) return E_POINTER;
    *oFather = nullptr;
    return E_FAIL;
  }
  HRESULT GetKeepElementReps(unsigned char* oKeep) override {
    owner().calls_.Record("QORIZEKCenterMark", "GetKeepElementReps");
    if (!oKeep) return E_POINTER;
    *oKeep = owner().keep_;
    return S_OK;
  }
  HRESULT GetRestyleLines(unsigned char* oRestyle) override {
    owner().calls_.Record("QORIZEKCenterMark", "GetRestyleLines");
    if (!oRestyle) return E_POINTER;
    *oRestyle = owner().restyle_;
    return S_OK;
  }
  HRESULT GetFirstElements(QORListValQORBaseUnknown_var* oElements) override {
    owner().calls_.Record("QORIZEKCenterMark", "GetFirstElements");
    if (!oElements) return E_POINTER;
    Fill(owner().firstElements_, oElements);
    return S_OK;
  }
  HRESULT GetSecondElements(QORListValQORBaseUnknown_var* oElements) override {
    owner().calls_.Record("QORIZEKCenterMark", "GetSecondElements");
    if (!oElements) return E_POINTER;
    Fill(owner().secondElements_, oElements);
    return S_OK;
  }
};

void QORTPSConstructionGeometry::SetCenterMark(unsigned char iKeep, unsigned char iRestyle,
                                               const std::vector<QORBaseUnknown*>& iFirst,
                                               const std::vector<QORBaseUnknown*>& iSecond) {
  keep_ = iKeep;
  restyle_ = iRestyle;
  firstElements_.clear();
  secondElements_.clear();
  for (QORBaseUnknown* element : iFirst) firstElements_.emplace_back(element);
  for (QORBaseUnknown* element : iSecond) secondElements_.emplace_back(element);
  centerMark_ = true;
}

QORTPSConstructionGeometry::QORTPSConstructionGeometry(const char* iLateType, int iKind)
    : QORObject(iLateType), kind_(iKind) {}

void QORTPSConstructionGeometry::SetThreadElements(QORBaseUnknown* iFirst, QORBaseUnknown* iSecond,
                                                   QORBaseUnknown* iThird) {
  threadElements_[0] = Weak(iFirst);
  threadElements_[1] = Weak(iSecond);
  threadElements_[2] = Weak(iThird);
  thread_ = true;
}

void QORTPSConstructionGeometry::SetCenterMarks(const std::vector<QORBaseUnknown*>& iMarks, int iKind) {
  marks_.clear();
  for (QORBaseUnknown* mark : iMarks) marks_.emplace_back(mark);
  markSetKind_ = iKind;
  markSet_ = true;
}

void QORTPSConstructionGeometry::SetRelatedElements(const std::vector<QORBaseUnknown*>& iElements) {
  related_.clear();
  for (QORBaseUnknown* element : iElements) related_.emplace_back(element);
}

void QORTPSConstructionGeometry::SetLinkedElements(const std::vector<QORBaseUnknown*>& iElements,
                                                   QORBaseUnknown* iElement) {
  linked_.clear();
  for (QORBaseUnknown* element : iElements) linked_.emplace_back(element);
  linkedElement_ = Weak(iElement);
}

HRESULT QORTPSConstructionGeometry::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (std::find(withdrawn_.begin(), withdrawn_.end(), iid) != withdrawn_.end())
    return QORObject::QueryOwnInterface(iid, oObject);
  if (iid == IID_QORIZEKGeometry) return ProvideFacet<GeometryFacet>(oObject);
  if (iid == IID_QORITPSSemanticValidity) return ProvideFacet<ValidityFacet>(oObject);
  if (iid == IID_QORIZEKSemanticStatusCacheManagement) return ProvideFacet<CacheFacet>(oObject);
  if (iid == IID_QORIZEKMajorVersion) return ProvideFacet<VersionFacet>(oObject);
  if (iid == IID_QORIZEKBrokenEntity) return ProvideFacet<BrokenFacet>(oObject);
  if (iid == IID_QORIZEKActivateDeactivate) return ProvideFacet<ActivationFacet>(oObject);
  if (iid == IID_QORITTRSGeometry && hasElement_) return ProvideFacet<ElementFacet>(oObject);
  if (iid == IID_QORITPSThread && thread_) return ProvideFacet<ThreadFacet>(oObject);
  if (iid == IID_QORIZEKCenterMarkSet && markSet_) return ProvideFacet<MarkSetFacet>(oObject);
  if (iid == IID_QORIZEKCenterMark && centerMark_) return ProvideFacet<CenterMarkFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
