#include "QORTPSPartObject.h"

#include <algorithm>

#include "QORIDftStdModifObservable.h"
#include "QORIDibSupportPlane.h"
#include "QORIDrwAccessContainer.h"
#include "QORIDrwMappingTable.h"
#include "QORILinkableObject.h"
#include "QORIMfViewResult.h"
#include "QORIMmiGlobalDispatcher.h"
#include "QORIPrdObject.h"
#include "QORIPrtContainer.h"
#include "QORIPrtPart.h"
#include "QORIViewPlaneObservable.h"
#include "QORIZEKLightLoadModeObservable.h"
#include "QORMmrWarning.h"

namespace {

HRESULT Hand(const QORWeakRef<QORBaseUnknown>& iObject, QORBaseUnknown** oObject) {
  return QORHandOut(iObject, oObject);
}
}  // namespace

QORTPSPartObject::QORTPSPartObject(const char* iLateType, unsigned iRoles) : QORObject(iLateType), roles_(iRoles) {}

QORTPSPartObject::~QORTPSPartObject() = default;

QORTPSPartObject* QORTPSPartObject::From(QORBaseUnknown* iObject) {
  return iObject ? dynamic_cast<QORTPSPartObject*>(iObject->GetImpl()) : nullptr;
}

void QORTPSPartObject::SetPart(QORBaseUnknown* iPart) {
  Give(QORTPSPartRole::PrtContainer);
  part_ = Weak(iPart);
}
void QORTPSPartObject::AddMember(QORBaseUnknown* iMember) {
  Give(QORTPSPartRole::PrtContainer);
  members_.emplace_back(iMember);
}
void QORTPSPartObject::SetGlobalDispatcher(QORBaseUnknown* iDispatcher) {
  Give(QORTPSPartRole::PrtPart);
  dispatcher_ = Weak(iDispatcher);
}
void QORTPSPartObject::SetDocument(QORBaseUnknown* iDocument) {
  Give(QORTPSPartRole::Linkable);
  document_ = Weak(iDocument);
}
void QORTPSPartObject::AddComponent(QORBaseUnknown* iComponent) {
  Give(QORTPSPartRole::AccessContainer);
  components_.emplace_back(iComponent);
}
void QORTPSPartObject::SetTestStateResult(HRESULT iResult) {
  Give(QORTPSPartRole::MappingTable);
  testState_ = iResult;
}
void QORTPSPartObject::SetReference(QORBaseUnknown* iReference) {
  Give(QORTPSPartRole::PrdObject);
  reference_ = Weak(iReference);
}
void QORTPSPartObject::AddView(const std::string& iName) {
  Give(QORTPSPartRole::ViewResult);
  views_.push_back(iName);
}

HRESULT QORTPSPartObject::AddHeld(const char* iInterface, const char* iOperation, QORBaseUnknown* iObject) {
  calls_.Record(iInterface, iOperation, iObject);
  if (!iObject) return E_INVALIDARG;
  held_.emplace_back(iObject);
  return S_OK;
}

HRESULT QORTPSPartObject::RemoveHeld(const char* iInterface, const char* iOperation, QORBaseUnknown* iObject) {
  calls_.Record(iInterface, iOperation, iObject);
  const void* identity = QORIdentityOf(iObject);
  auto found = std::find_if(held_.begin(), held_.end(),
                            [&](const QORBaseUnknown_var& held) { return QORIdentityOf(held.get()) == identity; });
  if (!identity || found == held_.end()) return S_FALSE;
  held_.erase(found);
  return S_OK;
}

std::vector<const void*> QORTPSPartObject::Held() const {
  std::vector<const void*> identities;
  for (const QORBaseUnknown_var& held : held_) identities.push_back(QORIdentityOf(held.get()));
  return identities;
}

std::vector<HRESULT> QORTPSPartObject::SendWarning(int iType) {
  calls_.Record("QORIMmiGlobalDispatcher", "SendWarning", iType);
  QORMmrWarning warning(iType, this);
  std::vector<HRESULT> results;
  // A listener may change the list: send to the ones held now.
  const std::vector<QORBaseUnknown_var> listeners = held_;
  for (const QORBaseUnknown_var& held : listeners) {
    QORIMmiGlobalListener_var listener = QORQuery<QORIMmiGlobalListener>(held);
    results.push_back(listener ? listener->ReceiveWarning(&warning) : E_NOINTERFACE);
  }
  return results;
}

