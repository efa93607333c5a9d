// The visu updates of the tree's holding nodes: a set hangs under its father
// feature when it is of kind 1; views, captures and reference frames hang
// under their holder's sub-node and refresh their holder; creating the
// visualization of a set (and of a view, when annotations are shown under
// views) creates that of each of its sub-nodes.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ModuleFixture.h"
#include "QORCreate.h"
#include "QORETPSVisuUpdateAdapt.h"
#include "QORExtIModelEvents.h"
#include "QORExtensionMacros.h"
#include "QORITPSCapture.h"
#include "QORITPSVisuUpdate.h"
#include "QORSysSettingRepository.h"
#include "QORTPSEditorUIZEKInfraSettingCtrl.h"
#include "QORTPSModelNode.h"
#include "QORTPSSampleModel.h"
#include "QORZEKSetKindService.h"

namespace {
// Model events of sets and views (the module does not answer them): records
// the child, father and mode of each creation dispatched.
class QORETestNodeEvents : public QORExtIModelEvents {
  QOR_DECLARE_CLASS(QORETestNodeEvents)
 public:
  // The pointers are identities kept for comparison; no reference is held, so they must not be
  // used to reach the objects.
  struct Creation {
    const void* child;
    const void* father;
    int mode;
  };
  void Dispatch(QORNotification& iNotification) override {
    // Other notifications are not recorded, but every notification still goes on to the base
    // class.
    if (auto* create = dynamic_cast<QORCreate*>(&iNotification))
      Creations().push_back({create->GetChild(), QORIdentityOf(create->GetFather()), create->GetMode()});
    QORExtIModelEvents::Dispatch(iNotification);
  }
  // The list is static, so tests can read what an extension recorded without having the extension
  // object. It outlives a test and must be cleared between uses.
  static std::vector<Creation>& Creations() {
    static std::vector<Creation> creations;
    return creations;
  }
};

// A capture of the model: gives its owner.
class TestCapture : public QORObject {
 public:
  // The owner is held weakly, so a capture does not keep it alive; a null owner stands for a
  // capture without a holder.
  explicit TestCapture(QORBaseUnknown* iOwner) : QORObject("QORTPSCapture"), owner_(iOwner) {}

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override {
    if (iid == IID_QORITPSCapture) return ProvideFacet<CaptureFacet>(oObject);
    return QORObject::QueryOwnInterface(iid, oObject);
  }

 private:
  class CaptureFacet : public QORFacet<QORITPSCapture, TestCapture> {
   public:
    using QORFacet::QORFacet;
    // The weak reference is locked on each call, so the answer follows the owner's current state.
    HRESULT GetOwner(QORBaseUnknown** oOwner) override { return QORHandOut(owner().owner_.Lock(), oOwner); }
  };
  QORWeakRef<QORBaseUnknown> owner_;
};
}  // namespace

// Only nodes with one of these three late types get the recorder; a node of type "QORTestSet", for
// example, records nothing.
QOR_DEFINE_CLASS(QORETestNodeEvents, QORDataExtension, QORBaseUnknown::MetaObject(), QORUntracked, "QORTPSSet",
                 "QORTPSView", "QORTPSReferenceFrame")
QOR_DEFINE_TIE(QORIModelEvents, QORETestNodeEvents, QORTieReuse)

