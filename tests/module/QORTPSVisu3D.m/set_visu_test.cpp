// The 3D visu of annotation sets: the bag of the sub-nodes' current
// representations and of the related surfaces, the visualization state it was
// built for, the tree paths through sub-nodes turned into paths of the 3D
// scene; and the visu of reference geometric elements.
#include <gtest/gtest.h>

#include <vector>

#include "ModuleFixture.h"
#include "QOR3DBagRep.h"
#include "QOR3DGeoVisuSetAdapt.h"
#include "QORAssertion.h"
#include "QORE3DGeoVisuSet.h"
#include "QORETPSVisuUpdateAdapt.h"
#include "QORFrmEditor.h"
#include "QORGeomShape.h"
#include "QORI3DGeoVisu.h"
#include "QORITPS3DGeoVisu.h"
#include "QORITTRS3DGeoVisu.h"
#include "QORMmrTTRSObject.h"
#include "QORModify.h"
#include "QOROmbUndoRedoObserverServices.h"
#include "QORTPSAnnotation.h"
#include "QORTPSAnnotationSet.h"
#include "QORTPSEditorUIZEKInfraSettingCtrl.h"
#include "QORTPSModelNode.h"
#include "QORTPSModify.h"
#include "QORTPSSampleModel.h"
#include "QORTPSShownPart.h"
#include "QORTPSSubscribeManagerStandIn.h"
#include "QORTTRSSetManagementServices.h"
#include "QORZEKSetKindService.h"

namespace {

// A reference geometric element whose surface-set visu keeps a representation
// a test gives (or none).
class TestElement : public QORObject {
 public:
  explicit TestElement(const char* iLateType) : QORObject(iLateType) {}
  // rep_ stays null when Show was not called, as for the bare elements of the last test, so there
  // is nothing to give back then.
  ~TestElement() override {
    if (rep_) rep_->Release();
  }
  // Keeps the representation (one reference; the creator's hold handed over).
  void Show(QORRep* iRep) {
    // Expects a non-null representation and one call per element, since an earlier pointer is not
    // released here. The own reference is taken before the creator's hold is dropped; in the other
    // order the count could reach zero in between.
    rep_ = iRep;
    rep_->AddRef();
    rep_->ReleaseCreatorHold();
  }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override {
    // This one interface is answered by the element itself; any other request goes on to the base
    // class.
    if (iid == IID_QORITTRS3DGeoVisu) return ProvideFacet<VisuFacet>(oObject);
    return QORObject::QueryOwnInterface(iid, oObject);
  }

