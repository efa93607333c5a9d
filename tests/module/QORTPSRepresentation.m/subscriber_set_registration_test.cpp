// What the set subscriber registers and removes: the callbacks on the owner,
// the followed editor, the layout, the viewer, the container, the setting
// repositories and the property dialog; the part listener and the observers;
// what IsSubscribed counts; the reactions to the editor's change, the
// owner's update stamp and the container's removal; and the switch
// QOR_834572_LA read at load (this file also runs with it defined).
#include <gtest/gtest.h>

#include <cstdlib>

#include "QORIMmiGlobalListener.h"
#include "QORSpecContStream.h"
#include "QORSpecNewEvents.h"
#include "QORTPSModule.h"
#include "SubscriberFixture.h"

namespace {

// The tests drive one set through Subscribe and Unsubscribe and judge it by how many callbacks
// each publisher holds for it, so a callback that is left behind shows up under the publisher that
// still has it.
class SetSubscriberRegistration : public SubscriberTest {
 protected:
  // The tests fill this struct by position, so a new field or a changed order has to be carried
  // into each initialiser. The defaulted comparison lets one EXPECT_EQ check all eight counts
  // together.
  struct Publishers {
    int owner, editor, layout, viewer, container, editorSettings, checkSettings, dialog;
    bool operator==(const Publishers&) const = default;
  };
  // Counts afresh on each call. The owner, editor, container and dialog are looked up by their
  // identity pointer, the layout, viewer and repositories by the pointer the model or the
  // repository lookup gives.
  Publishers CallbacksOfTheSet() {
    SetModel& model = Model();
    return {model.CallbacksOn(SetModel::IdentityOf(model.owner)),
            model.CallbacksOn(SetModel::IdentityOf(model.editor)),
            model.CallbacksOn(model.layout),
            model.CallbacksOn(model.viewer),
            model.CallbacksOn(SetModel::IdentityOf(model.container)),
            model.CallbacksOn(QORSysSettingRepository::GetRepository("QORTPSEditor")),
            model.CallbacksOn(QORSysSettingRepository::GetRepository("QORTPSCheckHdr")),
            model.CallbacksOn(SetModel::IdentityOf(model.layout->GetPropertyDialog()))};
  }
  // The editor and layout callbacks exist only without the switch.
  static int Followed() { return QOR834572LA ? 0 : 1; }
};

// Registering callbacks is idempotent but connecting is not: after two Subscribe calls each
// publisher still holds one callback, while the set has been connected twice. One Unsubscribe then
// removes all the callbacks but only one connection.
TEST_F(SetSubscriberRegistration, SubscribeRegistersEachCallbackOnceAndUnsubscribeRemovesThemAll) {
  Model().layout->CreatePropertyDialog();
  QORITPSSubscriber_var subscriber = Model().Subscriber();
  ASSERT_TRUE(subscriber);
  // Without the switch all eight counts are 1; with it the editor and layout entries are 0 and the
  // other six stay 1.
  const Publishers once{1, Followed(), Followed(), 1, 1, 1, 1, 1};
  EXPECT_EQ(subscriber->Subscribe(), S_OK);
  EXPECT_EQ(CallbacksOfTheSet(), once);
  EXPECT_EQ(subscriber->Subscribe(), S_OK);
  EXPECT_EQ(CallbacksOfTheSet(), once);
  // The second Subscribe connects again, so the depth is 2 here and 2 - 1 = 1 after the single
  // Unsubscribe below. A caller that needs the depth back at its start has to pair the calls.
  EXPECT_EQ(Model().set->ConnectDepth(), 2);
  EXPECT_EQ(Model().set->Calls().Count("Connect", "QORIZEKMainDesignTableChangeAlert"), 2);

  EXPECT_EQ(subscriber->Unsubscribe(), S_OK);
  EXPECT_EQ(CallbacksOfTheSet(), (Publishers{0, 0, 0, 0, 0, 0, 0, 0}));
  // Asks by subscriber alone, naming no publisher and no event, so a callback on a publisher that
  // Publishers does not list would be noticed too.
  EXPECT_EQ(QOREventSystem::Count(nullptr, nullptr, SetModel::IdentityOf(Model().set)), 0);
  EXPECT_EQ(Model().set->ConnectDepth(), 1);
  EXPECT_EQ(Model().set->Calls().Count("Disconnect", "QORIZEKMainDesignTableChangeAlert"), 1);
}

// The result is a count, not a yes or no: one for the property dialog and one for the followed
// editor. The callbacks on the owner, viewer and others add nothing, which is why a subscribed set
// can still answer 0.
TEST_F(SetSubscriberRegistration, IsSubscribedCountsThePropertyDialogAndTheFollowedEditorWhileItExists) {
  QORFrmEditor* editor = new QORFrmEditor();
  editor->SetUIActiveObject(QORPathElement(Model().part));
  QORITPSSubscriber_var subscriber = Model().Subscriber();
  ASSERT_TRUE(subscriber);
  // With no current editor, and no dialog created yet, the first Subscribe finds neither of the
  // two things that count.
  QORFrmEditor::SetCurrentEditor(nullptr);
  subscriber->Subscribe();
  EXPECT_EQ(subscriber->IsSubscribed(), 0);

  Model().layout->CreatePropertyDialog();
  QORFrmEditor::SetCurrentEditor(editor);
  subscriber->Subscribe();
  // Dialog plus editor gives 2, and the same 2 is expected with the switch, where the editor holds
  // no callback. The count therefore rests on the editor being followed, not on a registration.
  EXPECT_EQ(subscriber->IsSubscribed(), 2);
  // Gives up the test's reference. The count drops from 2 to 1, so following an editor must not
  // keep it alive, and IsSubscribed has to notice that it has gone.
  editor->Release();
  EXPECT_EQ(subscriber->IsSubscribed(), 1);
  subscriber->Unsubscribe();
}

// Subscribe asks the mapping table for its state and resets it only when that answer is a failure:
// S_OK gives no ResetState call, E_FAIL gives one.
TEST_F(SetSubscriberRegistration, AnInconsistentMappingTableIsReset) {
  for (HRESULT state : {S_OK, E_FAIL}) {
    Model().mappingTable->ClearCalls();
    Model().mappingTable->SetTestStateResult(state);
    Model().Subscriber()->Subscribe();
    EXPECT_EQ(Model().mappingTable->Calls().Count("ResetState"), FAILED(state) ? 1 : 0);
    // Last is read only in the failing round, since the S_OK round records no ResetState call to
    // look up.
    if (FAILED(state)) {
      EXPECT_EQ(Model().mappingTable->Calls().Last("ResetState")->arguments, std::vector<std::string>{"1"});
    }
    Model().Subscriber()->Unsubscribe();
  }
}

// Link mode 0 attaches the set to neither dispatcher. Link mode 1 attaches it to the global one,
// and to the part as well when the switch is on. The lists are read after Unsubscribe, so these
// listeners outlive the subscription, and one entry after two Subscribe calls shows that the
// second attached nothing.
TEST_F(SetSubscriberRegistration, ThePartListenerFollowsTheLinkModeAndTheSwitchAndIsAttachedOnce) {
  // The fixture's own model goes first, because each round resets the platform and then builds a
  // model with its own link mode.
  DropModel();
  for (int mode : {0, 1}) {
    ResetSubscriberPlatform();
    SetModel model;
    model.set->SetLinkMode(mode);
    QORITPSSubscriber_var subscriber = model.Subscriber();
    subscriber->Subscribe();
    subscriber->Subscribe();
    subscriber->Unsubscribe();
    const void* set = SetModel::IdentityOf(model.set);
    const std::vector<const void*> attached = mode == 1 ? std::vector<const void*>{set} : std::vector<const void*>{};
    EXPECT_EQ(model.globalDispatcher->Held(), attached) << "link mode " << mode;
    EXPECT_EQ(model.part->Held(), QOR834572LA ? attached : std::vector<const void*>{}) << "link mode " << mode;
    // The light-load observer is attached once and stays; the document's
    // drafting-standard observer is added once and goes with Unsubscribe.
    EXPECT_EQ(model.product->Held(), std::vector<const void*>{set});
    EXPECT_EQ(model.document->Calls().Count("AddObserver"), 1);
    EXPECT_TRUE(model.document->Held().empty());
    subscriber = nullptr;
  }
}

// The event alone is not enough: with the visu inactive no update is made, and with it active
// there is one update without the switch and none with it, as the editor then has no callback.
TEST_F(SetSubscriberRegistration, TheEditorsCompletedChangeUpdatesTheViewProfileOfAnActiveVisu) {
  QORITPSSubscriber_var subscriber = Model().Subscriber();
  subscriber->Subscribe();
  for (bool active : {false, true}) {
    QORTPSModelToolBox::ClearCalls();
    Model().set->SetVisuActive(active);
    QOREventSystem::Fire(static_cast<QORBaseUnknown*>(Model().editor), QORFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED(),
                         nullptr);
    EXPECT_EQ(QORTPSModelToolBox::Calls().Count("UpdateViewProfil"), active ? Followed() : 0);
  }
  subscriber->Unsubscribe();
}

// The update flag decides whether the stamp causes an update, and it reads true afterwards in both
// rounds: starting from false there are 0 updates, starting from true there is 1.
TEST_F(SetSubscriberRegistration,
       TheOwnersStampUpdatesTheViewProfileWhenTheCacheAsksAndTheContainerRemovalUnsubscribes) {
  QORITPSSubscriber_var subscriber = Model().Subscriber();
  subscriber->Subscribe();
  for (bool flag : {false, true}) {
    QORTPSModelToolBox::ClearCalls();
    QORTTRSSetCacheServices::SetUpdateFlag(flag);
    QOREventSystem::Fire(const_cast<void*>(SetModel::IdentityOf(Model().owner)), QORSpecNewEvents::UpdateStampEvent(),
                         nullptr);
    EXPECT_EQ(QORTPSModelToolBox::Calls().Count("UpdateViewProfil"), flag ? 1 : 0);
    EXPECT_TRUE(QORTTRSSetCacheServices::UpdateFlag());
  }
  // The container's removal has to do the whole work of Unsubscribe by itself; the test does not
  // call it, yet all eight counts must end at 0.
  QOREventSystem::Fire(const_cast<void*>(SetModel::IdentityOf(Model().container)),
                       QORSpecContStream::EvtRemoveContainer(), nullptr);
  EXPECT_EQ(CallbacksOfTheSet(), (Publishers{0, 0, 0, 0, 0, 0, 0, 0}));
}

// The subscriber must remember which editor it registered on. If Unsubscribe asked for the current
// editor instead, it would look at the other one and leave the first one's callback in place.
TEST_F(SetSubscriberRegistration, TheFollowedEditorsCallbackGoesEvenWhenItIsNoLongerCurrent) {
  QORITPSSubscriber_var subscriber = Model().Subscriber();
  subscriber->Subscribe();
  EXPECT_EQ(CallbacksOfTheSet().editor, Followed());
  QORFrmEditor* other = Model().Keep(new QORFrmEditor());
  QORFrmEditor::SetCurrentEditor(other);
  subscriber->Unsubscribe();
  EXPECT_EQ(CallbacksOfTheSet().editor, 0);
  EXPECT_EQ(subscriber->IsSubscribed(), 0);
  // The visu is made active so that a leftover callback would cause an update; with an inactive
  // visu the count of 0 below would prove nothing.
  Model().set->SetVisuActive(true);
  QOREventSystem::Fire(static_cast<QORBaseUnknown*>(Model().editor), QORFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED(),
                       nullptr);
  EXPECT_EQ(QORTPSModelToolBox::Calls().Count("UpdateViewProfil"), 0);
}

// The released editor is only discovered when the layout's event arrives. Without the switch that
// event ends the subscription, so the owner's callback is gone too; with the switch the layout is
// not followed and the owner's callback stays at 1.
TEST_F(SetSubscriberRegistration, AnEditorThatGoesEndsTheSubscriptionAtTheNextChange) {
  QORFrmEditor* editor = new QORFrmEditor();
  editor->SetUIActiveObject(QORPathElement(Model().part));
  QORFrmEditor::SetCurrentEditor(editor);
  QORITPSSubscriber_var subscriber = Model().Subscriber();
  subscriber->Subscribe();
  editor->Release();
  QOREventSystem::Fire(Model().layout, QORFrmEditor::UIACTIVEOBJECT_CHANGED(), nullptr);
  EXPECT_EQ(CallbacksOfTheSet().owner, QOR834572LA ? 1 : 0);
  // With the switch this call does the actual removal; without it, it runs on a subscription that
  // has already ended.
  subscriber->Unsubscribe();
}

// Unlike a released editor, one that merely has no windows left costs only its own part of the
// subscription: the editor is dropped and the owner's callback stays.
TEST_F(SetSubscriberRegistration, AnEditorWithoutWindowsIsNoLongerFollowed) {
  QORITPSSubscriber_var subscriber = Model().Subscriber();
  subscriber->Subscribe();
  EXPECT_EQ(subscriber->IsSubscribed(), 1);
  Model().editor->SetWindowCount(0);
  // Leaves no current editor that could be followed in place of the old one, which would keep the
  // count at 1.
  QORFrmEditor::SetCurrentEditor(nullptr);
  // The layout's change reaches the set only without the switch.
  QOREventSystem::Fire(Model().layout, QORFrmEditor::UIACTIVEOBJECT_CHANGED(), nullptr);
  EXPECT_EQ(subscriber->IsSubscribed(), QOR834572LA ? 1 : 0);
  // Zero in both configurations: the callback is removed without the switch and was not registered
  // with it.
  EXPECT_EQ(CallbacksOfTheSet().editor, 0);
  // Still subscribed otherwise.
  EXPECT_EQ(CallbacksOfTheSet().owner, 1);
  subscriber->Unsubscribe();
}

// Whoever launches the test process states the expected value through the environment. Only the
// presence of the variable counts, so setting it to "0" still expects the switch to be on.
TEST(SetSubscriberSwitch, TheSwitchIsReadAtLoad) {
  EXPECT_EQ(QOR834572LA, std::getenv("QOR_EXPECT_834572_LA") ? 1 : 0);
}

}  // namespace
