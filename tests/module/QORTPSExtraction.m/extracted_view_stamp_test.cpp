// The drawing-update mark of views: the stamp "ViewTS" raised by one (created
// from the view stamp on first use), handed on to the first extraction view
// the view shows when it says so, and a stamp that cannot be raised.
#include "DraftingTestObjects.h"
#include "QORISpecObject.h"
#include "QORITPSExtractedViewUpToDate.h"

namespace {

// Builds view nodes, marks them through QORITPSExtractedViewUpToDate and reads the outcome back
// from the nodes' attributes and recorded calls. View() fixes the view stamp and the roles, which
// decide what the node can do; Mark() then queries the interface anew for each call, so the stamp
// has to live on the node. Pointing objects link a view to the extraction views that may receive
// the mark from it.
class ExtractedViewStamp : public DraftingTest {
 protected:
  // The last two roles matter to the stamp: without SpecAttrAccess it cannot be raised, without
  // EarlySpec a missing one cannot be created, and both cases end in E_FAIL.
  static constexpr std::uint64_t kStampRoles =
      QORTPSNodeRole::TPSView | QORTPSNodeRole::SpecObject | QORTPSNodeRole::EarlySpec | QORTPSNodeRole::SpecAttrAccess;
  QORTPSModelNode* View(const char* iLateType, int iViewStamp) {
    QORTPSModelNode* view = Model().AddNode(iLateType, kStampRoles);
    view->SetViewStamp(iViewStamp);
    return view;
  }
  // E_NOINTERFACE keeps a node that does not answer the interface apart from one whose marking
  // fails with E_FAIL.
  static HRESULT Mark(QORBaseUnknown* iView, unsigned char iFlag) {
    QORITPSExtractedViewUpToDate_var mark = QORQuery<QORITPSExtractedViewUpToDate>(iView);
    return mark ? mark->SetUpToDate(iFlag) : E_NOINTERFACE;
  }
};

}  // namespace

TEST_F(ExtractedViewStamp, TheStampIsCreatedFromTheViewStampThenRaisedByOneWhateverTheFlag) {
  for (const char* lateType : {"QORTPSView", "QORTPSExtractionView"}) {
    SCOPED_TRACE(lateType);
    QORTPSModelNode* view = View(lateType, 41);
    EXPECT_EQ(Mark(view, 0), S_OK);
    EXPECT_EQ(view->IntegerAttribute("ViewTS"), 42);
    EXPECT_EQ(view->AttributeBlock("ViewTS"), "QORTPSViewTSData");
    const QORStandInCall* created = view->Calls().Last("CreateAttribute");
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->arguments, (std::vector<std::string>{"QORTPSViewTSData", "ViewTS", "1", "0", "1"}));
    EXPECT_EQ(Mark(view, 1), S_OK);
    // Raised from the stored 42; starting again from the view stamp 41 would give 42 once more.
    EXPECT_EQ(view->IntegerAttribute("ViewTS"), 43);
    EXPECT_EQ(view->Calls().Count("CreateAttribute"), 1);
    EXPECT_EQ(QORQuery<QORITPSExtractedViewUpToDate>(view)->Operation17(), E_FAIL);
  }
}

TEST_F(ExtractedViewStamp, TheMarkGoesOnToTheFirstExtractionViewWhenTheViewSaysSo) {
  for (unsigned char handsOn : {1, 0}) {
    SCOPED_TRACE(static_cast<int>(handsOn));
    QORTPSModelNode* view = View("QORTPSView", 0);
    // The stamp exists already, so the view stamp 0 plays no part: 7 becomes 8.
    view->SetIntegerAttribute("ViewTS", true, 7);
    view->SetViewState(handsOn);
    QORTPSModelNode* first = View("QORTPSExtractionView", 0);
    QORTPSModelNode* second = View("QORTPSExtractionView", 0);
    for (QORTPSModelNode* shown : {first, second}) shown->Give(QORTPSNodeRole::ExtractionView);
    first->SetIntegerAttribute("ViewTS", true, 5);
    second->SetIntegerAttribute("ViewTS", true, 9);
    // The order of these two calls decides which view is marked: with handsOn 1 the stamp of first
    // goes from 5 to 6, while second keeps 9.
    view->AddPointingObject(first);
    view->AddPointingObject(second);
    EXPECT_EQ(Mark(view, 1), S_OK);
    EXPECT_EQ(view->IntegerAttribute("ViewTS"), 8);
    EXPECT_EQ(first->IntegerAttribute("ViewTS"), handsOn ? 6 : 5);
    EXPECT_EQ(second->IntegerAttribute("ViewTS"), 9);
  }
}

TEST_F(ExtractedViewStamp, AStampThatCannotBeRaisedLeavesTheStateAsItWasAndIsAFailure) {
  // A specification object without attribute access: nothing to raise.
  QORTPSModelNode* view = Model().AddNode("QORTPSView", QORTPSNodeRole::TPSView | QORTPSNodeRole::SpecObject);
  EXPECT_EQ(Mark(view, 1), E_FAIL);
  const QORStandInCall* written = view->Calls().Last("SetUpToDate", "QORISpecObject");
  ASSERT_NE(written, nullptr);
  EXPECT_EQ(written->arguments, std::vector<std::string>{"1"});
  EXPECT_EQ(view->UpToDate(), 1);
  // Without early specification the missing stamp cannot be created.
  QORTPSModelNode* bare = Model().AddNode(
      "QORTPSView", QORTPSNodeRole::TPSView | QORTPSNodeRole::SpecObject | QORTPSNodeRole::SpecAttrAccess);
  EXPECT_EQ(Mark(bare, 0), E_FAIL);
  EXPECT_FALSE(bare->HasAttribute("ViewTS"));
}