namespace {

using namespace QORTPSNodeRole;

class VisuUpdateTreeNodes : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    // SetUp runs for each test, but the static initializer registers the tie once per process.
    static const bool registered = [] {
      QORRegister_QORETestNodeEvents_QORIModelEvents();
      return true;
    }();
    (void)registered;
    // Recorded creations and setting repositories are static and survive a test, so both are
    // emptied before the model is built.
    QORETestNodeEvents::Creations().clear();
    QORSysSettingRepository::RemoveAll();
    model_ = new QORTPSSampleModel();
  }
  void TearDown() override {
    delete model_;
    // Removing the repositories again keeps a setting written by one test from reaching tests
    // outside this fixture.
    QORSysSettingRepository::RemoveAll();
    ModuleTest::TearDown();
  }
  QORTPSModelNode* Node(const char* iLateType, std::uint64_t iRoles = 0) { return model_->AddNode(iLateType, iRoles); }
  template <class T>
  T* Keep(T* iObject) {
    // The model must take the object before the creation reference is released, or the release
    // could destroy it. Afterwards the pointer is good until TearDown deletes the model.
    model_->Keep(iObject);
    iObject->Release();
    return iObject;
  }
  static QORITPSVisuUpdate_var UpdateOf(QORBaseUnknown* iObject) { return QORQuery<QORITPSVisuUpdate>(iObject); }
  // The fathers told of the last request of the kind made for the object.
  static std::vector<const void*> FathersOf(QORBaseUnknown* iObject, QORVisuUpdateRequest::Kind iKind) {
    // A later request of the same kind replaces an earlier one. An empty result means either no
    // such request or a request without fathers.
    std::vector<const void*> fathers;
    for (const QORVisuUpdateRequest& request : QORETPSVisuUpdateAdapt::RequestsFor(iObject))
      if (request.kind == iKind) fathers = request.fathers;
    return fathers;
  }
  static HRESULT RelatedResultOf(QORBaseUnknown* iObject) {
    // S_FALSE stands for no creation request at all, so a missing request cannot pass for the S_OK
    // or E_FAIL that the tests expect.
    HRESULT result = S_FALSE;
    for (const QORVisuUpdateRequest& request : QORETPSVisuUpdateAdapt::RequestsFor(iObject))
      if (request.kind == QORVisuUpdateRequest::Create) result = request.relatedResult;
    return result;
  }
  static std::vector<const void*> Identities(std::initializer_list<QORBaseUnknown*> iObjects) {
    std::vector<const void*> identities;
    // Requests store identities, and two interface pointers to one object may differ, so the
    // expected objects are converted the same way.
    for (QORBaseUnknown* object : iObjects) identities.push_back(QORIdentityOf(object));
    return identities;
  }
  // A set with three sub-nodes n0, n1, n2.
  QORTPSModelNode* SetWithSubNodes(const char* iLateType, std::vector<QORTPSModelNode*>* oNodes) {
    QORTPSModelNode* set = Node(iLateType, SubNodeManager);
    for (int index = 0; index < 3; ++index) {
      QORTPSModelNode* node = Node("QORTestSubNode");
      set->AddSubNode(node);
      // Callers that only count creations pass null for oNodes.
      if (oNodes) oNodes->push_back(node);
    }
    return set;
  }
  std::vector<QORETestNodeEvents::Creation> CreationsAfterCreateVisu(QORBaseUnknown* iNode) {
    QORETestNodeEvents::Creations().clear();
    // CreateVisu itself is expected to give S_OK even when sub-nodes fail; that failure shows only
    // in the related result of the request.
    EXPECT_EQ(UpdateOf(iNode)->CreateVisu(0, nullptr), S_OK);
    return QORETestNodeEvents::Creations();
  }

  QORTPSSampleModel* model_ = nullptr;
};

TEST_F(VisuUpdateTreeNodes, ASetOfKindOneHangsUnderItsFatherFeature) {
  QORTPSModelNode* feature = Node("QORTestFeature");
  // All three conditions are needed: a known kind, the value 1 and a father. Each of the other
  // rows breaks exactly one of them.
  const struct Case {
    bool known;  // the set service knows the set's kind
    int kind;
    bool withFather;
    bool hangs;
  } cases[] = {
      {true, 1, true, true},
      {true, 1, false, false},
      {true, 2, true, false},
      {true, 0, true, false},
      {false, 1, true, false},
  };
  for (const Case& row : cases) {
    QORTPSModelNode* set = Node("QORTPSSet", SpecObject | SubNodeManager);
    if (row.withFather) set->SetFather(feature);
    // When the row is not known, no kind is registered, so its value 1 never reaches the service.
    if (row.known) QORZEKSetKindService::SetKindOf(set, row.kind);
    QORITPSVisuUpdate_var update = UpdateOf(set);
    ASSERT_TRUE(update);
    // Creating the node succeeds in every row; only the list of fathers tells whether the set
    // hangs under the feature.
    EXPECT_EQ(update->CreateNode(), S_OK);
    QORBaseUnknown_var father;
    const HRESULT graph = update->GetGraphFather(father.Out());
    if (row.hangs) {
      EXPECT_EQ(FathersOf(set, QORVisuUpdateRequest::CreateNode), Identities({feature})) << row.kind;
      EXPECT_EQ(graph, S_OK);
      EXPECT_TRUE(QORComCmp(father.get(), feature));
    } else {
      EXPECT_TRUE(FathersOf(set, QORVisuUpdateRequest::CreateNode).empty()) << row.kind;
      EXPECT_EQ(graph, E_FAIL) << row.kind << " " << row.known;
      EXPECT_FALSE(father);
    }
  }
}

TEST_F(VisuUpdateTreeNodes, ASetWithoutTheSetServiceHasNoGraphFather) {
  QORTPSModelNode* feature = Node("QORTestFeature");
  QORTPSModelNode* set = Node("QORTPSResultSet", SpecObject);
  set->SetFather(feature);
  // Father and kind are both right for hanging under the feature, so the failure that follows is
  // due to the unavailable service.
  QORZEKSetKindService::SetKindOf(set, 1);
  QORZEKSetKindService::SetUnavailable(true);
  QORBaseUnknown_var father;
  EXPECT_EQ(UpdateOf(set)->GetGraphFather(father.Out()), E_FAIL);
  EXPECT_FALSE(father);
  EXPECT_EQ(UpdateOf(set)->GetGraphFather(nullptr), E_FAIL);
}