 private:
  class VisuFacet : public QORFacet<QORITTRS3DGeoVisu, TestElement> {
   public:
    using QORFacet::QORFacet;
    // Both getters read the owner's field at the time of the call and hand out the bare pointer
    // without adding a reference. The mode is ignored, and a bare element answers null.
    QORRep* GiveRep() override { return owner().rep_; }
    QORRep* GetRepForMode(int) override { return owner().rep_; }
  };
  QORRep* rep_ = nullptr;
};

using namespace QORTPSNodeRole;

// Fixture with one managed set in a sample model. Assertion records, switches and the current
// editor are reached through static or free functions, so they outlive a test and are reset on
// both sides of it or at its end.
class SetVisu : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    QORClearAssertionRecords();
    QORTPSEditorUIZEKInfraSettingCtrl::ResetSwitches();
    model_ = new QORTPSSampleModel();
    set_ = Keep(new QORTPSAnnotationSet("QORTPSSet", QORTPSSetRole::ZEKSet | QORTPSSetRole::VisuManagement |
                                                         QORTPSSetRole::SubNodeManager));
    set_->SetVisuActive(true);
    // The baseline is taken before a test creates its representations, so that TearDown can demand
    // the same number again.
    liveReps_ = QORRep::GetLiveRepCount();
  }
  void TearDown() override {
    // The state test sets an editor that the model keeps, so the current editor is cleared before
    // the model is deleted.
    QORFrmEditor::SetCurrentEditor(nullptr);
    delete model_;
    QORClearAssertionRecords();
    QORTPSEditorUIZEKInfraSettingCtrl::ResetSwitches();
    // Compared after the model is deleted, because the shown nodes it keeps hold representations
    // until then.
    EXPECT_EQ(QORRep::GetLiveRepCount(), liveReps_);
    ModuleTest::TearDown();
  }
  template <class T>
  T* Keep(T* iObject) {
    // The model takes its hold before the creator's reference is released, so the object survives
    // the hand-over. The returned pointer is borrowed and is good until TearDown deletes the
    // model.
    model_->Keep(iObject);
    iObject->Release();
    return iObject;
  }
  // A sub-node of the set that shows a representation (or none yet).
  QORTPSShownPart* ShownNode(bool iShown) {
    QORTPSShownPart* node = Keep(new QORTPSShownPart("QORTestSubNode"));
    // Asking for Rep() gives the node its representation in advance. Without it the node has none,
    // which lets a test see whether a build of the set would create one.
    if (iShown) node->Rep();
    return node;
  }
  QORE3DGeoVisuSet* SetVisuOf(QORBaseUnknown* iSet) {
    QORI3DGeoVisu_var visu = QORQuery<QORI3DGeoVisu>(iSet);
    // Goes from the interface pointer to the extension object behind it, to reach members the
    // interface does not offer. The result is null if another class implements the interface, and
    // it carries no reference of its own.
    return dynamic_cast<QORE3DGeoVisuSet*>(QORObjectModeler::TieExtension(visu.get()));
  }
  static long SequenceOf(const QORStandInCalls& iCalls, const char* iOperation) {
    const QORStandInCall* call = iCalls.Last(iOperation);
    // An operation that was not recorded gives -1, which is below any recorded position. A "less
    // than" check alone would therefore pass for a missing call, so the number of calls has to be
    // checked as well.
    return call ? call->sequence : -1;
  }
  // Builds a new representation of the set and answers its children (the bag is destroyed).
  std::vector<QORRep*> BuildChildren(QORE3DGeoVisuSet* iVisu) {
    std::vector<QORRep*> children;
    QORRep* bag = iVisu->BuildRep();
    // A refused build looks like an empty bag here: both give an empty vector. Tests that must
    // tell them apart call BuildRep themselves.
    if (!bag) return children;
    // The children are collected while the bag still exists. After Destroy the pointers serve for
    // counting, not for access.
    for (int index = 0; index < bag->GetChildCount(); ++index) children.push_back(bag->GetChild(index));
    bag->Destroy();
    return children;
  }

  QORTPSSampleModel* model_ = nullptr;
  QORTPSAnnotationSet* set_ = nullptr;
  long liveReps_ = 0;
};

