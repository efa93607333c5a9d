#include "QORTPSDocumentObject.h"

#include "QORIDftFavoriteContextAccess.h"
#include "QORIPLMComponent.h"
#include "QORIPLMNavRepOccurrence.h"
#include "QORIPsiRepRefDataAccess.h"
#include "QORInit.h"
#include "QORInterface.h"
#include "QORWideString.h"

namespace {
HRESULT Hand(const QORWeakRef<QORBaseUnknown>& iObject, QORBaseUnknown** oObject) {
  if (!oObject) return E_POINTER;
  QORBaseUnknown_var object = iObject.Lock();
  *oObject = object.get();
  if (!*oObject) return E_FAIL;
  (*oObject)->AddRef();
  return S_OK;
}
}  // namespace

class QORTPSDocumentObject::FavoriteFacet : public QORFacet<QORIDftFavoriteContextAccess, QORTPSDocumentObject> {
 public:
  using QORFacet::QORFacet;
  int TestFavoriteContext() override {
    owner().calls_.Record("QORIDftFavoriteContextAccess", "TestFavoriteContext");
    return owner().test_;
  }
  HRESULT GetFavoriteComponent(QORBaseUnknown** oComponent) override {
    owner().calls_.Record("QORIDftFavoriteContextAccess", "GetFavoriteComponent");
    return Hand(owner().component_, oComponent);
  }
  HRESULT GetFavoriteObjects(QORListValQORBaseUnknown_var& oObjects) override {
    owner().calls_.Record("QORIDftFavoriteContextAccess", "GetFavoriteObjects");
    for (const Weak& object : owner().favorites_)
      if (QORBaseUnknown_var live = object.Lock()) oObjects.Append(live);
    return S_OK;
  }
};

class QORTPSDocumentObject::InitFacet : public QORFacet<QORInit, QORTPSDocumentObject> {
 public:
  using QORFacet::QORFacet;
  QORBaseUnknown* GetRootContainer(const char* iInterfaceName) override {
    owner().calls_.Record("QORInit", "GetRootContainer", iInterfaceName ? iInterfaceName : "");
    QORBaseUnknown_var container = owner().container_.Lock();
    if (container) container->AddRef();
    return container.get();
  }
};

class QORTPSDocumentObject::RepRefFacet : public QORFacet<QORIPsiRepRefDataAccess, QORTPSDocumentObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetDocument(QORBaseUnknown** oDocument) override {
    owner().calls_.Record("QORIPsiRepRefDataAccess", "GetDocument");
    return Hand(owner().document_, oDocument);
  }
};

class QORTPSDocumentObject::ComponentFacet : public QORFacet<QORIPLMComponent, QORTPSDocumentObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetComponentName(char16_t** oName) override {
    if (!oName) return E_POINTER;
    *oName = QORAllocWideString(owner().name_);
    return *oName ? S_OK : E_OUTOFMEMORY;
  }
};

class QORTPSDocumentObject::OccurrenceFacet : public QORFacet<QORIPLMNavRepOccurrence, QORTPSDocumentObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetReference(QORBaseUnknown** oReference) override {
    owner().calls_.Record("QORIPLMNavRepOccurrence", "GetReference");
    return Hand(owner().reference_, oReference);
  }
};

QORTPSDocumentObject::QORTPSDocumentObject(const char* iLateType) : QORObject(iLateType) {}

void QORTPSDocumentObject::SetFavoriteContext(int iTest, QORBaseUnknown* iComponent) {
  roles_ |= QORTPSDocumentRole::FavoriteContext;
  test_ = iTest;
  component_ = Weak(iComponent);
}

void QORTPSDocumentObject::AddFavoriteObject(QORBaseUnknown* iObject) {
  roles_ |= QORTPSDocumentRole::FavoriteContext;
  favorites_.emplace_back(iObject);
}

void QORTPSDocumentObject::SetRootContainer(QORBaseUnknown* iContainer) {
  roles_ |= QORTPSDocumentRole::RootContainer;
  container_ = Weak(iContainer);
}

void QORTPSDocumentObject::SetRepresentationDocument(QORBaseUnknown* iDocument) {
  roles_ |= QORTPSDocumentRole::RepRefData;
  document_ = Weak(iDocument);
}

void QORTPSDocumentObject::SetOccurrenceOf(QORBaseUnknown* iReference) {
  roles_ |= QORTPSDocumentRole::RepOccurrence;
  reference_ = Weak(iReference);
}

void QORTPSDocumentObject::SetComponentName(const QORUnicodeString& iName) {
  roles_ |= QORTPSDocumentRole::PLMComponent;
  name_ = iName;
}

HRESULT QORTPSDocumentObject::QueryOwnInterface(const QORIID& iid, void** oObject) {
  using namespace QORTPSDocumentRole;
  if (iid == IID_QORIDftFavoriteContextAccess && (roles_ & FavoriteContext))
    return ProvideFacet<FavoriteFacet>(oObject);
  if (iid == IID_QORInit && (roles_ & RootContainer)) return ProvideFacet<InitFacet>(oObject);
  if (iid == IID_QORIPsiRepRefDataAccess && (roles_ & RepRefData)) return ProvideFacet<RepRefFacet>(oObject);
  if (iid == IID_QORIPLMComponent && (roles_ & PLMComponent)) return ProvideFacet<ComponentFacet>(oObject);
  if (iid == IID_QORIPLMNavRepOccurrence && (roles_ & RepOccurrence)) return ProvideFacet<OccurrenceFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