TEST_F(VisuUpdateTreeNodes, ViewsCapturesAndFramesRefreshTheirHolderAfterItsSubNode) {
  QORTPSModelNode* set = Node("QORTestSet", SubNodeManager);
  QORTPSModelNode* bareSet = Node("QORTestSet");
  QORTPSModelNode* owner = Node("QORTestOwner", SubNodeManager);
  QORTPSModelNode* view = Node("QORTPSView", TPSView);
  QORTPSModelNode* frame = Node("QORTPSReferenceFrame", TPS);
  QORTPSModelNode* bareFrame = Node("QORTPSReferenceFrame", TPS);
  auto* capture = Keep(new TestCapture(owner));
  QORTPSModelNode* viewNode = Node("QORTestSubNode");
  QORTPSModelNode* frameNode = Node("QORTestSubNode");
  QORTPSModelNode* captureNode = Node("QORTestSubNode");
  view->SetSet(set);
  frame->SetSet(set);
  bareFrame->SetSet(bareSet);
  set->SetSubNode(view, viewNode);
  set->SetSubNode(frame, frameNode);
  owner->SetSubNode(capture, captureNode);
  // Fathers come in order: the sub-node first, then the holder to refresh. bareSet manages no
  // sub-nodes, so it takes the sub-node's place as well and appears twice.
  const struct Case {
    QORBaseUnknown* object;
    std::vector<const void*> fathers;
  } cases[] = {
      {view, Identities({viewNode, set})},
      {capture, Identities({captureNode, owner})},
      {frame, Identities({frameNode, set})},
      {bareFrame, Identities({bareSet, bareSet})},
  };
  // The switches of the tree do not move these nodes.
  for (const bool setSubNode : {true, false})
    for (const bool viewSubNode : {true, false}) {
      // The set and view switches run through all four combinations, with the feature switch
      // always opposite to the view's.
      QORTPSEditorUIZEKInfraSettingCtrl::SetSwitches(setSubNode, viewSubNode, !viewSubNode);
      for (const Case& row : cases) {
        ASSERT_EQ(UpdateOf(row.object)->RedrawNode(0), S_OK);
        EXPECT_EQ(FathersOf(row.object, QORVisuUpdateRequest::RedrawNode), row.fathers) << row.object->IsA();
        QORBaseUnknown_var father;
        EXPECT_EQ(UpdateOf(row.object)->GetGraphFather(father.Out()), S_OK);
        // The graph father is the first entry of the list, never the holder added for refreshing,
        // unless the two are the same object.
        EXPECT_EQ(QORIdentityOf(father.get()), row.fathers.front());
      }
    }
  // The switches are static, so they are reset for the tests that follow.
  QORTPSEditorUIZEKInfraSettingCtrl::ResetSwitches();
}

TEST_F(VisuUpdateTreeNodes, NodesWithoutTheirHolderHaveNoFathers) {
  QORTPSModelNode* set = Node("QORTestSet", SubNodeManager);
  QORTPSModelNode* view = Node("QORTPSView", TPSView);  // in no set
  QORTPSModelNode* viewInSet = Node("QORTPSExtractionView", TPSView);
  viewInSet->SetSet(set);  // which keeps no sub-node for it
  QORTPSModelNode* frame = Node("QORTPSReferenceFrame", TPS);  // in no set
  auto* capture = Keep(new TestCapture(nullptr));
  for (QORBaseUnknown* object : std::initializer_list<QORBaseUnknown*>{view, frame, capture}) {
    QORBaseUnknown_var father;
    EXPECT_EQ(UpdateOf(object)->GetGraphFather(father.Out()), E_FAIL) << object->IsA();
    // A redraw without any father is still accepted; it is merely recorded with an empty list.
    ASSERT_EQ(UpdateOf(object)->RedrawNode(0), S_OK);
    EXPECT_TRUE(FathersOf(object, QORVisuUpdateRequest::RedrawNode).empty()) << object->IsA();
  }
  // Only the view's own sub-node is missing: its set is still refreshed.
  ASSERT_EQ(UpdateOf(viewInSet)->RedrawNode(0), S_OK);
  // This set does manage sub-nodes, so it does not stand in for the missing one: it is listed
  // once, where bareSet in the previous test is listed twice.
  EXPECT_EQ(FathersOf(viewInSet, QORVisuUpdateRequest::RedrawNode), Identities({set}));
}

