// The text and table subscribers: a text is connected to its drafting
// component and becomes a listener of the component's text model (so the
// component's events reach the text's own listeners); a table also follows
// each cell's change event, and a change of a cell reaches every sub-string
// cell as a selection change. Whether they are subscribed is the
// component's answer.
#include <gtest/gtest.h>

#include "QORAnnSubscriptionToolbox.h"
#include "QORDelete.h"
#include "QORDrwComponent.h"
#include "QORDrwTextModelListenerStandIn.h"
#include "QORIDrwTextModelObservable.h"
#include "QORITPSSubscriber.h"
#include "QORModify.h"
#include "QORTPSAnnotation.h"
#include "QORTPSFeatureObject.h"
#include "SubscriptionFixture.h"

namespace {

using namespace QORFeatureRole;

// The annotation's late type picks the subscriber under test, and the roles given to the component
// decide which of the interfaces it needs are present.
class TextAndTableSubscribers : public SubscriptionTest {
 protected:
  // An annotation drawn by a component with a text model and a drafting
  // subscriber.
  QORTPSAnnotation* Annotation(const char* iLateType, QORTPSFeatureObject** oComponent,
                               std::uint64_t iComponentRoles = TextModel | DrwSubscriber) {
    // The component is returned through the second parameter, so a test can watch it or withdraw
    // roles from it later. Leaving TextModel or DrwSubscriber out of the roles produces an
    // incomplete component.
    QORTPSAnnotation* annotation = Keep(new QORTPSAnnotation(iLateType, QORTPSRole::Drawable));
    *oComponent = Keep(new QORTPSFeatureObject("QORDrwComponent", iComponentRoles, QORDrwRole::DraftingText));
    annotation->SetDrawingComponent(*oComponent);
    return annotation;
  }
  // Each call becomes its operation and flag, such as "ConnectText 1", so both the order and the
  // flags are compared in one go.
  static std::vector<std::string> ToolboxCalls() {
    std::vector<std::string> calls;
    for (const QORAnnSubscriptionToolbox::Call& call : QORAnnSubscriptionToolbox::Calls())
      calls.push_back(call.operation + " " + std::to_string(call.flag));
    return calls;
  }
};

// Events take two steps: the component's text model tells the text, and the text tells its own
// listeners. The listener here is added to the text only, so it hears the component just as long
// as the text is subscribed.
TEST_F(TextAndTableSubscribers, ATextIsConnectedAndListensToItsComponentsTextModelUntilUnsubscribed) {
  QORTPSFeatureObject* component = nullptr;
  QORTPSAnnotation* text = Annotation("QORTPSText", &component);
  QORDrwTextModelListenerStandIn* listener = Keep(new QORDrwTextModelListenerStandIn());
  QORQuery<QORIDrwTextModelObservable>(text)->AddListener(listener);
  QORITPSSubscriber_var subscriber = QORQuery<QORITPSSubscriber>(text);
  ASSERT_TRUE(subscriber);

  EXPECT_EQ(subscriber->Subscribe(), S_OK);
  EXPECT_EQ(ToolboxCalls(), std::vector<std::string>{"ConnectText 1"});
  EXPECT_EQ(QORAnnSubscriptionToolbox::Calls().front().component, QORIdentityOf(component));
  EXPECT_EQ(component->ListenerCount(), 1);
  // The pointer is null if no such call was recorded, hence the fatal check before it is used.
  const QORStandInCall* added = component->FeatureCalls().Last("AddListener");
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->arguments, std::vector<std::string>{QORStandInDescribeAddress(QORIdentityOf(text))});
  // Connecting has to come before listening, so that a failed connection leaves no listener
  // behind; the shared sequence numbers make the order visible.
  EXPECT_LT(QORAnnSubscriptionToolbox::Calls().front().sequence, added->sequence);

  QORQuery<QORIDrwTextModelObservable>(component)->FireTextModelEvent5();
  EXPECT_EQ(listener->Events(), std::vector<int>{5});

  // A value other than 0 or 1 shows that the component's answer is passed on unchanged and not
  // reduced to a yes or no.
  component->SetDrwSubscribed(7);
  EXPECT_EQ(subscriber->IsSubscribed(), 7);

  EXPECT_EQ(subscriber->Unsubscribe(), S_OK);
  EXPECT_EQ(ToolboxCalls(), (std::vector<std::string>{"ConnectText 1", "DisconnectText 1"}));
  EXPECT_EQ(component->ListenerCount(), 0);
  // Fired again after Unsubscribe: the recorded events must stay {5} and not become {5, 5}.
  QORQuery<QORIDrwTextModelObservable>(component)->FireTextModelEvent5();
  EXPECT_EQ(listener->Events(), std::vector<int>{5});
}

