// The roles of annotations that the subscribers of the model read: model
// events, specification-object events and the check of knowledge links.
#include "QORIModelEvents.h"
#include "QORISpecEvents.h"
#include "QORIZEKJvdLinks.h"
#include "QORModelEntityNotification.h"
#include "QORTPSAnnotation.h"

class QORTPSAnnotation::ModelEventsFacet : public QORFacet<QORIModelEvents, QORTPSAnnotation> {
 public:
  using QORFacet::QORFacet;
  void Dispatch(QORNotification& iNotification) override {
    owner().calls_.Record("QORIModelEvents", "Dispatch", std::string(iNotification.IsA()), About(iNotification));
    owner().dispatcher_.Send(iNotification);
  }
  QORNotificationDispatcher* GetDispatcher() override {
    owner().calls_.Record("QORIModelEvents", "GetDispatcher");
    return &owner().dispatcher_;
  }
  void ConnectTo(QORBaseUnknown* iObject) override {
    owner().calls_.Record("QORIModelEvents", "ConnectTo", QORIdentityOf(iObject));
  }
  void DeconnectFrom(QORBaseUnknown* iObject) override {
    owner().calls_.Record("QORIModelEvents", "DeconnectFrom", QORIdentityOf(iObject));
  }
  void Receive(QORNotification& iNotification) override {
    owner().calls_.Record("QORIModelEvents", "Receive", std::string(iNotification.IsA()), About(iNotification));
  }

 private:
  static const void* About(QORNotification& iNotification) {
    auto* entity = dynamic_cast<QORModelEntityNotification*>(&iNotification);
    return entity ? QORIdentityOf(entity->GetObject()) : nullptr;
  }
};

class QORTPSAnnotation::SpecEventsFacet : public QORFacet<QORISpecEvents, QORTPSAnnotation> {
 public:
  using QORFacet::QORFacet;
  const char* GetChangeEventName() override {
    owner().calls_.Record("QORISpecEvents", "GetChangeEventName");
    return owner().changeEventName_.c_str();
  }
  int AddSubscription(QORBaseUnknown* iPublisher, const char* iEvent, QORCallbackFunction iCallback,
                      const char* iInterfaceName, void* iClientData) override {
    owner().calls_.Record("QORISpecEvents", "AddSubscription", QORIdentityOf(iPublisher), Text(iEvent),
                          Text(iInterfaceName), iClientData);
    if (!iInterfaceName) return 0;
    return AddCallbackOnInterface(&owner(), iPublisher, iEvent, iCallback, QORMakeIID(iInterfaceName), iClientData);
  }
  void RemoveSubscription(QORBaseUnknown* iPublisher, const char* iEvent, const char* iInterfaceName,
                          void* iClientData) override {
    owner().calls_.Record("QORISpecEvents", "RemoveSubscription", QORIdentityOf(iPublisher), Text(iEvent),
                          Text(iInterfaceName), iClientData);
    if (iInterfaceName)
      RemoveCallbacksOnInterface(&owner(), iPublisher, iEvent, QORMakeIID(iInterfaceName), iClientData);
  }

 private:
  static std::string Text(const char* iText) { return iText ? iText : "null"; }
};

class QORTPSAnnotation::JvdLinksFacet : public QORFacet<QORIZEKJvdLinks, QORTPSAnnotation> {
 public:
  using QORFacet::QORFacet;
  bool CheckLinks(bool iCheck) override {
    owner().calls_.Record("QORIZEKJvdLinks", "CheckLinks", iCheck);
    return owner().linksChecked_;
  }
};

void QORTPSAnnotation::SetDrwLinks(DrwLinkA* iFirst, DrwLinkB* iSecond) {
  Give(QORTPSRole::DrwAnnotation);
  drwLinkA_ = iFirst;
  drwLinkB_ = iSecond;
}

HRESULT QORTPSAnnotation::QuerySubscriptionInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIModelEvents && Has(QORTPSRole::ModelEvents)) return ProvideFacet<ModelEventsFacet>(oObject);
  if (iid == IID_QORISpecEvents && Has(QORTPSRole::SpecEvents)) return ProvideFacet<SpecEventsFacet>(oObject);
  if (iid == IID_QORIZEKJvdLinks && Has(QORTPSRole::JvdLinks)) return ProvideFacet<JvdLinksFacet>(oObject);
  return E_NOINTERFACE;
}
