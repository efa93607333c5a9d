// The host's event system: callbacks kept by subscriber, publisher and event
// name object, fired in order with their client data and id, removable by id,
// by event and by subscriber; subscribers kept alive while registered; and
// the event names of the platform's publishers, and the setting repositories
// that fire their changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QOREventSubscriber.h"
#include "QORFrmEditor.h"
#include "QORFrmLayout.h"
#include "QORITPSSubscriber.h"
#include "QORObject.h"
#include "QORSettingNotif.h"
#include "QORSysSettingRepository.h"

namespace {

struct Received {
  // Kept as a pointer and not copied, because the tests compare addresses to tell apart events
  // whose text is equal.
  const char* event;
  void* publisher;
  std::string notification;  // the changed names of a setting notification
  void* clientData;
  int id;
};

class QORTestSubscriber : public QOREventSubscriber {
 public:
  // Counts living instances, so that TearDown can show that no registration still holds a
  // reference.
  static int live;
  QORTestSubscriber() { ++live; }
  ~QORTestSubscriber() override { --live; }

  void OnEvent(const char* iEvent, void* iPublisher, QORNotification* iNotification, void* iClientData, int iId) {
    // The cast gives null for a null notification as well as for one of another kind; both are
    // noted with an empty text.
    const auto* setting = dynamic_cast<QORSettingNotif*>(iNotification);
    received.push_back({iEvent, iPublisher, setting ? setting->GetChangedAttributes() : "", iClientData, iId});
    // Removes the callback being run, by its own id, while Fire is still going through the
    // callbacks.
    if (removeOnCall) RemoveCallback(iPublisher, iId);
  }
  std::vector<Received> received;
  bool removeOnCall = false;
};
int QORTestSubscriber::live = 0;

class EventSystem : public ::testing::Test {
 protected:
  void SetUp() override {
    QOREventSystem::Reset();
    QORSysSettingRepository::RemoveAll();
  }
  void TearDown() override {
    // The registrations hold references to the subscriber, so they must go before the release
    // below can be the last one.
    QOREventSystem::Reset();
    QORSysSettingRepository::RemoveAll();
    QORFrmLayout::RemoveCurrentLayout();
    subscriber_->Release();
    EXPECT_EQ(QORTestSubscriber::live, 0);
  }
  QORTestSubscriber& Subscriber() { return *subscriber_; }
  int Add(void* iPublisher, const char* iEvent, void* iData = nullptr) {
    return subscriber_->AddCallback(iPublisher, iEvent, QORCallbackOf(&QORTestSubscriber::OnEvent), iData);
  }

