// The 3D representation of annotation views: the frame and its colour, the
// set gate, the sub-node representations, the grid, and the two boxes of a
// view's annotations.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "QOR2DBagRep.h"
#include "QOR3DBagRep.h"
#include "QORDbuViewFrameRep.h"
#include "QORE3DGeoVisuView.h"
#include "QORETPSVisuUpdateAdapt.h"
#include "QORExtensionMacros.h"
#include "QORITPSView.h"
#include "QORITPSVisuUpdate.h"
#include "QORMathBox2D.h"
#include "QORTPSEditorUIZEKInfraSettingCtrl.h"
#include "QORTPSModelNode.h"
#include "QORTPSViewRepServices.h"
#include "Visu3DFixture.h"

namespace {

// Fixture with one view that belongs to one set. The helpers build the view's bag, which the
// caller owns, and look into it; what the build asked of the services is read from their records.
class ViewVisu : public Visu3DTest {
 protected:
  void SetUp() override {
    Visu3DTest::SetUp();
    QORTPSViewRepServices::Reset();
    QORTPSEditorUIZEKInfraSettingCtrl::SetAvailable(true);
    QORTPSEditorUIZEKInfraSettingCtrl::ResetSwitches();
    set_ = Node("QORTestSet");
    view_ = Node("QORTPSView", QORTPSNodeRole::Property | QORTPSNodeRole::View3DGrid);
    view_->SetSet(set_);
    // Done after the view has got its set, so that the requests counted later come from the
    // builds.
    QORETPSVisuUpdateAdapt::ClearRequests();
  }
  // The connections of the view's visu update, each with a null object.
  int ConnectsOfView() const {
    int connects = 0;
    for (const QORVisuUpdateRequest& request : QORETPSVisuUpdateAdapt::RequestsFor(view_))
      if (request.kind == QORVisuUpdateRequest::Connect && request.mode == 0) ++connects;
    return connects;
  }
  void TearDown() override {
    QORTPSViewRepServices::Reset();
    QORTPSEditorUIZEKInfraSettingCtrl::ResetSwitches();
    Visu3DTest::TearDown();
  }
  QORTPSModelNode* Node(const char* iLateType, unsigned iRoles = 0) {
    auto* node = new QORTPSModelNode(iLateType, iRoles);
    // Same hand-over as elsewhere: the model takes its hold first, then the creator's reference
    // goes, and the pointer stays borrowed.
    Model().Keep(node);
    node->Release();
    return node;
  }
  // A shown, valid drawn text whose box is (dx, dx + 10, dy, dy + 5).
  QORTPSAnnotation* Text(float iShift, float iRise = 0.0f) {
    QORTPSAnnotation* text = Model().AddDrawnAnnotation("QORTPSText", "TEXT");
    // Status 1 makes the text count for the boxes; ViewBoxes changes or removes it to get texts
    // that do not.
    text->SetValidityStatus(1);
    if (iShift != 0.0f || iRise != 0.0f)
      QORTPSSampleModel::Annotation2DOf(text)->SetBuilder([iShift, iRise] {
        QOR2DBagRep* bag = QOR2DBagRep::CreateRep();
        float matrix[QOR2DBagRep::MatrixSize];
        QOR2DBagRep::MakeMatrix(1.0f, iShift, iRise, matrix);
        bag->SetMatrix(matrix);
        bag->AddChild(QORAnnotation2DStandIn::BuildDefaultRep());
        return bag;
      });
    return text;
  }
  static void Hide(QORBaseUnknown* iAnnotation) {
    QORIVisProperties_var properties = QORQuery<QORIVisProperties>(iAnnotation);
    ASSERT_TRUE(properties);
    QORVisPropertiesValues hidden;
    // In this attribute 1 stands for hidden. The function returns void because the ASSERT macros
    // need that; a failure leaves this helper but not the calling test.
    hidden.SetShowAttr(1);
    ASSERT_EQ(properties->SetPropertiesAtt(hidden, QORVPShow, 0, 0, 0), S_OK);
  }
  QOR3DBagRep* Build() {
    QORI3DGeoVisu_var visu = QORQuery<QORI3DGeoVisu>(view_);
    // Null means that the view has no visu or that the result is no 3D bag. Callers put the result
    // into a QOROwnedRep.
    return visu ? dynamic_cast<QOR3DBagRep*>(visu->BuildRep()) : nullptr;
  }
  static QORDbuViewFrameRep* FrameOf(const QORRep* iBag) {
    // A null bag is accepted and gives null, as does a bag without a frame.
    for (int index = 0; iBag && index < iBag->GetChildCount(); ++index)
      if (auto* frame = dynamic_cast<QORDbuViewFrameRep*>(iBag->GetChild(index))) return frame;
    return nullptr;
  }
  static float Bound(const QOR2DBoundingBox& iBox, int iIndex) {
    float values[4];
    // The order is low x, high x, low y, high y, so the index runs from 0 to 3.
    iBox.GetParameter(values[0], values[1], values[2], values[3]);
    return values[iIndex];
  }