class QORTPSPartObject::PrtContainerFacet : public QORFacet<QORIPrtContainer, QORTPSPartObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetPart(QORBaseUnknown** oPart) override {
    owner().calls_.Record("QORIPrtContainer", "GetPart");
    return Hand(owner().part_, oPart);
  }
  HRESULT ListMembersAnswering(const char* iInterfaceName, QORListValQORBaseUnknown_var* oMembers) override {
    owner().calls_.Record("QORIPrtContainer", "ListMembersAnswering", iInterfaceName ? iInterfaceName : "");
    if (!iInterfaceName || !oMembers) return E_POINTER;
    for (const Weak& member : owner().members_) {
      QORBaseUnknown_var object = member.Lock();
      void* answer = nullptr;
      if (object && SUCCEEDED(object->QueryInterface(iInterfaceName, &answer)) && answer) {
        static_cast<QORBaseUnknown*>(answer)->Release();
        oMembers->Append(object);
      }
    }
    return S_OK;
  }
};

class QORTPSPartObject::PrtPartFacet : public QORFacet<QORIPrtPart, QORTPSPartObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetGlobalDispatcher(QORBaseUnknown** oDispatcher) override {
    owner().calls_.Record("QORIPrtPart", "GetGlobalDispatcher");
    return Hand(owner().dispatcher_, oDispatcher);
  }
};

class QORTPSPartObject::DispatcherFacet : public QORFacet<QORIMmiGlobalDispatcher, QORTPSPartObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT AddListener(const QORIMmiGlobalListener_var& iListener) override {
    return owner().AddHeld("QORIMmiGlobalDispatcher", "AddListener", iListener.get());
  }
  HRESULT RemoveListener(const QORIMmiGlobalListener_var& iListener) override {
    return owner().RemoveHeld("QORIMmiGlobalDispatcher", "RemoveListener", iListener.get());
  }
};

class QORTPSPartObject::LinkableFacet : public QORFacet<QORILinkableObject, QORTPSPartObject> {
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

class QORTPSPartObject::StdModifObservableFacet : public QORFacet<QORIDftStdModifObservable, QORTPSPartObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT AddObserver(QORIDftStdModifObserver* iObserver) override {
    return owner().AddHeld("QORIDftStdModifObservable", "AddObserver", iObserver);
  }
  HRESULT RemoveObserver(QORIDftStdModifObserver* iObserver) override {
    return owner().RemoveHeld("QORIDftStdModifObservable", "RemoveObserver", iObserver);
  }
};

class QORTPSPartObject::AccessContainerFacet : public QORFacet<QORIDrwAccessContainer, QORTPSPartObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetComponent(const QORIID& iid, QORBaseUnknown** oComponent) override {
    owner().calls_.Record("QORIDrwAccessContainer", "GetComponent");
    if (!oComponent) return E_POINTER;
    *oComponent = nullptr;
    for (const Weak& component : owner().components_) {
      QORBaseUnknown_var object = component.Lock();
      void* answer = nullptr;
      if (object && SUCCEEDED(object->QueryInterface(iid, &answer)) && answer) {
        *oComponent = static_cast<QORBaseUnknown*>(answer);
        return S_OK;
      }
    }
    return E_FAIL;
  }
};

class QORTPSPartObject::MappingTableFacet : public QORFacet<QORIDrwMappingTable, QORTPSPartObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT TestState() override {
    owner().calls_.Record("QORIDrwMappingTable", "TestState");
    return owner().testState_;
  }
  // A reset table is consistent again.
  HRESULT ResetState(bool iRebuild) override {
    owner().calls_.Record("QORIDrwMappingTable", "ResetState", iRebuild);
    owner().testState_ = S_OK;
    return S_OK;
  }
};

class QORTPSPartObject::LightLoadFacet : public QORFacet<QORIZEKLightLoadModeObservable, QORTPSPartObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT AddObserver(const QORBaseUnknown_var& iObserver) override {
    return owner().AddHeld("QORIZEKLightLoadModeObservable", "AddObserver", iObserver.get());
  }
  HRESULT RemoveObserver(const QORBaseUnknown_var& iObserver) override {
    return owner().RemoveHeld("QORIZEKLightLoadModeObservable", "RemoveObserver", iObserver.get());
  }
};