TEST_F(VisuUpdateTreeNodes, CreatingASetsVisuCreatesThatOfEachSubNodeInOrder) {
  std::vector<QORTPSModelNode*> nodes;
  QORTPSModelNode* set = SetWithSubNodes("QORTPSSet", &nodes);
  const auto creations = CreationsAfterCreateVisu(set);
  // The size is asserted, not just expected, because the loop indexes three entries.
  ASSERT_EQ(creations.size(), 3u);
  for (std::size_t index = 0; index < 3; ++index) {
    EXPECT_EQ(creations[index].child, QORIdentityOf(nodes[index]));
    // The father dispatched is the set whose visualization is created, not a father of that set.
    EXPECT_EQ(creations[index].father, QORIdentityOf(set));
    EXPECT_EQ(creations[index].mode, 0);
  }
  EXPECT_EQ(RelatedResultOf(set), S_OK);
}

TEST_F(VisuUpdateTreeNodes, AnUnreadableSubNodeIsSkippedAndTheCreationFails) {
  std::vector<QORTPSModelNode*> nodes;
  QORTPSModelNode* set = SetWithSubNodes("QORTPSSet", &nodes);
  // Index 1 is the middle node, counting from 0. Seeing both n0 and n2 afterwards proves that the
  // loop goes on past the failure.
  set->SetSubNodeUnreadable(1);
  const auto creations = CreationsAfterCreateVisu(set);
  ASSERT_EQ(creations.size(), 2u);
  EXPECT_EQ(creations[0].child, QORIdentityOf(nodes[0]));
  EXPECT_EQ(creations[1].child, QORIdentityOf(nodes[2]));
  // The success of n2 does not hide the earlier failure in the related result.
  EXPECT_EQ(RelatedResultOf(set), E_FAIL);
}

TEST_F(VisuUpdateTreeNodes, ASetWithoutSubNodesOrManagerCreatesNothing) {
  QORTPSModelNode* empty = Node("QORTPSSet", SubNodeManager);
  EXPECT_TRUE(CreationsAfterCreateVisu(empty).empty());
  // Having nothing to create is a success, whereas a missing manager or a failing sub-node list
  // below gives E_FAIL with the same empty record.
  EXPECT_EQ(RelatedResultOf(empty), S_OK);
  QORTPSModelNode* unmanaged = Node("QORTPSSet");
  EXPECT_TRUE(CreationsAfterCreateVisu(unmanaged).empty());
  EXPECT_EQ(RelatedResultOf(unmanaged), E_FAIL);
  QORTPSModelNode* failing = Node("QORTPSSet", SubNodeManager);
  failing->SetSubNodesFail(true);
  EXPECT_TRUE(CreationsAfterCreateVisu(failing).empty());
  EXPECT_EQ(RelatedResultOf(failing), E_FAIL);
}

TEST_F(VisuUpdateTreeNodes, AViewCreatesItsSubNodesVisusOnlyWithAnnotationsUnderViews) {
  // A missing repository and an unwritten attribute both act like the value 0 and create nothing.
  // Values 1 and 2 each create all three sub-nodes.
  const struct Case {
    bool repository;
    bool written;
    int value;
    std::size_t creations;
  } cases[] = {
      {false, false, 0, 0}, {true, false, 0, 0}, {true, true, 0, 0}, {true, true, 2, 3}, {true, true, 1, 3},
  };
  for (const Case& row : cases) {
    // Each row starts without repositories, so a value written by the row before cannot stay in
    // force.
    QORSysSettingRepository::RemoveAll();
    if (row.repository) {
      QORSysSettingRepository* editor = QORSysSettingRepository::CreateRepository("QORTPSEditor");
      if (row.written) editor->WriteAttr("TPS_NODE_ANNOTUNDERVIEW_SETTING", row.value);
    }
    QORTPSModelNode* view = SetWithSubNodes("QORTPSView", nullptr);
    EXPECT_EQ(CreationsAfterCreateVisu(view).size(), row.creations) << row.value;
    // Skipping the sub-nodes because of the setting is not an error, so the result is S_OK in
    // every row.
    EXPECT_EQ(RelatedResultOf(view), S_OK);
  }
}

TEST_F(VisuUpdateTreeNodes, AFramesDispatcherIsItsOwnModelEventsAndANullOutPointerIsRefused) {
  QORTPSModelNode* frame = Node("QORTPSReferenceFrame", TPS);
  QORITPSVisuUpdate_var update = UpdateOf(frame);
  EXPECT_EQ(update->GetDispatcher(nullptr), E_FAIL);
  QORIModelEvents* events = nullptr;
  ASSERT_EQ(update->GetDispatcher(&events), S_OK);
  ASSERT_NE(events, nullptr);
  // The events pointer is a different interface of the frame, so object identity is compared
  // instead of raw addresses.
  EXPECT_TRUE(QORComCmp(events, frame));
  // GetDispatcher hands out a reference that the caller must give back.
  events->Release();
}

}  // namespace