TEST_F(SetVisu, ASetShowsItsSubNodesFromTheLastAndItsRelatedSurfaces) {
  QORTPSShownPart* n0 = ShownNode(true);
  QORTPSShownPart* n1 = ShownNode(false);
  QORTPSShownPart* n2 = ShownNode(true);
  QORObject* n3 = Keep(new QORObject("QORTestSubNode"));
  // The list mixes a node with a representation (n0), one without (n1), another with (n2) and a
  // plain object (n3), so that both skipping and order show in the result.
  for (QORBaseUnknown* node : std::initializer_list<QORBaseUnknown*>{n0, n1, n2, n3}) set_->AddSubNode(node);
  QORMmrTTRSObject* box =
      Keep(QORMmrTTRSObject::CreateOnShape(QORGeomShape::MakeBox(QORMathPoint(0, 0, 0), 10, 10, 10), 3));
  set_->AddTTRS(box);
  QOR3DGeoVisuSetAdapt::SetRelatedSurfaceOn(set_, true);
  auto* subscriptions = Keep(new QORTPSSubscribeManagerStandIn());
  QORZEKSetKindService::SetSubscriptionOf(set_, subscriptions);
  QORObject* managed = Keep(new QORObject("QORTestManaged"));
  QORObject* associated = Keep(new QORObject("QORTestAssociated"));
  QORTTRSSetManagementServicesStandIn::SetObjectOfSet(set_, managed);
  QORTTRSSetManagementServicesStandIn::SetSecondObject(managed, associated);
  // Cleared after the setup, so that the Connect requests counted at the end come from the two
  // builds.
  QORETPSVisuUpdateAdapt::ClearRequests();

  QORE3DGeoVisuSet* visu = SetVisuOf(set_);
  ASSERT_TRUE(visu);
  QORRep* bag = visu->BuildRep();
  ASSERT_TRUE(bag);
  // Walking back from n3: n3 gives nothing, n2 gives child 0, n1 is passed over, n0 gives child 1.
  // The related surfaces follow as child 2, which makes three.
  ASSERT_EQ(bag->GetChildCount(), 3);
  EXPECT_EQ(bag->GetChild(0), n2->Rep());
  EXPECT_EQ(bag->GetChild(1), n0->Rep());
  QORRep* related = bag->GetChild(2);
  EXPECT_EQ(related->GetChildCount(), 6);  // the box's faces
  int red = 0, green = 0, blue = 0, alpha = 0;
  related->GetGraphicAttributeSet().GetColorRGBA(red, green, blue, alpha);
  EXPECT_EQ(red, 255);
  EXPECT_EQ(green, 165);
  EXPECT_EQ(related->GetInheritanceMode(), 4100);
  // The build takes what a node shows at the moment and does not make a node without a
  // representation build one.
  EXPECT_EQ(n1->Calls().Count("BuildRep") + n1->Calls().Count("GetRep"), 0);
  bag->Destroy();
  // The subscriptions are brought up to date first, the set connected last.
  EXPECT_EQ(subscriptions->Calls().Count("Update"), 1);
  // The two positions come from the records of different objects, so this comparison relies on
  // both being numbered in one common sequence.
  EXPECT_LT(SequenceOf(subscriptions->Calls(), "Update"), SequenceOf(set_->Calls(), "GetVisuState"));
  EXPECT_EQ(set_->Calls().All().back().operation, "Connect");
  // The reference elements of the set's managed object are kept associative.
  const QORStandInCall* associativity = QORTTRSSetManagementServicesStandIn::Calls().Last("Operation18", "QORIRGEAssociativityServices");
  ASSERT_TRUE(associativity);
  EXPECT_EQ(associativity->arguments[0], QORStandInDescribeAddress(QORIdentityOf(associated)));
  // A second build connects the visu update no more.
  visu->BuildRep()->Destroy();
  // Two things are counted: the request to connect the visu update is made once for the set, while
  // the set's own Connect is called at each build, so two builds give 1 and 2.
  EXPECT_EQ(QORETPSVisuUpdateAdapt::Count(set_, QORVisuUpdateRequest::Connect), 1);
  EXPECT_EQ(set_->Calls().Count("Connect"), 2);
}

TEST_F(SetVisu, WithoutRelatedSurfacesNoSurfaceBagIsAdded) {
  set_->AddSubNode(ShownNode(true));
  QOR3DGeoVisuSetAdapt::SetRelatedSurfaceOn(set_, false);
  // The single child is the sub-node's representation. With the switch off there is not even an
  // empty bag for surfaces.
  EXPECT_EQ(BuildChildren(SetVisuOf(set_)).size(), 1u);
}