class QORTPSPartObject::PrdObjectFacet : public QORFacet<QORIPrdObject, QORTPSPartObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetReference(QORBaseUnknown** oReference, const QORIID& iid) override {
    owner().calls_.Record("QORIPrdObject", "GetReference");
    if (!oReference) return E_POINTER;
    *oReference = nullptr;
    QORBaseUnknown_var reference = owner().reference_.Lock();
    void* answer = nullptr;
    if (!reference || FAILED(reference->QueryInterface(iid, &answer)) || !answer) return E_FAIL;
    *oReference = static_cast<QORBaseUnknown*>(answer);
    return S_OK;
  }
};

class QORTPSPartObject::ViewResultFacet : public QORFacet<QORIMfViewResult, QORTPSPartObject> {
 public:
  using QORFacet::QORFacet;
  // A view of the body is the body's view result itself: only whether the
  // body has a view of that name is modelled.
  QORBaseUnknown_var GetView(const char* iName) override {
    owner().calls_.Record("QORIMfViewResult", "GetView", iName ? iName : "");
    if (!iName) return QORBaseUnknown_var();
    const auto& views = owner().views_;
    if (std::find(views.begin(), views.end(), iName) == views.end()) return QORBaseUnknown_var();
    return QORBaseUnknown_var(static_cast<QORBaseUnknown*>(this));
  }
};

class QORTPSPartObject::ViewPlaneFacet : public QORFacet<QORIViewPlaneObservable, QORTPSPartObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT AddObserver(QORBaseUnknown* iObserver) override {
    owner().calls_.Record("QORIViewPlaneObservable", "AddObserver", iObserver);
    if (!iObserver) return E_INVALIDARG;
    owner().planeObservers_.push_back(QORIdentityOf(iObserver));
    return S_OK;
  }
  HRESULT RemoveObserver(QORBaseUnknown* iObserver) override {
    owner().calls_.Record("QORIViewPlaneObservable", "RemoveObserver", iObserver);
    auto& observers = owner().planeObservers_;
    auto found = std::find(observers.begin(), observers.end(), QORIdentityOf(iObserver));
    if (!iObserver || found == observers.end()) return S_FALSE;
    observers.erase(found);
    return S_OK;
  }
};

class QORTPSPartObject::SupportPlaneFacet : public QORFacet<QORIDibSupportPlane, QORTPSPartObject> {
 public:
  using QORFacet::QORFacet;
  // Answered for its presence only: no plane geometry.
  HRESULT GetPlane(QORMathPlane&) override { return E_FAIL; }
};

HRESULT QORTPSPartObject::QueryOwnInterface(const QORIID& iid, void** oObject) {
  using namespace QORTPSPartRole;
  if (iid == IID_QORIPrtContainer && Has(PrtContainer)) return ProvideFacet<PrtContainerFacet>(oObject);
  if (iid == IID_QORIPrtPart && Has(PrtPart)) return ProvideFacet<PrtPartFacet>(oObject);
  if (iid == IID_QORIMmiGlobalDispatcher && Has(GlobalDispatcher)) return ProvideFacet<DispatcherFacet>(oObject);
  if (iid == IID_QORILinkableObject && Has(Linkable)) return ProvideFacet<LinkableFacet>(oObject);
  if (iid == IID_QORIDftStdModifObservable && Has(StdModifObservable))
    return ProvideFacet<StdModifObservableFacet>(oObject);
  if (iid == IID_QORIDrwAccessContainer && Has(AccessContainer)) return ProvideFacet<AccessContainerFacet>(oObject);
  if (iid == IID_QORIDrwMappingTable && Has(MappingTable)) return ProvideFacet<MappingTableFacet>(oObject);
  if (iid == IID_QORIZEKLightLoadModeObservable && Has(LightLoadObservable))
    return ProvideFacet<LightLoadFacet>(oObject);
  if (iid == IID_QORIPrdObject && Has(PrdObject)) return ProvideFacet<PrdObjectFacet>(oObject);
  if (iid == IID_QORIMfViewResult && Has(ViewResult)) return ProvideFacet<ViewResultFacet>(oObject);
  if (iid == IID_QORIViewPlaneObservable && Has(ViewPlaneObservable)) return ProvideFacet<ViewPlaneFacet>(oObject);
  if (iid == IID_QORIDibSupportPlane && Has(ViewPlaneObservable)) return ProvideFacet<SupportPlaneFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