// The toolbox's own code is not passed on: E_FAIL comes out as E_UNEXPECTED, with one assertion
// record, and AddListener is not reached. The balloon is handled by the text rules as well.
TEST_F(TextAndTableSubscribers, AFailedConnectionIsReportedAndTheTextDoesNotListen) {
  QORTPSFeatureObject* component = nullptr;
  QORTPSAnnotation* text = Annotation("QORTPSBalloon", &component);
  QORAnnSubscriptionToolbox::SetResult("ConnectText", E_FAIL);
  EXPECT_EQ(QORQuery<QORITPSSubscriber>(text)->Subscribe(), E_UNEXPECTED);
  EXPECT_EQ(component->FeatureCalls().Count("AddListener"), 0);
  ASSERT_EQ(QORAssertionRecords().size(), 1u);
  EXPECT_EQ(QORAssertionRecords().front().kind, "BOOL IS FALSE");
  EXPECT_EQ(QORAssertionRecords().front().message, "");
}

// Texts and tables must agree here. Having no drawing component is an accepted state in which
// Subscribe and Unsubscribe succeed, whereas not being drawable, or having a component that lacks
// a needed interface, is an error.
TEST_F(TextAndTableSubscribers, MissingPiecesOfTextsAndTables) {
  for (const char* lateType : {"QORTPSText", "QORTPSTable"}) {
    SCOPED_TRACE(lateType);
    // Emptied in each round, since the count of exactly one record below would otherwise include
    // those of the previous late type.
    QORClearAssertionRecords();
    // No drawing component: nothing to follow; the subscription state cannot be read.
    QORTPSAnnotation* bare = Keep(new QORTPSAnnotation(lateType, QORTPSRole::Drawable));
    QORITPSSubscriber_var subscriber = QORQuery<QORITPSSubscriber>(bare);
    ASSERT_TRUE(subscriber);
    EXPECT_EQ(subscriber->Subscribe(), S_OK);
    EXPECT_EQ(subscriber->Unsubscribe(), S_OK);
    // The error code travels through the int result, so a failure is a negative number and not 0;
    // a caller must not take any non-zero answer for a subscription.
    EXPECT_EQ(subscriber->IsSubscribed(), static_cast<int>(E_UNEXPECTED));
    EXPECT_EQ(QORAssertionRecords().size(), 1u);
    // No drawable at all.
    QORTPSAnnotation* notDrawable = Keep(new QORTPSAnnotation(lateType));
    subscriber = QORQuery<QORITPSSubscriber>(notDrawable);
    EXPECT_EQ(subscriber->Subscribe(), E_UNEXPECTED);
    EXPECT_EQ(subscriber->Unsubscribe(), E_UNEXPECTED);
    // A component without text model, or without drafting subscriber.
    QORTPSFeatureObject* component = nullptr;
    QORTPSAnnotation* mute = Annotation(lateType, &component, DrwSubscriber);
    subscriber = QORQuery<QORITPSSubscriber>(mute);
    EXPECT_EQ(subscriber->Subscribe(), E_UNEXPECTED);
    QORTPSAnnotation* unsure = Annotation(lateType, &component, TextModel);
    EXPECT_EQ(QORQuery<QORITPSSubscriber>(unsure)->IsSubscribed(), static_cast<int>(E_UNEXPECTED));
    EXPECT_EQ(QORAssertionRecords().back().message, "NULL handler");
  }
  // None of these cases gets as far as the toolbox, so the needed interfaces are checked before a
  // connection is attempted.
  EXPECT_TRUE(QORAnnSubscriptionToolbox::Calls().empty());
}

// The three cells separate the two roles a cell can play: the first sends events and is a
// sub-string, the second is only a sub-string, the third only sends events.
class TableSubscriber : public TextAndTableSubscribers {
 protected:
  // The base SetUp runs first because Annotation and Cell rely on the fixture to keep what they
  // create.
  void SetUp() override {
    TextAndTableSubscribers::SetUp();
    table_ = Annotation("QORTPSTable", &component_);
    // Annotation gives the component only its drafting text role; the table model must be added
    // before its cells can be followed.
    component_->Give(QORDrwRole::TableModel);
    first_ = Cell(SpecEvents | ModelEvents, QORDrwRole::SubString);
    second_ = Cell(ModelEvents, QORDrwRole::SubString);  // no events of its own
    third_ = Cell(SpecEvents | ModelEvents, 0);          // not a sub-string
    QORListValQORBaseUnknown_var cells;
    for (QORTPSFeatureObject* cell : {first_, second_, third_}) cells.Append(QORBaseUnknown_var(cell));
    component_->SetCells(cells);
  }
  QORTPSFeatureObject* Cell(std::uint64_t iRoles, unsigned iDrwRoles) {
    return Keep(new QORTPSFeatureObject("QORDrwTableCell", iRoles, iDrwRoles));
  }
  // Counts the callbacks on a cell whatever their event, so a zero also rules out a registration
  // under some other event name.
  int CallbacksOn(QORTPSFeatureObject* iCell) { return QOREventSystem::Count(QORIdentityOf(iCell)); }