TEST_F(SetVisu, ASetWithoutVisuManagementGetsNoRepresentation) {
  // Without the VisuManagement role the build ends in a null result, yet the subscriptions are
  // updated and the visu update is connected all the same.
  QORTPSAnnotationSet* set = Keep(new QORTPSAnnotationSet("QORTPSResultSet", QORTPSSetRole::ZEKSet));
  auto* subscriptions = Keep(new QORTPSSubscribeManagerStandIn());
  QORZEKSetKindService::SetSubscriptionOf(set, subscriptions);
  QORETPSVisuUpdateAdapt::ClearRequests();
  QORE3DGeoVisuSet* visu = SetVisuOf(set);
  EXPECT_EQ(visu->BuildRep(), nullptr);
  EXPECT_EQ(subscriptions->Calls().Count("Update"), 1);
  EXPECT_EQ(QORETPSVisuUpdateAdapt::Count(set, QORVisuUpdateRequest::Connect), 1);
  // This is a copy, so the records must be fetched again after ModifyRep. The line tells which
  // assertion was raised: the build gives the first record and the state change adds a second one.
  auto records = QORAssertionRecords();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].message, "NULL handler");
  EXPECT_EQ(records[0].line, 311);
  // Its state changes cannot be answered either.
  QORTPSModify* modify = new QORTPSModify(set, IID_QORBaseUnknown, 1);
  EXPECT_EQ(visu->ModifyRep(modify), 0);
  modify->Release();
  records = QORAssertionRecords();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].line, 177);
}

// Runs the nine pairs of built and current state. A change is answered with 1 on the diagonal and
// 0 elsewhere: built for 1 and now in 1 gives 1, built for 1 and now in 2 gives 0.
TEST_F(SetVisu, AStateChangeIsAnsweredByTheStateTheBagWasBuiltFor) {
  struct State {
    bool active;
    int visuState;
    bool second;
  };
  // The three states: inactive with nothing to show, first mode, second mode.
  const State states[] = {{false, 0, false}, {true, 1, false}, {false, 2, true}};
  auto* editor = Keep(new QORFrmEditor());
  for (int built = 0; built < 3; ++built)
    for (int current = 0; current < 3; ++current) {
      // Each pair gets a set of its own, so the state remembered from one build cannot leak into
      // the next pair.
      QORTPSAnnotationSet* set = Keep(new QORTPSAnnotationSet(
          "QORTPSSet", QORTPSSetRole::ZEKSet | QORTPSSetRole::VisuManagement | QORTPSSetRole::SubNodeManager));
      set->AddSubNode(ShownNode(true));
      auto apply = [set](const State& iState) {
        set->SetVisuActive(iState.active);
        set->SetVisuState(iState.visuState);
        set->SetSecondVisuMode(iState.second);
      };
      apply(states[built]);
      // State 0 needs a current editor at build time. Without one the same settings lead to a full
      // build for state 1, as the last part of this test shows.
      QORFrmEditor::SetCurrentEditor(built == 0 ? editor : nullptr);
      QORE3DGeoVisuSet* visu = SetVisuOf(set);
      const std::vector<QORRep*> children = BuildChildren(visu);
      EXPECT_EQ(children.size(), built == 0 ? 0u : 1u);
      // The built state has the same number as the index into states, which is why the loop
      // variables can be compared directly.
      EXPECT_EQ(visu->GetBuiltState(), built);
      // The set changes here without a new build, so ModifyRep has to compare the remembered state
      // with the present one.
      apply(states[current]);
      QORTPSModify* modify = new QORTPSModify(set, IID_QORBaseUnknown, 1);
      EXPECT_EQ(visu->ModifyRep(modify), built == current ? 1 : 0) << built << " " << current;
      modify->Release();
    }
  // Without a current editor an inactive set is built in full, for the first mode.
  QORFrmEditor::SetCurrentEditor(nullptr);
  QORTPSAnnotationSet* set = Keep(new QORTPSAnnotationSet(
      "QORTPSSet", QORTPSSetRole::ZEKSet | QORTPSSetRole::VisuManagement | QORTPSSetRole::SubNodeManager));
  set->AddSubNode(ShownNode(true));
  set->SetVisuActive(false);
  set->SetVisuState(0);
  QORE3DGeoVisuSet* visu = SetVisuOf(set);
  EXPECT_EQ(BuildChildren(visu).size(), 1u);
  EXPECT_EQ(visu->GetBuiltState(), 1);
  QORTPSModify* modify = new QORTPSModify(set, IID_QORBaseUnknown, 1);
  // Nothing was changed since the build, but the bag was built for state 1 while the settings
  // describe state 0, so the answer is still 0.
  EXPECT_EQ(visu->ModifyRep(modify), 0);
  modify->Release();
}

