// The visu update of construction geometry: its father by kind of geometry,
// the graph father and display path that follow from it, its dispatcher,
// the set refreshed with it, and no related feature told of a change.
#include <string>
#include <vector>

#include "ModuleFixture.h"
#include "QORETPSVisuUpdateAdapt.h"
#include "QORITPSVisuUpdate.h"
#include "QORPathElement.h"
#include "QORTPSModelNode.h"
#include "QORTPSSampleModel.h"

namespace {

using namespace QORTPSNodeRole;

class VisuUpdateGeometry : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    model_ = new QORTPSSampleModel();
    // The set needs both roles: it keeps the sub-nodes that become fathers of points, and it gives
    // the path from which display paths are built.
    set_ = model_->AddNode("QORTPSSet", SubNodeManager | PathAccess);
    subNode_ = model_->AddNode("QORTPSSubNode");
  }
  void TearDown() override {
    // The model goes before the base fixture is torn down, the reverse of the order in SetUp.
    delete model_;
    ModuleTest::TearDown();
  }
  // Construction geometry of the kind, in the set (which keeps a sub-node for it).
  QORTPSModelNode* Geometry(int iKind, unsigned iRoles = 0) {
    QORTPSModelNode* geometry = model_->AddNode("TPSCGPoint", ZEKGeometry | iRoles);
    geometry->SetGeometryType(iKind);
    geometry->SetGeometrySet(set_);
    // Every geometry gets the same sub-node, so an expected father of subNode_ means the set's
    // sub-node was used, not a placement.
    set_->SetSubNode(geometry, subNode_);
    return geometry;
  }
  QORTPSModelNode* Father() { return model_->AddNode("TestFather"); }

  QORTPSSampleModel* model_ = nullptr;
  QORTPSModelNode* set_ = nullptr;
  QORTPSModelNode* subNode_ = nullptr;
};

TEST_F(VisuUpdateGeometry, EachKindOfGeometryHasItsFather) {
  QORTPSModelNode* f = Father();
  QORTPSModelNode* c = Father();
  QORTPSModelNode* p = Father();
  struct Placement {
    const char* interfaceName;
    QORBaseUnknown* first;
    QORBaseUnknown* second;
  };
  // Kinds 18 to 45 take the first father of a placement, kinds 50 to 52 the second: kind 50 with
  // cylinder fathers f and c expects c. With plane and cylinder both placed, the plane wins, as
  // for 44 and 52. Without a plane father, 50 falls back to the cylinder but 33 has no father. A
  // missing role and a missing placement both end in E_FAIL.
  const struct Case {
    int kind;
    unsigned roles;
    std::vector<Placement> placements;
    QORBaseUnknown* father;  // null: none (E_FAIL)
  } cases[] = {
      {1, 0, {}, subNode_},
      {100, 0, {}, subNode_},
      {18, TPSPlane, {{"QORITPSPlane", f, nullptr}}, f},
      {19, TPSPlane, {{"QORITPSPlane", f, nullptr}}, f},
      {18, 0, {}, nullptr},
      {18, TPSPlane, {}, nullptr},
      {25, TPSCylinder, {{"QORITPSCylinder", c, nullptr}}, c},
      {25, 0, {}, nullptr},
      {33, ZEKPlane | ZEKCylinder, {{"QORIZEKCylinder", c, nullptr}}, nullptr},
      {44, ZEKPlane | ZEKCylinder, {{"QORIZEKPlane", p, nullptr}, {"QORIZEKCylinder", c, nullptr}}, p},
      {40, ZEKCylinder, {{"QORIZEKCylinder", c, nullptr}}, c},
      {45, ZEKCenterMark, {{"QORIZEKCenterMark", f, nullptr}}, f},
      {46, 0, {}, nullptr},
      {50, ZEKPlane | ZEKCylinder, {{"QORIZEKCylinder", f, c}}, c},
      {52, ZEKPlane | ZEKCylinder, {{"QORIZEKPlane", f, p}, {"QORIZEKCylinder", f, c}}, p},
      {51, ZEKCylinder, {{"QORIZEKCylinder", f, c}}, c},
  };
  for (const Case& row : cases) {
    // A new geometry for each row, so placements from earlier rows cannot leak into this one.
    QORTPSModelNode* geometry = Geometry(row.kind, row.roles);
    for (const Placement& placement : row.placements)
      geometry->SetPlacementFathers(placement.interfaceName, placement.first, placement.second);
    QORITPSVisuUpdate_var update = QORQuery<QORITPSVisuUpdate>(geometry);
    ASSERT_TRUE(update);
    QORBaseUnknown* father = nullptr;
    const HRESULT result = update->GetGraphFather(&father);
    EXPECT_EQ(result, row.father ? S_OK : E_FAIL) << "kind " << row.kind;
    EXPECT_TRUE(row.father ? QORComCmp(father, row.father) : father == nullptr) << "kind " << row.kind;
    // The raw pointer carries a reference that has to be given back, and only after the
    // comparisons above have used it.
    if (father) father->Release();
    // Clears what earlier calls recorded, so that the single request checked below is the one from
    // CreateNode.
    QORETPSVisuUpdateAdapt::ClearRequests();
    update->CreateNode();
    const auto requests = QORETPSVisuUpdateAdapt::RequestsFor(geometry);
    ASSERT_EQ(requests.size(), 1u);
    // A geometry without a father still sends its request, with an empty list. Only GetGraphFather
    // and GetAllPaths report the absence as a failure.
    EXPECT_EQ(requests[0].fathers, row.father ? std::vector<const void*>{row.father} : std::vector<const void*>{})
        << "kind " << row.kind;
    if (!row.father) {
      // A non-null start value that is never dereferenced. It shows that the failing call resets
      // the pointer instead of leaving it untouched.
      QORRawCollPV* paths = reinterpret_cast<QORRawCollPV*>(1);
      EXPECT_EQ(update->GetAllPaths(&paths), E_FAIL);
      EXPECT_EQ(paths, nullptr);
    }
  }
}