  QORTPSAnnotation* table_ = nullptr;
  QORTPSFeatureObject* component_ = nullptr;
  QORTPSFeatureObject* first_ = nullptr;
  QORTPSFeatureObject* second_ = nullptr;
  QORTPSFeatureObject* third_ = nullptr;
};

// A cell without events is reported but does not stop the loop: Subscribe returns S_OK, the third
// cell is still followed, and the component's text model is listened to as well.
TEST_F(TableSubscriber, FollowsTheChangeEventOfEachCellAndListensToTheTextModel) {
  QORITPSSubscriber_var subscriber = QORQuery<QORITPSSubscriber>(table_);
  EXPECT_EQ(subscriber->Subscribe(), S_OK);
  EXPECT_EQ(QOREventSystem::Count(QORIdentityOf(first_), first_->ChangeEventName()), 1);
  EXPECT_EQ(QOREventSystem::Count(QORIdentityOf(third_), third_->ChangeEventName()), 1);
  EXPECT_EQ(CallbacksOn(second_), 0);
  EXPECT_EQ(Assertions(), std::vector<std::string>{"ON POINTER |NULL handler|75"});
  EXPECT_EQ(component_->ListenerCount(), 1);

  EXPECT_EQ(subscriber->Unsubscribe(), S_OK);
  EXPECT_EQ(CallbacksOn(first_), 0);
  EXPECT_EQ(CallbacksOn(third_), 0);
  EXPECT_EQ(component_->ListenerCount(), 0);
}

// The cell that changes need not be one that is told: the third cell sends the event, and the
// first and second receive the selection change. Only a modification is passed on; a deletion or a
// null notification is received and ignored.
TEST_F(TableSubscriber, AChangeOfACellReachesEverySubStringCellAsASelectionChange) {
  QORQuery<QORITPSSubscriber>(table_)->Subscribe();
  struct Case {
    const char* name;
    QORNotification* notification;
    std::vector<std::string> dispatched;
  };
  const std::vector<std::string> selection{"QORDrwSubStringSelectionChange"};
  // Both notifications are created here and used by the rows below, so they are released only
  // after the loop.
  QORNotification* modify = new QORModify(third_, IID_QORBaseUnknown, 0);
  QORNotification* deletion = new QORDelete(third_);
  for (const Case& row : {Case{"modification", modify, selection}, Case{"deletion", deletion, {}},
                          Case{"no notification", nullptr, {}}}) {
    SCOPED_TRACE(row.name);
    // Dispatched keeps growing over the rows, so its size is noted first and only what was added
    // after it is compared.
    const std::size_t before = first_->Dispatched().size();
    // The result is 1 in each row, which shows that the callback did run even where nothing is
    // dispatched.
    EXPECT_EQ(QOREventSystem::Fire(static_cast<QORBaseUnknown*>(third_), third_->ChangeEventName(), row.notification),
              1);
    EXPECT_EQ(std::vector<std::string>(first_->Dispatched().begin() + static_cast<long>(before),
                                       first_->Dispatched().end()),
              row.dispatched);
  }
  // One entry after three events: only the modification got through.
  EXPECT_EQ(second_->Dispatched(), selection);  // a sub-string without events of its own hears it too
  EXPECT_TRUE(third_->Dispatched().empty());    // not a sub-string
  modify->Release();
  deletion->Release();
}

// The error from Unsubscribe does not mean that nothing was done: the cells cannot be reached
// without the table model, but the listener is still taken off the component. Subscribe treats the
// same lack as a table with no cells and succeeds.
TEST_F(TableSubscriber, WithoutTableModelUnsubscribeStillRemovesTheListener) {
  component_->Withdraw(QORDrwRole::TableModel);
  QORITPSSubscriber_var subscriber = QORQuery<QORITPSSubscriber>(table_);
  EXPECT_EQ(subscriber->Subscribe(), S_OK);
  EXPECT_EQ(component_->ListenerCount(), 1);  // listens, with no cell to follow
  EXPECT_EQ(subscriber->Unsubscribe(), E_UNEXPECTED);
  // This single record comes from Unsubscribe; the Subscribe above reported nothing.
  EXPECT_EQ(Assertions(), std::vector<std::string>{"ON POINTER |NULL handler|110"});
  EXPECT_EQ(component_->ListenerCount(), 0);
}

}  // namespace