  QORTPSModelNode* set_ = nullptr;
  QORTPSModelNode* view_ = nullptr;
};

// A stored value decides alone: 0 gives no frame, 2 gives one even with the gate set. With no
// value stored the gate decides in reverse. A value that cannot be read, or a view without
// QORIProperty, gives no frame although the gate is off.
TEST_F(ViewVisu, FrameFollowsThePropertyAndThePresentationGate) {
  struct Case {
    const char* name;
    int property;  // -1 none, -2 unreadable, -3 no QORIProperty
    bool gate;
    bool frame;
  };
  const Case cases[] = {
      {"no property, gate 0", -1, false, true}, {"no property, gate 1", -1, true, false},
      {"property 0", 0, false, false},          {"property 2, gate 1", 2, true, true},
      {"unreadable", -2, false, false},         {"no QORIProperty", -3, false, false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // A new view per row, since a property or a withdrawn role would carry over to the next one.
    view_ = Node("QORTPSView", QORTPSNodeRole::Property);
    view_->SetSet(set_);
    view_->SetToolboxPresentation(row.gate);
    if (row.property >= 0) view_->SetProperty("FrameTPSVisu", CORBAAny::FromInteger(row.property));
    if (row.property == -2) view_->SetPropertyUnreadable("FrameTPSVisu");
    if (row.property == -3) view_->Withdraw(QORTPSNodeRole::Property);
    QOROwnedRep<QOR3DBagRep> bag(Build());
    ASSERT_TRUE(bag);
    EXPECT_EQ(FrameOf(bag.get()) != nullptr, row.frame);
    // Must stop the test here, because back() on an empty list is undefined.
    ASSERT_FALSE(QORTPSViewRepServices::ViewRepCalls().empty());
    EXPECT_EQ(QORTPSViewRepServices::ViewRepCalls().back().frame != nullptr, row.frame);
  }
}

TEST_F(ViewVisu, FrameColourByKindAndViewFlagAndWhatTheServiceGets) {
  struct Case {
    int kind;
    unsigned char viewFlag;
    int colour;
  };
  // With the view flag set, kinds 1 and 2 give colours 1 and 2 and kind 7 gives 0. Without the
  // flag each is three higher, so kind 2 goes from 2 to 5.
  const Case cases[] = {{1, 1, 1}, {2, 1, 2}, {7, 1, 0}, {1, 0, 4}, {2, 0, 5}, {7, 0, 3}};
  QORTPSViewRepServices::SetSetShown(true);
  for (const Case& row : cases) {
    SCOPED_TRACE(row.kind * 10 + row.viewFlag);
    view_->SetViewKind(row.kind);
    view_->SetActiveView(row.viewFlag);
    QOROwnedRep<QOR3DBagRep> bag(Build());
    QORDbuViewFrameRep* frame = FrameOf(bag.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetFrameColor(), row.colour);
    EXPECT_EQ(frame->GetMode(), 0);
    EXPECT_TRUE(frame->GetMatrix().IsIdentity());
    const QORTPSViewRepServices::ViewRepCall& call = QORTPSViewRepServices::ViewRepCalls().back();
    EXPECT_EQ(call.view, QORQuery<QORBaseUnknown>(view_).get());
    // The service must receive the very bag that Build returns, and the frame inside it. The bag
    // is still alive here, so the addresses can be compared.
    EXPECT_EQ(call.bag, bag.get());
    EXPECT_EQ(call.frame, frame);
    EXPECT_EQ(call.mode, 0);
    EXPECT_EQ(call.viewFlag, row.viewFlag);
    EXPECT_EQ(call.setFlag, 1);
    EXPECT_EQ(call.context, nullptr);
  }
  // One connection per build for the six rows. Unlike the annotation set, the view asks again each
  // time.
  EXPECT_EQ(ConnectsOfView(), 6);
}

TEST_F(ViewVisu, BrokenViewGetsAnEmptyBagAndNoService) {
  view_->SetBroken(1);
  // The running count is taken as a baseline, so the check does not depend on earlier requests.
  const int requests = QORComponentFactory::Requests(QORFactory::TPSBase, 26);
  QOROwnedRep<QOR3DBagRep> bag(Build());
  ASSERT_TRUE(bag);
  EXPECT_EQ(bag->GetChildCount(), 0);
  // The visu update is connected even for a broken view; what is left out is the request for the
  // service.
  EXPECT_EQ(ConnectsOfView(), 1);
  EXPECT_EQ(QORComponentFactory::Requests(QORFactory::TPSBase, 26), requests);
}

TEST_F(ViewVisu, SetNeitherVisualizedNorInAVisuStateShowsNothing) {
  // With the grid setting present, a build that passes the gate must make a grid call, so a
  // missing call shows that the gate held.
  QORSysSettingRepository::CreateRepository("QORTPSEditor")->WriteAttr("TPS_GRIDDISPLAY_SETTING", 1);
  struct Case {
    int shown;  // -1: the set lacks the interface
    int state;
    bool built;
  };
  // Nothing is shown when both values are 0; one that is not 0 is enough to build. A set without
  // the interfaces does not hold the view back either.
  const Case cases[] = {{0, 0, false}, {1, 0, true}, {0, 1, true}, {-1, -1, true}};
  for (const Case& row : cases) {
    SCOPED_TRACE(row.shown * 10 + row.state);
    set_ = Node("QORTestSet");
    // For -1 the setter is not called, so the new node stays without that interface.
    if (row.shown >= 0) set_->SetVisualized(static_cast<unsigned char>(row.shown));
    if (row.state >= 0) set_->SetVisuState(row.state);
    view_->SetSet(set_);
    view_->ClearCalls();
    // The counts below are meant per row, so both the view's calls and the service's records start
    // from zero.
    QORTPSViewRepServices::Reset();
    QOROwnedRep<QOR3DBagRep> bag(Build());
    ASSERT_TRUE(bag);
    EXPECT_EQ(bag->GetChildCount() > 0, row.built);
    EXPECT_EQ(QORTPSViewRepServices::ViewRepCalls().size(), row.built ? 1u : 0u);
    EXPECT_EQ(QORTPSViewRepServices::SetQuestions(), row.built ? 1 : 0);
    EXPECT_EQ(view_->Calls().Count("ShowGrid") + view_->Calls().Count("HideGrid"), row.built ? 1 : 0);
  }
}

TEST_F(ViewVisu, GridFollowsTheSettingAtEveryBuild) {
  struct Case {
    int setting;  // -1 attribute missing, -2 no repository
    int shows, hides;
  };
  // Each row builds twice, hence the counts of 2. A missing attribute acts like 0 and hides the
  // grid, while a missing repository leaves the grid alone.
  const Case cases[] = {{1, 2, 0}, {0, 0, 2}, {-1, 0, 2}, {-2, 0, 0}};
  for (const Case& row : cases) {
    SCOPED_TRACE(row.setting);
    // Takes away the repository of the row before, without which the last two rows would not test
    // what they name.
    QORSysSettingRepository::RemoveAll();
    if (row.setting != -2) {
      QORSysSettingRepository* editor = QORSysSettingRepository::CreateRepository("QORTPSEditor");
      if (row.setting >= 0) editor->WriteAttr("TPS_GRIDDISPLAY_SETTING", row.setting);
    }
    view_->ClearCalls();
    for (int build = 0; build < 2; ++build) QOROwnedRep<QOR3DBagRep> bag(Build());
    EXPECT_EQ(view_->Calls().Count("ShowGrid"), row.shows);
    EXPECT_EQ(view_->Calls().Count("HideGrid"), row.hides);
  }
}

TEST_F(ViewVisu, SubNodeRepresentationsLastFirstWhenTheViewShowsThem) {
  QORTPSAnnotation* a0 = Text(0.0f);
  QORTPSAnnotation* a2 = Text(0.0f);
  QORTPSAnnotation* a3 = Text(0.0f);
  // GetRep creates the representation, so a0 and a2 have one before the view is built. a3 is left
  // without on purpose.
  QORRep* r0 = QORQuery<QORI3DGeoVisu>(a0)->GetRep();
  QORRep* r2 = QORQuery<QORI3DGeoVisu>(a2)->GetRep();
  ASSERT_TRUE(r0 && r2);
  view_->AddSubNode(a0);
  view_->AddSubNode(Node("QORTestSubNode"));
  view_->AddSubNode(a2);
  view_->AddSubNode(a3);
  struct Case {
    bool setSubNode, viewSubNode, shown;
  };
  // The sub-nodes show when the view switch is on and the set switch off. With both on, the set
  // switch wins.
  for (const Case& row : {Case{false, true, true}, Case{true, true, false}, Case{false, false, false}}) {
    SCOPED_TRACE(row.setSubNode * 10 + row.viewSubNode);
    QORTPSEditorUIZEKInfraSettingCtrl::SetSwitches(row.setSubNode, row.viewSubNode, false);
    QOROwnedRep<QOR3DBagRep> bag(Build());
    ASSERT_TRUE(bag);
    if (row.shown) {
      // At least two, not exactly two, because other children such as the frame may follow.
      ASSERT_GE(bag->GetChildCount(), 2);
      EXPECT_EQ(bag->GetChild(0), r2);
      EXPECT_EQ(bag->GetChild(1), r0);
    } else {
      const std::vector<QORRep*> children = QORE3DGeoVisuTPSAdapt::ChildrenOf(bag.get());
      EXPECT_EQ(std::count(children.begin(), children.end(), r0), 0);
      EXPECT_EQ(std::count(children.begin(), children.end(), r2), 0);
    }
  }
  // GiveRep returns what exists without creating it, so null proves that the three builds did not
  // make a3 build itself.
  EXPECT_EQ(QORQuery<QORI3DGeoVisu>(a3)->GiveRep(), nullptr);
}

TEST_F(ViewVisu, OriginMarkWidensTheFrameOfTheActiveViewOfAShownSet) {
  QORTPSAnnotation* a = Text(0.0f);
  view_->AddAnnotation(a);
  QORTPSViewRepServices::SetSetShown(true);
  QORSysSettingRepository::CreateRepository(QORTPSEditorUIZEKInfraSettingCtrl::RepositoryName)
      ->WriteAttr("ViewOrigin", 1);
  view_->SetViewScale(2.0);
  QOROwnedRep<QOR3DBagRep> bag(Build());
  QORDbuViewFrameRep* frame = FrameOf(bag.get());
  ASSERT_NE(frame, nullptr);
  // (0 - 5) x 2 .. (10 + 5) x 2 united with (-30, 90, -20, 80).
  EXPECT_FLOAT_EQ(frame->GetLowCorner().GetX(), -30.0f);
  // The text covers 0 to 10 by 0 to 5. Widened by 5 and doubled it gives -10 to 30 by -10 to 20,
  // which lies inside the mark's box, so all four bounds come from the mark.
  EXPECT_FLOAT_EQ(frame->GetHighCorner().GetX(), 90.0f);
  EXPECT_FLOAT_EQ(frame->GetLowCorner().GetY(), -20.0f);
  EXPECT_FLOAT_EQ(frame->GetHighCorner().GetY(), 80.0f);
  // Presented by the toolbox: no mark.
  view_->SetToolboxPresentation(true);
  // Needed because the gate without a stored value would mean no frame at all.
  view_->SetProperty("FrameTPSVisu", CORBAAny::FromInteger(1));
  QOROwnedRep<QOR3DBagRep> gated(Build());
  frame = FrameOf(gated.get());
  ASSERT_NE(frame, nullptr);
  // What remains is the annotations' own box: (0 - 5) x 2 = -10 on the left and (5 + 5) x 2 = 20
  // at the top.
  EXPECT_FLOAT_EQ(frame->GetLowCorner().GetX(), -10.0f);
  EXPECT_FLOAT_EQ(frame->GetHighCorner().GetY(), 20.0f);
}

// Five texts, of which one is fit for the shown box. The others lie to the right (b_), to the left
// (c_) and above (d_ and e_), so one taken in by mistake would move a bound that tells which it
// was.
class ViewBoxes : public ViewVisu {
 protected:
  void SetUp() override {
    ViewVisu::SetUp();
    a_ = Text(0.0f);
    b_ = Text(20.0f);
    Hide(b_);
    c_ = Text(-40.0f);
    c_->SetActivated(0);
    d_ = Text(0.0f, 50.0f);
    d_->SetValidityStatus(7);
    e_ = Text(0.0f, 50.0f);
    e_->Withdraw(QORTPSRole::SemanticValidity);
    for (QORTPSAnnotation* annotation : {a_, b_, c_, d_, e_}) view_->AddAnnotation(annotation);
  }
  QORTPSAnnotation *a_ = nullptr, *b_ = nullptr, *c_ = nullptr, *d_ = nullptr, *e_ = nullptr;
};

TEST_F(ViewBoxes, ShownBoxLeavesOutHiddenDeactivatedUnmeasuredAndUnvalidated) {
  const long reps = QORRep::GetLiveRepCount();
  QORMathBox2D* box = nullptr;
  // The function allocates the box and the caller deletes it.
  ASSERT_EQ(ComputeViewAnnotationsBox(view_, &box), S_OK);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(*box, QORMathBox2D(0, 10, 0, 5));
  delete box;
  // A was built once for the measure, and that representation is gone.
  EXPECT_EQ(QORQuery<QORI3DGeoVisu>(a_)->GiveRep(), nullptr);
  EXPECT_EQ(QORRep::GetLiveRepCount(), reps);
}

TEST_F(ViewBoxes, FrameAnnotationsBoxTakesTheHiddenToo) {
  QOR2DBoundingBox box;
  unsigned count = 0;
  QORITPSView_var view = QORQuery<QORITPSView>(view_);
  ASSERT_EQ(ComputeViewFrameAnnotationsBox(nullptr, view.get(), box, count, true), S_OK);
  // All five are counted, but the box grows by b_ alone: its 20 to 30 moves the right bound to 30.
  // With c_ the left bound would be -40, with d_ or e_ the top would be 55.
  EXPECT_EQ(count, 5u);
  EXPECT_FLOAT_EQ(Bound(box, 0), 0.0f);
  EXPECT_FLOAT_EQ(Bound(box, 1), 30.0f);
  EXPECT_FLOAT_EQ(Bound(box, 2), 0.0f);
  EXPECT_FLOAT_EQ(Bound(box, 3), 5.0f);
  EXPECT_EQ(ComputeViewFrameAnnotationsBox(nullptr, nullptr, box, count, true), E_FAIL);
}

TEST_F(ViewBoxes, FailuresOfTheShownBox) {
  EXPECT_EQ(ComputeViewAnnotationsBox(view_, nullptr), E_FAIL);
  QORMathBox2D sentinel(1, 2, 3, 4);
  // Points to an object on the stack, to show that a failure on something that is no view leaves
  // the caller's pointer as it was.
  QORMathBox2D* box = &sentinel;
  EXPECT_EQ(ComputeViewAnnotationsBox(set_, &box), E_FAIL);
  EXPECT_EQ(box, &sentinel);
  view_->SetAnnotationsFail(true);
  // Reset first, because the next call does store a box despite its failure, and that one must be
  // deleted, unlike the sentinel.
  box = nullptr;
  EXPECT_EQ(ComputeViewAnnotationsBox(view_, &box), E_FAIL);
  ASSERT_NE(box, nullptr);
  // When the annotations cannot be read the caller gets E_FAIL together with an allocated zero
  // box, so the box has to be freed in the error case too.
  EXPECT_EQ(*box, QORMathBox2D(0, 0, 0, 0));
  delete box;
}

TEST_F(ViewVisu, LeavingTheModelEmptiesTheKeptRepresentation) {
  // The visu on its own: the bag it keeps holds a child of its own (null id)
  // and a child that another bag holds too.
  auto* visu = new QORE3DGeoVisuView();
  QOROwnedRep<QOR3DBagRep> other(QOR3DBagRep::CreateRep());
  QOR3DBagRep* kept = QOR3DBagRep::CreateRep();
  QOR3DBagRep* own = QOR3DBagRep::CreateRep();
  own->SetNewId(QORModelIdentificator(0));
  QOR3DBagRep* shared = QOR3DBagRep::CreateRep();
  kept->AddChild(own);
  kept->AddChild(shared);
  // Being in two bags is what the test is about: emptying the kept bag must not take this child
  // from the other one.
  other->AddChild(shared);
  ASSERT_EQ(visu->SetVisuRep(kept), S_OK);
  // The visu holds the bag from here on, so the test drops its own hold and does not touch the
  // pointer again.
  kept->ReleaseCreatorHold();
  EXPECT_EQ(visu->ChangeComponentState(1, 2, nullptr), S_OK);
  EXPECT_EQ(visu->GiveRep(), nullptr);
  ASSERT_EQ(other->GetChildCount(), 1);
  EXPECT_EQ(other->GetChild(0), shared);
  // Made without a view or model that would keep it, so the test gives back the creator's
  // reference itself.
  visu->Release();
}

}  // namespace
