// The display state the set subscriber gives the set-state service on
// Subscribe and when the layout's UI-active object changes, by template
// instantiation, the service's tests, whether a window shows the set and the
// product's mode; nothing without the product service.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SubscriberFixture.h"

namespace {

class SetSubscriberDisplayState : public SubscriberTest {
 protected:
  // The codes the set-state service received, as "SetCode 10", "Signal 1",
  // "SetCodePair 11 12" (the tests it was asked are left out).
  static std::vector<std::string> Codes() {
    std::vector<std::string> codes;
    for (const QORStandInCall& call : QORTPSSetStateService::Calls().All()) {
      if (call.operation.rfind("Test", 0) == 0) continue;
      std::string text = call.operation;
      for (std::size_t index = 1; index < call.arguments.size(); ++index) text += " " + call.arguments[index];
      codes.push_back(text);
    }
    QORTPSSetStateService::ClearCalls();
    return codes;
  }
  void FireUIActiveChange() { QOREventSystem::Fire(Model().layout, QORFrmEditor::UIACTIVEOBJECT_CHANGED(), nullptr); }
};

const std::vector<std::string> kCode10{"SetCode 10", "Signal 1", "Signal 0"};
const std::vector<std::string> kCode12{"SetCode 12", "Signal 1", "Signal 0"};

TEST_F(SetSubscriberDisplayState, TheCodesFollowTheRuleTable) {
  struct Case {
    const char* name;
    int instantiating;
    bool testSet, inEditor, shown, testMode;
    std::vector<std::string> onSubscribe, onChange;
  };
  const std::vector<Case> cases = {
      {"nothing shows the set", -1, false, false, false, false, kCode10, kCode12},
      {"in the set and in test mode", -1, true, false, false, true, {"SetCodePair 10 0"}, {"SetCodePair 11 12"}},
      {"in the set", -1, true, false, false, false, {"SetCodePair 10 0"}, {"SetCodePair 11 12"}},
      {"in the editor and shown", -1, false, true, true, false, {"SetCodePair 10 0"}, {"SetCodePair 11 12"}},
      {"in the editor, not shown", -1, false, true, false, false, {}, {}},
      {"shown only", -1, false, false, true, false, {}, {}},
      {"in test mode only", -1, false, false, false, true, {}, {}},
      {"a template is instantiated", 0, true, true, true, true, kCode10, kCode10},
  };
  for (const Case& test : cases) {
    DropModel();
    ResetSubscriberPlatform();
    SetModel model;
    QORKweServices::SetTemplateInstantiating(test.instantiating);
    QORTPSSetStateService::SetTests(test.testSet, test.inEditor);
    QORZEKProductService::SetTestMode(test.testMode);
    // Shown: the editor works in the owner's document (the father of its
    // UI-active leaf); not shown: in the part itself, at the top of its path.
    QORPathElement active(model.part);
    if (test.shown) active.AddChild(model.owner);
    model.editor->SetUIActiveObject(active);
    QORITPSSubscriber_var subscriber = model.Subscriber();
    ASSERT_TRUE(subscriber);
    subscriber->Subscribe();
    EXPECT_EQ(Codes(), test.onSubscribe) << test.name;
    QOREventSystem::Fire(model.layout, QORFrmEditor::UIACTIVEOBJECT_CHANGED(), nullptr);
    EXPECT_EQ(Codes(), QOR834572LA ? std::vector<std::string>{} : test.onChange) << test.name;
    subscriber->Unsubscribe();
  }
}

TEST_F(SetSubscriberDisplayState, AResultSetIsShownWhereItsProductIsActive) {
  DropModel();
  ResetSubscriberPlatform();
  SetModel model;
  QORTPSAnnotationSet* result =
      model.Keep(new QORTPSAnnotationSet("QORTPSResultSet", QORTPSSetRole::ZEKSet | QORTPSSetRole::ResultSet));
  QORTPSPartObject* instance = model.Part("QORTestInstance", QORTPSPartRole::PrdObject);
  instance->SetReference(model.product);
  QORZEKProductService::TieProduct(result, model.product);
  QORTPSSetStateService::SetTests(false, false);
  for (bool onProduct : {false, true}) {
    QORPathElement active(model.part);
    if (onProduct) active.AddChild(instance);
    model.editor->SetUIActiveObject(active);
    QORITPSSubscriber_var subscriber = QORQuery<QORITPSSubscriber>(result);
    ASSERT_TRUE(subscriber);
    subscriber->Subscribe();
    // Shown without being in the set or its editor: no code is given.
    EXPECT_EQ(Codes(), onProduct ? std::vector<std::string>{} : kCode10) << onProduct;
    subscriber->Unsubscribe();
  }
}

TEST_F(SetSubscriberDisplayState, WithoutTheProductServiceNothingReachesTheSetStateService) {
  DropModel();
  ResetSubscriberPlatform();
  QORComponentFactory::Unbind(QORFactory::ZEKBase, 62);
  {
    SetModel model;
    QORITPSSubscriber_var subscriber = model.Subscriber();
    subscriber->Subscribe();
    QOREventSystem::Fire(model.layout, QORFrmEditor::UIACTIVEOBJECT_CHANGED(), nullptr);
    subscriber->Unsubscribe();
    EXPECT_TRUE(QORTPSSetStateService::Calls().All().empty());
  }
  QORComponentFactory::ResetBindings();
}

// The set's subscriber goes with the set; it then asks nothing of the set
// that is going (no new extension is made for it).
TEST_F(SetSubscriberDisplayState, ASetThatGoesWhileSubscribedTakesItsSubscriberWithIt) {
  const long live = QORModuleObject().LiveObjects();
  QORITPSSubscriber_var subscriber = Model().Subscriber();
  subscriber->Subscribe();
  subscriber = nullptr;
  EXPECT_GT(QORModuleObject().LiveObjects(), live);
  DropModel();
  EXPECT_EQ(QORModuleObject().LiveObjects(), live);
}

TEST_F(SetSubscriberDisplayState, ASetThatGoesLeavesNothingBehind) {
  DropModel();
  ResetSubscriberPlatform();
  {
    SetModel model;
    QORITPSSubscriber_var subscriber = model.Subscriber();
    subscriber->Subscribe();
    subscriber->Unsubscribe();
  }
  EXPECT_EQ(QOREventSystem::Count(nullptr), 0);
}

}  // namespace
