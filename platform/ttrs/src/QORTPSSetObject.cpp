#include "QORTPSSetObject.h"

#include <new>

#include "QORIDftStdModifObserver.h"
#include "QORILinkableObject.h"
#include "QORISpecAttrAccess.h"
#include "QORISpecObject.h"
#include "QORITPSSet.h"
#include "QORIUnknownListImpl.h"
#include "QORIZEKMainDesignTableChangeAlert.h"
#include "QORIZEKResultSet.h"
#include "QORIZEKSet.h"
#include "QORIZEKSetVisuManagement.h"

class QORTPSSetObject::SetFacet : public QORFacet<QORITPSSet, QORTPSSetObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT IsActive(int* oActive) override {
    if (!oActive) return E_POINTER;
    *oActive = owner().Active() ? 1 : 0;
    return S_OK;
  }
};

QORTPSSetObject::QORTPSSetObject(const char* iLateType, unsigned iRoles) : QORObject(iLateType), roles_(iRoles) {}

HRESULT QORTPSSetObject::Hand(const Weak& iObject, QORBaseUnknown** oObject) { return QORHandOut(iObject, oObject); }

HRESULT QORTPSSetObject::HandList(const std::vector<Weak>& iObjects, QORIUnknownList** oList) {
  if (!oList) return E_POINTER;
  *oList = nullptr;
  QORIUnknownListImpl* impl = new (std::nothrow) QORIUnknownListImpl();
  if (!impl) return E_OUTOFMEMORY;
  unsigned count = 0;
  for (const Weak& object : iObjects)
    if (QORBaseUnknown_var item = object.Lock()) impl->Add(count++, item.get());
  QORIUnknownList* list = nullptr;
  impl->QueryInterface(IID_QORIUnknownList, reinterpret_cast<void**>(&list));
  impl->Release();
  *oList = list;
  return list ? S_OK : E_FAIL;
}

void QORTPSSetObject::AddAnnotation(QORBaseUnknown* iAnnotation) {
  Give(QORTPSSetRole::ZEKSet);
  annotations_.emplace_back(iAnnotation);
}
void QORTPSSetObject::AddGeometry(QORBaseUnknown* iGeometry) {
  Give(QORTPSSetRole::ZEKSet);
  geometry_.emplace_back(iGeometry);
}
void QORTPSSetObject::SetGrid(QORBaseUnknown* iGrid) {
  Give(QORTPSSetRole::ZEKSet);
  grid_ = Weak(iGrid);
}
void QORTPSSetObject::SetOwner(QORBaseUnknown* iOwner) {
  Give(QORTPSSetRole::ZEKSet);
  owner_ = Weak(iOwner);
}
void QORTPSSetObject::SetLinkMode(int iMode) {
  Give(QORTPSSetRole::ZEKSet);
  linkMode_ = iMode;
}
void QORTPSSetObject::SetAccessContainer(QORBaseUnknown* iContainer) {
  Give(QORTPSSetRole::ZEKSet);
  accessContainer_ = Weak(iContainer);
}
void QORTPSSetObject::SetContainer(QORBaseUnknown* iContainer) {
  Give(QORTPSSetRole::SpecObject);
  container_ = Weak(iContainer);
}
void QORTPSSetObject::SetDocument(QORBaseUnknown* iDocument) {
  Give(QORTPSSetRole::Linkable);
  document_ = Weak(iDocument);
}
void QORTPSSetObject::SetVisuActive(bool iActive) {
  Give(QORTPSSetRole::VisuManagement);
  visuActive_ = iActive;
}

class QORTPSSetObject::ZEKSetFacet : public QORFacet<QORIZEKSet, QORTPSSetObject> {
 public:
  using QORFacet::QORFacet;
  // The set stand-in has no views (see QORTPSModelNode for sets with views).
  HRESULT GetViews(int iMode, QORListValQORBaseUnknown_var* oViews) override {
    owner().calls_.Record("QORIZEKSet", "GetViews", iMode);
    return oViews ? S_OK : E_POINTER;
  }
  HRESULT GetTPSList(QORIUnknownList** oList, int iFirst, int iSecond) override {
    owner().calls_.Record("QORIZEKSet", "GetTPSList", iFirst, iSecond);
    return HandList(owner().annotations_, oList);
  }
  HRESULT GetGeometryList(QORIUnknownList** oList, int iMode) override {
    owner().calls_.Record("QORIZEKSet", "GetGeometryList", iMode);
    return HandList(owner().geometry_, oList);
  }
  HRESULT GetGrid(QORBaseUnknown** oGrid, int iMode) override {
    owner().calls_.Record("QORIZEKSet", "GetGrid", iMode);
    return Hand(owner().grid_, oGrid);
  }
  HRESULT GetOwner(QORBaseUnknown** oOwner) override {
    owner().calls_.Record("QORIZEKSet", "GetOwner");
    return Hand(owner().owner_, oOwner);
  }
  HRESULT GetLinkMode(int* oMode) override {
    owner().calls_.Record("QORIZEKSet", "GetLinkMode");
    if (!oMode) return E_POINTER;
    *oMode = owner().linkMode_;
    return S_OK;
  }
  HRESULT GetAccessContainer(QORBaseUnknown** oContainer) override {
    owner().calls_.Record("QORIZEKSet", "GetAccessContainer");
    return Hand(owner().accessContainer_, oContainer);
  }
  HRESULT Connect() override {
    owner().calls_.Record("QORIZEKSet", "Connect");
    ++owner().connects_;
    return S_OK;
  }
  HRESULT Disconnect() override {
    owner().calls_.Record("QORIZEKSet", "Disconnect");
    --owner().connects_;
    return S_OK;
  }
};