TEST_F(VisuUpdateGeometry, APointsPathRunsFromTheSetsRootThroughItsSubNode) {
  QORTPSModelNode* root = model_->AddNode("TestRoot");
  QORTPSModelNode* product = model_->AddNode("TestProduct");
  // The set's own path already ends with the set, so the point's path only appends the sub-node
  // and the point: three elements plus two make the five compared below.
  set_->SetPath({root, product, set_});
  QORTPSModelNode* point = Geometry(1);
  QORITPSVisuUpdate_var update = QORQuery<QORITPSVisuUpdate>(point);
  EXPECT_EQ(update->GetAllPaths(nullptr), E_FAIL);
  QORRawCollPV* paths = nullptr;
  ASSERT_EQ(update->GetAllPaths(&paths), S_OK);
  ASSERT_EQ(paths->Size(), 1);
  // The collection is indexed from 1, whereas the path element in the loop below is indexed from
  // 0.
  QORPathElement* path = static_cast<QORPathElement*>((*paths)[1]);
  std::vector<QORBaseUnknown*> elements;
  for (int index = 0; index < path->GetSize(); ++index) elements.push_back((*path)[index]);
  EXPECT_EQ(elements, (std::vector<QORBaseUnknown*>{root, product, set_, subNode_, point}));
  QORETPSVisuUpdateAdapt::DeletePaths(paths);

  // The set's node is refreshed with the point's; no related feature is told.
  QORETPSVisuUpdateAdapt::ClearRequests();
  update->RedrawNode(0);
  const auto requests = QORETPSVisuUpdateAdapt::RequestsFor(point);
  ASSERT_EQ(requests.size(), 1u);
  // The father comes first and the set last. CreateNode for the same kind of geometry hands over
  // the sub-node alone.
  EXPECT_EQ(requests[0].fathers, (std::vector<const void*>{subNode_, set_}));
  QORIModelEvents* dispatcher = reinterpret_cast<QORIModelEvents*>(1);
  // A null argument gives E_FAIL here, while the dispatcher of an annotation answers E_POINTER.
  EXPECT_EQ(update->GetDispatcher(nullptr), E_FAIL);
  EXPECT_TRUE(FAILED(update->GetDispatcher(&dispatcher)));
  EXPECT_EQ(dispatcher, nullptr);
}

}  // namespace
