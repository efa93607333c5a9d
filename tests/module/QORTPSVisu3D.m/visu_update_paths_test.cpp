// The display paths of an annotation, chosen by the three switches of the
// annotation tree: through the view's sub-node, through the set's sub-node,
// or both (the view's first).
#include <gtest/gtest.h>

#include "QOREPathAccessTPSXMdl.h"
#include "QORIZEKDifPathAccess.h"
#include "VisuUpdateFixture.h"

namespace {

// Checks where an annotation is displayed: its path lists, its graph father, and the path access
// that puts it under its support plane. The fixture's Model() supplies one tree, and the
// parameterized cases set the three switches, ask for the paths and compare them by node identity
// with the chains that ViewPath and SetPath list from that tree. The remaining tests take away one
// condition at a time, such as the settings controller, a sub-node, the view or the support plane.
// Switches and tree must be in place before a query, and a returned list goes back through
// DeletePaths.
struct PathCase {
  bool set, view, feature;
  HRESULT result;
  int paths;  // 0: no list; else how many, the view path first when both
  bool viewFirst;
};

class VisuUpdatePaths : public VisuUpdateTest, public ::testing::WithParamInterface<PathCase> {
 protected:
  // Lists the expected nodes from the root down. The vectors are compared whole, so a missing,
  // extra or misplaced node fails the comparison.
  std::vector<const void*> ViewPath(QORBaseUnknown* iAnnotation) {
    TreeModel& model = Model();
    return Identities({model.root, model.product, model.set, model.view, model.viewSubNode, iAnnotation});
  }
  // This chain bypasses the view: five nodes, against six for the view path.
  std::vector<const void*> SetPath(QORBaseUnknown* iAnnotation) {
    TreeModel& model = Model();
    return Identities({model.root, model.product, model.set, model.setSubNode, iAnnotation});
  }
};

TEST_P(VisuUpdatePaths, FollowTheSwitches) {
  const PathCase& c = GetParam();
  Switches(c.set, c.view, c.feature);
  QORTPSTreeAnnotation* text = Model().Annotation("QORTPSText");
  Model().Place(text);
  // The count is sampled after the annotation is placed, so the comparison at the end sees only
  // references that the path query left behind.
  const long setRefs = Model().set->RefCount();
  // Starting from a non-null value proves that a failing call writes null itself; a pointer that
  // began as null would pass the check untouched.
  QORRawCollPV* paths = reinterpret_cast<QORRawCollPV*>(0x1);
  EXPECT_EQ(VisuUpdateOf(text)->GetAllPaths(&paths), c.result);
  if (c.paths == 0) {
    EXPECT_EQ(paths, nullptr);
  } else {
    ASSERT_NE(paths, nullptr);
    ASSERT_EQ(paths->Size(), c.paths);
    // The collection counts from 1. With both switches on, the view path is read at 1, next
    // becomes 2 and the set path is read there; with the set alone, its path is read at 1.
    int next = 1;
    if (c.view) {
      EXPECT_EQ(Identities(*static_cast<QORPathElement*>((*paths)[next++])), ViewPath(text));
    }
    if (c.set && next <= paths->Size()) {
      EXPECT_EQ(Identities(*static_cast<QORPathElement*>((*paths)[next])), SetPath(text));
    }
    // The list is deleted before the set's reference count is compared, so that what the paths
    // hold has been given back by then.
    QORETPSVisuUpdateAdapt::DeletePaths(paths);
  }
  EXPECT_EQ(Model().set->RefCount(), setRefs);
}

// The set switch alone is not enough: {true, false, false} fails, while adding the feature switch
// gives one path. With set and view both on, the feature switch changes nothing.
INSTANTIATE_TEST_SUITE_P(Switches, VisuUpdatePaths,
                         ::testing::Values(PathCase{false, true, false, S_OK, 1, true},     // the view's sub-node
                                           PathCase{true, false, true, S_OK, 1, false},     // the set's sub-node
                                           PathCase{true, true, false, S_OK, 2, true},      // both, view first
                                           PathCase{true, true, true, S_OK, 2, true},       //
                                           PathCase{true, false, false, E_FAIL, 0, false},  // the defaults: none
                                           PathCase{false, false, true, E_FAIL, 0, false},  // features give no path
                                           PathCase{false, false, false, E_FAIL, 0, false}));

TEST_F(VisuUpdateTest, TheDefaultsHoldWhenTheControllerCannotBeCreated) {
  // If the switches set next were read, the view path would come back with S_OK, as in the first
  // parameterized case; E_FAIL therefore shows the defaults at work.
  QORTPSEditorUIZEKInfraSettingCtrl::SetAvailable(false);
  Switches(false, true, false);  // not read
  QORTPSTreeAnnotation* text = Model().Annotation("QORTPSText");
  Model().Place(text);
  QORRawCollPV* paths = nullptr;
  EXPECT_EQ(VisuUpdateOf(text)->GetAllPaths(&paths), E_FAIL);
  EXPECT_EQ(paths, nullptr);
  // The defaults put the annotation under its set's sub-node.
  QORBaseUnknown_var father;
  // Having no path does not mean having no father: under the same defaults GetAllPaths fails and
  // GetGraphFather succeeds.
  EXPECT_EQ(VisuUpdateOf(text)->GetGraphFather(father.Out()), S_OK);
  EXPECT_TRUE(QORComCmp(father.get(), Model().setSubNode));
  // Availability is static state, so it is restored here; otherwise later tests in the process
  // would run on the defaults.
  QORTPSEditorUIZEKInfraSettingCtrl::SetAvailable(true);
}

TEST_F(VisuUpdateTest, AFailingCollectionDeletesThePathsBuiltBefore) {
  // The view path is built; the set keeps no sub-node for the annotation.
  Switches(true, true, false);
  // The view path is collected first, so the null sub-node makes the call fail only once there is
  // already a path to delete.
  QORTPSTreeAnnotation* text = Model().Annotation("QORTPSText");
  Model().Place(text);
  Model().set->SetSubNode(text, nullptr);
  const long viewRefs = Model().view->RefCount();
  QORRawCollPV* paths = reinterpret_cast<QORRawCollPV*>(0x1);
  EXPECT_EQ(VisuUpdateOf(text)->GetAllPaths(&paths), E_FAIL);
  EXPECT_EQ(paths, nullptr);
  // An unchanged count on the view shows that the abandoned view path left no reference behind.
  EXPECT_EQ(Model().view->RefCount(), viewRefs);
  // Without a view, the view path fails and the set path is not tried.
  Model().set->SetSubNode(text, Model().setSubNode);
  // The set's sub-node is back in place, so the missing view is the only reason left for a
  // failure.
  text->SetView(nullptr);
  EXPECT_EQ(VisuUpdateOf(text)->GetAllPaths(&paths), E_FAIL);
  EXPECT_EQ(paths, nullptr);
}

TEST_F(VisuUpdateTest, APathWithoutSetPathOrGraphFatherStopsAtTheSubNode) {
  Switches(false, true, false);
  QORTPSTreeAnnotation* text = Model().Annotation("QORTPSDimension");
  Model().Place(text);
  // Without its visu update the sub-node cannot name a father, and without path access the set
  // cannot supply the upper part of the path.
  Model().viewSubNode->Withdraw(QORTPSNodeRole::VisuUpdate);
  Model().set->Withdraw(QORTPSNodeRole::PathAccess);
  QORRawCollPV* paths = nullptr;
  ASSERT_EQ(VisuUpdateOf(text)->GetAllPaths(&paths), S_OK);
  ASSERT_NE(paths, nullptr);
  ASSERT_EQ(paths->Size(), 1);
  // The shortened path is still a success: two nodes instead of the six from the root.
  EXPECT_EQ(Identities(*static_cast<QORPathElement*>((*paths)[1])), Identities({Model().viewSubNode, text}));
  QORETPSVisuUpdateAdapt::DeletePaths(paths);
}

TEST_F(VisuUpdateTest, ANullListOutPointerFails) {
  // These switches normally give two paths, so the failure comes from the null pointer alone.
  Switches(true, true, true);
  QORTPSTreeAnnotation* text = Model().Annotation("QORTPSText");
  EXPECT_EQ(VisuUpdateOf(text)->GetAllPaths(nullptr), E_FAIL);
}

TEST_F(VisuUpdateTest, AnExposedModelObjectKeepsTheDefaultSwitches) {
  Switches(false, true, false);
  QORTPSTreeAnnotation* text = Model().Annotation("QORTPSText");
  Model().Place(text);
  // Null arguments still mark the annotation as exposed, only without supplemental geometry. The
  // view switch that would give one path is then ignored.
  text->SetExposedModel(nullptr, nullptr);
  QORRawCollPV* paths = reinterpret_cast<QORRawCollPV*>(0x1);
  EXPECT_EQ(VisuUpdateOf(text)->GetAllPaths(&paths), E_FAIL);
  EXPECT_EQ(paths, nullptr);
}

// The path access of annotations.
class PathAccess : public VisuUpdateTest {};

TEST_F(PathAccess, TheAnnotationUnderItsSupportPlane) {
  QORTPSTreeAnnotation* text = Model().Annotation("QORTPSText");
  QORTPSModelNode* plane = Model().Node("QORTestPlane", QORTPSNodeRole::SupportPlane);
  text->SetSupportPlane(plane);
  QORVar<QORIZEKDifPathAccess> access = QORQuery<QORIZEKDifPathAccess>(text);
  ASSERT_TRUE(access);
  QORPathElement* path = access->GetPathElement();
  ASSERT_NE(path, nullptr);
  EXPECT_EQ(Identities(*path), Identities({plane, text}));
  // The path comes with a reference that the caller has to release.
  path->Release();

  // Without a support plane: no path at all.
  text->SetSupportPlane(nullptr);
  EXPECT_EQ(access->GetPathElement(), nullptr);
  // Without drawing access: the annotation alone.
  text->Withdraw(QORTPSRole::ZEKDrawable);
  // The plane is still null here, so it is the withdrawn role that turns the missing path into a
  // path of one node.
  path = access->GetPathElement();
  ASSERT_NE(path, nullptr);
  EXPECT_EQ(Identities(*path), Identities({text}));
  path->Release();
}

TEST_F(PathAccess, TheSupportPlaneIsTheVisuFatherOfExposedObjectsWithoutSupplementalGeometry) {
  TreeModel& model = Model();
  QORTPSTreeAnnotation* text = model.Annotation("QORTPSText");
  model.Place(text);
  QORTPSModelNode* plane = model.Node("QORTestPlane", QORTPSNodeRole::SupportPlane);
  text->SetSupportPlane(plane);
  // Outside the exposed model: the default fathers (the set's sub-node).
  ASSERT_EQ(VisuUpdateOf(text)->CreateVisu(0, nullptr), S_OK);
  // The helper looks at the last creation request, so each CreateVisu is checked before the next
  // one is made.
  EXPECT_EQ(FathersOfLast(text, QORVisuUpdateRequest::Create), Identities({model.setSubNode}));
  // In the exposed model: its support plane.
  text->SetExposedModel(nullptr, nullptr);
  ASSERT_EQ(VisuUpdateOf(text)->CreateVisu(0, nullptr), S_OK);
  EXPECT_EQ(FathersOfLast(text, QORVisuUpdateRequest::Create), Identities({plane}));
  // With supplemental geometry: no support plane, and no default fathers either.
  QORTPSModelNode* supplemental = model.Node("QORTestGeometry", QORTPSNodeRole::SupplementalGeometry);
  // The plane set earlier is still on the annotation; the supplemental geometry alone keeps it
  // from being the father.
  text->SetExposedModel(supplemental, nullptr);
  ASSERT_EQ(VisuUpdateOf(text)->CreateVisu(0, nullptr), S_OK);
  EXPECT_TRUE(FathersOfLast(text, QORVisuUpdateRequest::Create).empty());
}

// The support plane put above a path: for the extension's own annotation,
// or for an object of the exposed model without supplemental geometry.
TEST_F(PathAccess, TheSupportPlaneIsAddedAboveAGivenPath) {
  TreeModel& model = Model();
  QORTPSTreeAnnotation* text = model.Annotation("QORTPSText");
  QORTPSModelNode* plane = model.Node("QORTestPlane", QORTPSNodeRole::SupportPlane);
  QORTPSTreeAnnotation* exposed = model.Annotation("QORTPSText");
  exposed->SetExposedModel(nullptr, nullptr);
  exposed->SetSupportPlane(plane);
  QORTPSTreeAnnotation* supplemented = model.Annotation("QORTPSText");
  supplemented->SetExposedModel(model.Node("QORTestGeometry", QORTPSNodeRole::SupplementalGeometry), nullptr);
  supplemented->SetSupportPlane(plane);
  QORVar<QORIZEKDifPathAccess> access = QORQuery<QORIZEKDifPathAccess>(text);
  // AddSupportPlaneToPath is called on the extension class itself, so the interface pointer is
  // cast down to it.
  auto* service = dynamic_cast<QOREPathAccessTPSXMdl*>(access.get());
  ASSERT_NE(service, nullptr);
  // None and Unreadable both leave the annotation without a plane and with drawing access;
  // NoDrawing also withdraws the access, which turns the failure into S_OK with nothing added.
  enum Plane { None, Readable, Unreadable, NoDrawing };
  struct Case {
    const char* name;
    Plane textPlane;
    QORBaseUnknown* object;
    HRESULT result;
    bool added;
  };
  const Case cases[] = {
      {"own annotation", Readable, nullptr, S_OK, true},
      {"own annotation, plane unreadable", Unreadable, nullptr, E_FAIL, false},
      {"own annotation without drawing access", NoDrawing, nullptr, S_OK, false},
      {"object outside the exposed model", Readable, text, E_FAIL, false},
      {"exposed object", None, exposed, S_OK, true},
      {"exposed object with supplemental geometry", None, supplemented, E_FAIL, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The role is given back for each row because the NoDrawing row withdraws it, and the rows
    // after it would otherwise inherit that.
    text->Give(QORTPSRole::ZEKDrawable);
    text->SetSupportPlane(c.textPlane == Readable ? plane : nullptr);
    if (c.textPlane == NoDrawing) text->Withdraw(QORTPSRole::ZEKDrawable);
    // A new path for each row keeps a plane added by one case out of the next.
    QORPathElement path(text);
    EXPECT_EQ(service->AddSupportPlaneToPath(&path, c.object), c.result);
    // The plane goes in front of the annotation, and a failing call leaves the path as it was. In
    // the "exposed object" row text has no plane, so the one added comes from the object passed
    // in.
    EXPECT_EQ(Identities(path), c.added ? Identities({plane, text}) : Identities({text}));
  }
  EXPECT_EQ(service->AddSupportPlaneToPath(nullptr, nullptr), E_INVALIDARG);
  EXPECT_EQ(service->AddSupportPlaneToPath(nullptr, exposed), E_INVALIDARG);
}

}  // namespace