 private:
  // The test framework builds a new fixture for each test, so each starts with its own subscriber
  // holding one reference.
  QORTestSubscriber* subscriber_ = new QORTestSubscriber();
};

const char* FirstEvent() {
  // The static array gives the event one fixed address for the whole run. That address is the
  // event's identity; the text is not compared.
  static const char name[] = "Changed";
  return name;
}
const char* SecondEvent() {
  static const char name[] = "Changed";  // the same text, another event
  return name;
}

TEST_F(EventSystem, FiresTheCallbacksOfThePublisherAndEventObjectInOrderWithTheirDataAndIds) {
  int publisher = 0, other = 0, data = 0;
  const int first = Add(&publisher, FirstEvent(), &data);
  // The same publisher and event may be registered twice; each registration gets its own id and
  // its own call.
  const int second = Add(&publisher, FirstEvent());
  Add(&publisher, SecondEvent());
  Add(&other, FirstEvent());
  EXPECT_GT(first, 0);
  EXPECT_GT(second, first);

  // Four callbacks are registered but two match: the third has another name object, the fourth
  // another publisher.
  EXPECT_EQ(QOREventSystem::Fire(&publisher, FirstEvent(), nullptr), 2);
  ASSERT_EQ(Subscriber().received.size(), 2u);
  EXPECT_EQ(Subscriber().received[0].id, first);
  EXPECT_EQ(Subscriber().received[0].clientData, &data);
  EXPECT_EQ(Subscriber().received[0].publisher, &publisher);
  EXPECT_EQ(Subscriber().received[0].event, FirstEvent());
  EXPECT_EQ(Subscriber().received[1].id, second);
  // Without an event name the count covers the publisher's events together: two on the first and
  // one on the second. Firing has used none of them up.
  EXPECT_EQ(QOREventSystem::Count(&publisher), 3);
  EXPECT_EQ(QOREventSystem::Count(&publisher, SecondEvent()), 1);
}

TEST_F(EventSystem, RemovesByIdByEventAndDataByPublisherAndBySubscriber) {
  int publisher = 0, data = 0;
  const int byId = Add(&publisher, FirstEvent());
  Add(&publisher, FirstEvent(), &data);
  Add(&publisher, SecondEvent());
  const int bySubscriber = Add(&publisher, SecondEvent(), &data);

  RemoveCallback(&Subscriber(), &data, byId);  // another publisher: kept
  EXPECT_EQ(QOREventSystem::Count(&publisher), 4);
  // Of the two callbacks on the first event, the one with client data is left.
  RemoveCallback(&Subscriber(), &publisher, byId);
  EXPECT_EQ(QOREventSystem::Count(&publisher, FirstEvent()), 1);
  RemoveCallbacksOn(&Subscriber(), &publisher, FirstEvent(), nullptr);  // other client data: kept
  EXPECT_EQ(QOREventSystem::Count(&publisher, FirstEvent()), 1);
  RemoveCallbacksOn(&Subscriber(), &publisher, FirstEvent(), &data);
  EXPECT_EQ(QOREventSystem::Count(&publisher, FirstEvent()), 0);
  // The subscriber and the id are enough here; no publisher is needed. What remains is the second
  // event's callback with null data.
  QORSysRemoveSubscriberCallback(&Subscriber(), bySubscriber);
  EXPECT_EQ(QOREventSystem::Count(&publisher), 1);
  // The one callback left was added with null data, so the null data given here matches it
  // exactly.
  RemoveCallbacksOn(&Subscriber(), &publisher, nullptr, nullptr);  // every event
  EXPECT_EQ(QOREventSystem::Count(&publisher), 0);
  EXPECT_EQ(QOREventSystem::Fire(&publisher, FirstEvent(), nullptr), 0);
}

TEST_F(EventSystem, KeepsItsSubscribersAliveAndACallbackMayRemoveItself) {
  int publisher = 0;
  Add(&publisher, FirstEvent());
  Add(&publisher, FirstEvent());
  const long references = Subscriber().RefCount();
  // One reference belongs to the fixture and each of the two registrations adds one: 1 + 2 = 3.
  EXPECT_EQ(references, 3);
  Subscriber().removeOnCall = true;
  // Both callbacks are still called although the first removes itself before the second has its
  // turn.
  EXPECT_EQ(QOREventSystem::Fire(&publisher, FirstEvent(), nullptr), 2);
  EXPECT_EQ(QOREventSystem::Count(&publisher), 0);
  // Each removal gave its reference back, which leaves the fixture's own.
  EXPECT_EQ(Subscriber().RefCount(), 1);
}

TEST_F(EventSystem, WritingASettingFiresRepositoryModifiedWithTheNameAndATab) {
  QORSysSettingRepository* editor = QORSysSettingRepository::CreateRepository("QORTPSEditor");
  // The lookup by name must give the very object created above, since the callback below is
  // registered on its address.
  ASSERT_EQ(QORSettingRepository::GetRepository("QORTPSEditor", 0, 1, nullptr), editor);
  Add(editor, QORSettingRepository::Repository_Modified());
  // Writing an attribute fires the event by itself, without a call to Notify.
  editor->WriteAttr("DimDesignMode", 1);
  // Several names given together make one notification, so two are received in total and not
  // three.
  editor->Notify({"AnnotInvalid", "AnnotationBlanking"});
  ASSERT_EQ(Subscriber().received.size(), 2u);
  EXPECT_EQ(Subscriber().received[0].notification, "DimDesignMode\t");
  // A tab follows each name, the last one included, so two names carry two tabs.
  EXPECT_EQ(Subscriber().received[1].notification, "AnnotInvalid\tAnnotationBlanking\t");
  EXPECT_EQ(Subscriber().received[0].publisher, editor);
  // A repository that goes takes its callbacks with it.
  QORSysSettingRepository::RemoveAll();
  // From here editor serves as a lookup key and must not be dereferenced.
  EXPECT_EQ(QOREventSystem::Count(editor), 0);
}

TEST_F(EventSystem, TheEventsOfViewersLayoutsEditorsAndPropertyDialogsAreTheirNameObjects) {
  QORFrmLayout* layout = QORFrmLayout::CreateCurrentLayout();
  QORViewer* viewer = layout->AddWindow()->CreateViewer();
  QORPropertyDialog* dialog = layout->CreatePropertyDialog();
  QORFrmEditor* editor = new QORFrmEditor();
  Add(viewer, QORViewer::VIEWER_BACKGROUND_CHANGED());
  // An event name is not tied to the class that declares it: here the layout publishes an event
  // named by the editor class.
  Add(layout, QORFrmEditor::UIACTIVEOBJECT_CHANGED());
  // Publishers are matched by address, and a base pointer may differ from the object's own. The
  // same cast is therefore used when adding and when firing.
  Add(static_cast<QORBaseUnknown*>(editor), QORFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED());
  Add(static_cast<QORBaseUnknown*>(dialog), QORPropertyDialog::PropModified());

  QOREventSystem::Fire(viewer, QORViewer::VIEWER_BACKGROUND_CHANGED(), nullptr);
  QOREventSystem::Fire(layout, QORFrmEditor::UIACTIVEOBJECT_CHANGED(), nullptr);
  QOREventSystem::Fire(static_cast<QORBaseUnknown*>(editor), QORFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED(), nullptr);
  QOREventSystem::Fire(static_cast<QORBaseUnknown*>(dialog), QORPropertyDialog::PropModified(), nullptr);
  ASSERT_EQ(Subscriber().received.size(), 4u);
  // Comparing the pointers shows that the name object itself reaches the callback, not a copy of
  // its text.
  EXPECT_EQ(Subscriber().received[0].event, QORViewer::VIEWER_BACKGROUND_CHANGED());
  EXPECT_EQ(Subscriber().received[1].event, QORFrmEditor::UIACTIVEOBJECT_CHANGED());
  EXPECT_EQ(Subscriber().received[2].event, QORFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED());
  EXPECT_EQ(Subscriber().received[3].event, QORPropertyDialog::PropModified());

  // A destroyed editor is no longer current; the callbacks on a publisher
  // that goes are dropped with RemovePublisher.
  QORFrmEditor::SetCurrentEditor(editor);
  // Gives up the reference from new; the current editor is expected to be null afterwards, so
  // being current does not keep an editor alive.
  editor->Release();
  EXPECT_EQ(QORFrmEditor::GetCurrentEditor(), nullptr);
  QOREventSystem::RemovePublisher(viewer);
  // A null publisher counts the callbacks of the whole system: four were added and the viewer's
  // one was dropped, which leaves 3.
  EXPECT_EQ(QOREventSystem::Count(nullptr), 3);
}

// A publisher that answers the subscription interface itself: subscriptions
// by interface call its answer when their event fires.
class QORTestPublisher : public QORObject {
 public:
  QORTestPublisher() : QORObject("QORTestPublisher") {}
  std::vector<std::string> received;

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override {
    // This facet is what a subscription by interface finds on the publisher and calls back.
    if (iid == IID_QORITPSSubscriber) return ProvideFacet<Facet>(oObject);
    return QORObject::QueryOwnInterface(iid, oObject);
  }