TEST_F(SetVisu, OtherNotificationsGoToTheAdapterExceptDuringAnUndoReplay) {
  QORE3DGeoVisuSet* visu = SetVisuOf(set_);
  // A plain QORModify, not the QORTPSModify of the state tests, takes the other branch of
  // ModifyRep.
  QORModify* modify = new QORModify(set_, IID_QORBaseUnknown, 1);
  QOROmbUndoRedoObserverServices::SetUndoRedoManagerMode(3);
  // In mode 3 the notification is reported as handled without reaching the adapter, whose count
  // stays 0. In mode 1 the same object is passed on and the count becomes 1.
  EXPECT_EQ(visu->ModifyRep(modify), 1);
  EXPECT_EQ(visu->GetOwnModifyCount(), 0);
  QOROmbUndoRedoObserverServices::SetUndoRedoManagerMode(1);
  visu->ModifyRep(modify);
  EXPECT_EQ(visu->GetOwnModifyCount(), 1);
  // The mode is set through a static call and would otherwise stay in force for later tests.
  QOROmbUndoRedoObserverServices::SetUndoRedoManagerMode(0);
  modify->Release();
}

// Adds an annotation that can be reached in two ways, directly under the set or through its view,
// together with the sub-nodes that stand for each step.
class SetVisuPaths : public SetVisu {
 protected:
  void SetUp() override {
    SetVisu::SetUp();
    product_ = Keep(new QORObject("QORTestProduct"));
    view_ = model_->AddNode("QORTPSView", TPSView | SubNodeManager);
    view_->SetSet(set_);
    annotation_ = Keep(new QORTPSAnnotation("QORTPSText", QORTPSRole::TPS | QORTPSRole::ZEKDrawable));
    annotation_->SetView(view_);
    // These two sub-nodes appear in the picked paths but are not registered with SetSubNode. The
    // three shown nodes below are registered, so finding them in a result proves that they were
    // looked up and not copied from the input.
    setNodeOfView_ = model_->AddNode("QORTPSSubNode", SubNode);
    viewNodeOfAnnotation_ = model_->AddNode("QORTPSSubNode", SubNode);
    setNodeOfAnnotation_ = ShownNode(false);
    setNodeOfViewShown_ = ShownNode(false);
    viewNodeShown_ = ShownNode(false);
    set_->SetSubNode(annotation_, setNodeOfAnnotation_);
    set_->SetSubNode(view_, setNodeOfViewShown_);
    view_->SetSubNode(annotation_, viewNodeShown_);
  }
  // The path that reaches the adapter when the set visu is asked for a rep path.
  std::vector<const void*> Reached(const std::vector<QORBaseUnknown*>& iPath, bool iHighlight = false) {
    QORPathElement path;
    for (QORBaseUnknown* object : iPath) path.AddChild(object);
    QORRepPath reps;
    QORI3DGeoVisu_var visu = QORQuery<QORI3DGeoVisu>(set_);
    if (iHighlight)
      visu->BuildHighlightLook(path, reps);
    else
      visu->BuildRepPath(path, reps);
    // The path is read from what the visu recorded last, so this must follow the call above. The
    // collected reps are not examined.
    return SetVisuOf(set_)->GetLastPath();
  }
  static std::vector<const void*> Identities(const std::vector<QORBaseUnknown*>& iObjects) {
    std::vector<const void*> identities;
    for (QORBaseUnknown* object : iObjects) identities.push_back(QORIdentityOf(object));
    return identities;
  }

  QORObject* product_ = nullptr;
  QORTPSModelNode* view_ = nullptr;
  QORTPSAnnotation* annotation_ = nullptr;
  QORTPSModelNode* setNodeOfView_ = nullptr;
  QORTPSModelNode* viewNodeOfAnnotation_ = nullptr;
  QORTPSShownPart* setNodeOfAnnotation_ = nullptr;
  QORTPSShownPart* setNodeOfViewShown_ = nullptr;
  QORTPSShownPart* viewNodeShown_ = nullptr;
};