class QORTPSSetObject::SpecObjectFacet : public QORFacet<QORISpecObject, QORTPSSetObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetContainer(QORBaseUnknown** oContainer) override {
    owner().calls_.Record("QORISpecObject", "GetContainer");
    return Hand(owner().container_, oContainer);
  }
  HRESULT SetUpToDate(int iUpToDate) override {
    owner().calls_.Record("QORISpecObject", "SetUpToDate", iUpToDate);
    return S_OK;
  }
  HRESULT Update(QORBaseUnknown* iContext) override {
    owner().calls_.Record("QORISpecObject", "Update", iContext);
    return S_OK;
  }
};

class QORTPSSetObject::LinkableFacet : public QORFacet<QORILinkableObject, QORTPSSetObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetLinkedPLMObject(QORBaseUnknown** oObject) override {
    owner().calls_.Record("QORILinkableObject", "GetLinkedPLMObject");
    if (!oObject) return E_POINTER;
    *oObject = nullptr;
    return E_FAIL;
  }
  QORBaseUnknown_var GetDocument() override {
    owner().calls_.Record("QORILinkableObject", "GetDocument");
    return owner().document_.Lock();
  }
};

template <class Itf>
class QORTPSSetObject::MarkerFacet : public QORFacet<Itf, QORTPSSetObject> {
 public:
  using QORFacet<Itf, QORTPSSetObject>::QORFacet;
};

class QORTPSSetObject::VisuManagementFacet : public QORFacet<QORIZEKSetVisuManagement, QORTPSSetObject> {
 public:
  using QORFacet::QORFacet;
  bool IsVisuActive() override {
    owner().calls_.Record("QORIZEKSetVisuManagement", "IsVisuActive");
    return owner().visuActive_;
  }
};

class QORTPSSetObject::DesignTableFacet : public QORFacet<QORIZEKMainDesignTableChangeAlert, QORTPSSetObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT Connect() override {
    owner().calls_.Record("QORIZEKMainDesignTableChangeAlert", "Connect");
    return S_OK;
  }
  HRESULT Disconnect() override {
    owner().calls_.Record("QORIZEKMainDesignTableChangeAlert", "Disconnect");
    return S_OK;
  }
};

bool QORTPSSetObject::IsAsmeOrAnsi() const {
  return standardName_ == QORUnicodeString("ASME") || standardName_ == QORUnicodeString("ANSI");
}

QORTPSSetObject* QORTPSSetObject::FromObject(QORBaseUnknown* iObject) {
  if (!iObject) return nullptr;
  return dynamic_cast<QORTPSSetObject*>(iObject->GetImpl());
}

class QORTPSSetObject::AttributesFacet : public QORFacet<QORISpecAttrAccess, QORTPSSetObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetDouble(const char* iName, double* oValue) override {
    if (!iName || !oValue) return E_POINTER;
    auto found = owner().doubles_.find(iName);
    if (found == owner().doubles_.end()) return E_FAIL;
    *oValue = found->second;
    return S_OK;
  }
  HRESULT GetBoolean(const char* iName, int* oValue) override {
    if (!iName || !oValue) return E_POINTER;
    auto found = owner().doubles_.find(iName);
    if (found == owner().doubles_.end()) return E_FAIL;
    *oValue = found->second != 0.0 ? 1 : 0;
    return S_OK;
  }
  // A set's attributes are numbers: it has no integer attribute.
  HRESULT GetAttrKey(const char* iName, int* oKey) override {
    if (!iName || !oKey) return E_POINTER;
    return E_FAIL;
  }
  HRESULT TestAttributeValue(int) override { return E_INVALIDARG; }
  HRESULT SetInteger(int, int, int) override { return E_INVALIDARG; }
  // Nothing points at a set in this model: an empty list.
  QORListValQORBaseUnknown_var* ListPointingObjects(const QORIID&, int, int) override {
    return new (std::nothrow) QORListValQORBaseUnknown_var();
  }
};

HRESULT QORTPSSetObject::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORITPSSet) return ProvideFacet<SetFacet>(oObject);
  if (iid == IID_QORISpecAttrAccess && !doubles_.empty()) return ProvideFacet<AttributesFacet>(oObject);
  if (iid == IID_QORIZEKSet && Has(QORTPSSetRole::ZEKSet)) return ProvideFacet<ZEKSetFacet>(oObject);
  if (iid == IID_QORISpecObject && Has(QORTPSSetRole::SpecObject)) return ProvideFacet<SpecObjectFacet>(oObject);
  if (iid == IID_QORILinkableObject && Has(QORTPSSetRole::Linkable)) return ProvideFacet<LinkableFacet>(oObject);
  if (iid == IID_QORIZEKResultSet && Has(QORTPSSetRole::ResultSet))
    return ProvideFacet<MarkerFacet<QORIZEKResultSet>>(oObject);
  if (iid == IID_QORIZEKSetVisuManagement && Has(QORTPSSetRole::VisuManagement))
    return ProvideFacet<VisuManagementFacet>(oObject);
  if (iid == IID_QORIDftStdModifObserver && Has(QORTPSSetRole::StdModifObserver))
    return ProvideFacet<MarkerFacet<QORIDftStdModifObserver>>(oObject);
  if (iid == IID_QORIZEKMainDesignTableChangeAlert && Has(QORTPSSetRole::DesignTableAlert))
    return ProvideFacet<DesignTableFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}

int QORTPSConditionIsASME_14Dot5_2018Rev_Applied(QORBaseUnknown* iSet) {
  const QORTPSSetObject* set = QORTPSSetObject::FromObject(iSet);
  return (set && set->IsAsmeOrAnsi() && set->GetRevisionYear() >= 2018) ? 1 : 0;
}