 private:
  class Facet : public QORFacet<QORITPSSubscriber, QORTestPublisher> {
   public:
    using QORFacet::QORFacet;
    HRESULT Subscribe() override { return S_OK; }
    HRESULT Unsubscribe() override { return S_OK; }
    int IsSubscribed() override { return 0; }
    void Callback(const char* iEvent, void*, QORNotification*, void* iData, int) override {
      // The suffix records whether client data arrived, which tells the two subscriptions apart
      // although both events read "Changed".
      owner().received.push_back(std::string(iEvent) + (iData ? " with data" : ""));
    }
  };
};

TEST_F(EventSystem, SubscriptionsByInterfaceCallThePublishersAnswer) {
  QORTestPublisher* publisher = new QORTestPublisher();
  int data = 0;
  const QORCallbackFunction callback = QORCallbackOf(&QORITPSSubscriber::Callback);
  // The interface can be given by its identifier, as here, or by its name, as in the next call.
  EXPECT_GT(Subscriber().AddSubscription(publisher, FirstEvent(), callback, IID_QORITPSSubscriber, nullptr), 0);
  EXPECT_GT(Subscriber().AddSubscription(publisher, SecondEvent(), callback, "QORITPSSubscriber", &data), 0);
  EXPECT_EQ(QOREventSystem::Fire(publisher, FirstEvent(), nullptr), 1);
  EXPECT_EQ(QOREventSystem::Fire(publisher, SecondEvent(), nullptr), 1);
  // The subscriber made the subscriptions, but the calls land on the publisher, whose own
  // interface is called.
  EXPECT_EQ(publisher->received, (std::vector<std::string>{"Changed", "Changed with data"}));

  Subscriber().RemoveSubscriptionsOn(publisher, SecondEvent(), "QORITPSSubscriber", nullptr);  // other data: kept
  EXPECT_EQ(QOREventSystem::Count(publisher), 2);
  // Added by interface name and removed by identifier: both forms stand for the same interface.
  Subscriber().RemoveSubscriptionsOn(publisher, SecondEvent(), IID_QORITPSSubscriber, &data);
  EXPECT_EQ(QOREventSystem::Count(publisher), 1);
  // Takes neither event nor data, and so removes the first event's subscription that is still
  // left.
  Subscriber().RemoveInterfaceSubscriptions(publisher, "QORITPSSubscriber");
  EXPECT_EQ(QOREventSystem::Count(publisher), 0);
  EXPECT_EQ(Subscriber().GetCallbackManager(), nullptr);
  publisher->Release();
}

}  // namespace