TEST_F(SetVisuPaths, AnAnnotationPickedUnderAViewIsHighlightedUnderTheSetsOwnSubNode) {
  QORTPSEditorUIZEKInfraSettingCtrl::SetSwitches(true, false, false);
  const std::vector<QORBaseUnknown*> longPath = {product_, set_, setNodeOfView_, view_, viewNodeOfAnnotation_,
                                                 annotation_};
  // Six elements become four: the view's sub-node, the view and the annotation's sub-node under it
  // give way to the one sub-node the set holds for the annotation.
  const auto expected = Identities({product_, set_, setNodeOfAnnotation_, annotation_});
  EXPECT_EQ(Reached(longPath), expected);
  EXPECT_EQ(Reached(longPath, true), expected);
}

TEST_F(SetVisuPaths, AnAnnotationPickedUnderTheSetIsHighlightedUnderItsViewWhenViewsHoldThem) {
  QORTPSEditorUIZEKInfraSettingCtrl::SetSwitches(false, true, false);
  // The reverse case, from four elements to six. The picked sub-node is replaced by the one
  // registered for the view, then the view and its sub-node for the annotation are put in.
  EXPECT_EQ(Reached({product_, set_, setNodeOfView_, annotation_}),
            Identities({product_, set_, setNodeOfViewShown_, view_, viewNodeShown_, annotation_}));
}

TEST_F(SetVisuPaths, OtherPathsAreUsedAsTheyAre) {
  QORTPSEditorUIZEKInfraSettingCtrl::SetSwitches(true, false, false);
  const std::vector<QORBaseUnknown*> shortPath = {product_, set_, setNodeOfView_, annotation_};
  EXPECT_EQ(Reached(shortPath), Identities(shortPath));
  // The third element is the view itself, not a sub-node, so the path has neither of the two forms
  // that are rewritten.
  const std::vector<QORBaseUnknown*> noSubNode = {product_, set_, view_, annotation_};
  EXPECT_EQ(Reached(noSubNode), Identities(noSubNode));
  // The long form while annotations are not shown under the set.
  QORTPSEditorUIZEKInfraSettingCtrl::SetSwitches(false, true, false);
  const std::vector<QORBaseUnknown*> longPath = {product_, set_, setNodeOfView_, view_, viewNodeOfAnnotation_,
                                                 annotation_};
  EXPECT_EQ(Reached(longPath), Identities(longPath));
}

class ReferenceElementVisu : public ModuleTest {};

TEST_F(ReferenceElementVisu, AnElementShowsWhatItsSurfaceSetVisuGives) {
  // The visu must be found under both late types, so the same checks run for each.
  for (const char* lateType : {"QORMmrRGE", "QORMFRGEExtension"}) {
    auto* shown = new TestElement(lateType);
    shown->Show(QOR3DBagRep::CreateRep());
    auto* bare = new TestElement(lateType);
    {
      QORITPS3DGeoVisu_var visu = QORQuery<QORITPS3DGeoVisu>(shown);
      ASSERT_TRUE(visu) << lateType;
      QORRep* bag = visu->BuildRep();
      ASSERT_EQ(bag->GetChildCount(), 1);
      // The element keeps its own reference to the child, which its destructor gives back later,
      // so the bag can go first.
      bag->Destroy();
      QORITPS3DGeoVisu_var bareVisu = QORQuery<QORITPS3DGeoVisu>(bare);
      QORRep* empty = bareVisu->BuildRep();
      // An element with nothing to show yields an empty bag, not null.
      ASSERT_TRUE(empty);
      EXPECT_EQ(empty->GetChildCount(), 0);
      empty->Destroy();
    }
    // The block above has ended, so the interface pointers are gone before the elements are
    // released.
    shown->Release();
    bare->Release();
  }
}

}  // namespace
