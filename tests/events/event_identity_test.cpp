// The event system's identities: an object given as publisher or subscriber
// through any of its interfaces is the same one; callbacks found on the
// subscriber's interface hold it weakly and go with it; a dispatcher fires
// its own event on every notification it sends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QOREventSubscriber.h"
#include "QORITPSSubscriber.h"
#include "QORModify.h"
#include "QORNotificationDispatcher.h"
#include "QORObject.h"

namespace {

// An object answering the subscription interface through a facet: what its
// Callback hears is noted.
class QORTestListeningObject : public QORObject {
 public:
  QORTestListeningObject() : QORObject("QORTestListeningObject") {}
  std::vector<std::string> heard;

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override {
    if (iid == IID_QORITPSSubscriber) return ProvideFacet<Facet>(oObject);
    return QORObject::QueryOwnInterface(iid, oObject);
  }

 private:
  class Facet : public QORFacet<QORITPSSubscriber, QORTestListeningObject> {
   public:
    using QORFacet::QORFacet;
    HRESULT Subscribe() override { return S_OK; }
    HRESULT Unsubscribe() override { return S_OK; }
    int IsSubscribed() override { return 0; }
    void Callback(const char* iEvent, void*, QORNotification* iNotification, void* iData, int) override {
      owner().heard.push_back(std::string(iEvent) + (iNotification ? " " + std::string(iNotification->IsA()) : "") +
                              (iData ? " with data" : ""));
    }
  };
};

const char* Event() {
  static const char name[] = "Changed";
  return name;
}

class EventIdentity : public ::testing::Test {
 protected:
  void SetUp() override { QOREventSystem::Reset(); }
  void TearDown() override { QOREventSystem::Reset(); }
  static const QORCallbackFunction kCallback;
};
const QORCallbackFunction EventIdentity::kCallback = QORCallbackOf(&QORITPSSubscriber::Callback);

TEST_F(EventIdentity, AnObjectIsOnePublisherAndOneSubscriberThroughAnyOfItsInterfaces) {
  auto* subscriber = new QORTestListeningObject();
  auto* publisher = new QORTestListeningObject();
  {
    QORITPSSubscriber_var asSubscriber = QORQuery<QORITPSSubscriber>(subscriber);
    QORITPSSubscriber_var publisherFacet = QORQuery<QORITPSSubscriber>(publisher);
    EXPECT_GT(AddCallback(asSubscriber.get(), publisherFacet.get(), Event(), kCallback, nullptr), 0);
    EXPECT_EQ(QOREventSystem::Count(QORIdentityOf(publisher), Event(), QORIdentityOf(subscriber)), 1);
    EXPECT_EQ(QOREventSystem::Fire(static_cast<QORBaseUnknown*>(publisher), Event(), nullptr), 1);
    EXPECT_EQ(subscriber->heard, std::vector<std::string>{"Changed"});
    // Removed with the object itself and the publisher's facet.
    RemoveCallbacksOn(subscriber, publisherFacet.get(), Event(), nullptr);
    EXPECT_EQ(QOREventSystem::Count(nullptr), 0);
  }
  publisher->Release();
  subscriber->Release();
}

TEST_F(EventIdentity, CallbacksOnTheSubscribersInterfaceHoldItWeaklyAndMatchAnyDataOnRemoval) {
  auto* subscriber = new QORTestListeningObject();
  auto* publisher = new QORTestListeningObject();
  int data = 0;
  EXPECT_GT(AddCallbackOnInterface(subscriber, publisher, Event(), kCallback, IID_QORITPSSubscriber, &data), 0);
  EXPECT_GT(AddCallbackOnInterface(subscriber, publisher, Event(), kCallback, IID_QORITPSSubscriber, nullptr), 0);
  EXPECT_EQ(subscriber->RefCount(), 1);  // not kept alive
  QORModify* modify = new QORModify(publisher, IID_QORBaseUnknown, 0);
  EXPECT_EQ(QOREventSystem::Fire(static_cast<QORBaseUnknown*>(publisher), Event(), modify), 2);
  modify->Release();
  EXPECT_EQ(subscriber->heard, (std::vector<std::string>{"Changed QORModify with data", "Changed QORModify"}));
  // A null client data removes whatever data they were given.
  RemoveCallbacksOnInterface(subscriber, publisher, Event(), IID_QORITPSSubscriber, nullptr);
  EXPECT_EQ(QOREventSystem::Count(nullptr), 0);

  AddCallbackOnInterface(subscriber, publisher, Event(), kCallback, IID_QORITPSSubscriber, nullptr);
  subscriber->Release();  // gone: its callbacks go with it
  EXPECT_EQ(QOREventSystem::Count(nullptr), 0);
  EXPECT_EQ(QOREventSystem::Fire(static_cast<QORBaseUnknown*>(publisher), Event(), nullptr), 0);
  publisher->Release();
}

TEST_F(EventIdentity, ADispatcherFiresItsEventWithEachNotificationItSends) {
  QORNotificationDispatcher dispatcher;
  QORNotificationDispatcher other;
  EXPECT_NE(dispatcher.GetConnexion(), nullptr);
  auto* subscriber = new QORTestListeningObject();
  QORITPSSubscriber_var asSubscriber = QORQuery<QORITPSSubscriber>(subscriber);
  AddCallback(asSubscriber.get(), static_cast<void*>(&dispatcher), dispatcher.GetConnexion(), kCallback, nullptr);
  QORModify* modify = new QORModify(subscriber, IID_QORBaseUnknown, 0);
  dispatcher.Send(*modify);
  other.Send(*modify);  // another publisher
  modify->Release();
  EXPECT_EQ(subscriber->heard, std::vector<std::string>{std::string(dispatcher.GetConnexion()) + " QORModify"});
  QOREventSystem::Reset();
  asSubscriber = nullptr;
  subscriber->Release();
}

}  // namespace
