// The visual properties of construction geometry, tree objects (sets, views,
// sub-nodes) and restricted areas: the geometry types each answers, the slide
// services first, the undo step of a sub-node's show state and the faces of a
// restricted area.
#include <gtest/gtest.h>

#include "QORETPSVisuUpdateAdapt.h"
#include "QORExtIModelEvents.h"
#include "QORExtIVisProperties.h"
#include "QORITTRSVersionningServices.h"
#include "QORIVisProperties.h"
#include "QORMmrTTRSObject.h"
#include "QOROmbUndoStack.h"
#include "QORRGEObject.h"
#include "QORUSMMonitor.h"
#include "QORZEKUndoRedoSubNodeMemento.h"
#include "VisuUpdateFixture.h"

namespace {

// Each test builds nodes in Model(), reads and writes them through the QORIVisProperties handle
// that Properties() fetches, then compares the results with what the call left behind: stored
// values, undo steps, recorded slide calls or events on faces. The undo stack, the slide monitor
// and the creation switch of the versioning service are reached by static or free functions and so
// are shared by the tests, which is why the fixture resets them. The derived fixtures add a
// sub-node in a container and a restricted area with three faces, and call this SetUp first
// because they build on Model().
class VisualPropertiesTree : public VisuUpdateTest {
 protected:
  void SetUp() override {
    VisuUpdateTest::SetUp();
    QOROmbUndoStack::Reset();
    QORTTRSVersionningServicesFailCreation(false);
  }
  // The slide monitor is reset here and not in SetUp, so a test that opens a session must end
  // through this method, or the next test would read slide values. The base fixture is torn down
  // last.
  void TearDown() override {
    QOROmbUndoStack::Reset();
    QORUSMMonitor::Reset();
    QORTTRSVersionningServicesFailCreation(false);
    VisuUpdateTest::TearDown();
  }
  // The handle is not checked for null, and the callers use it at once, so pass only objects that
  // answer QORIVisProperties.
  static QORIVisProperties_var Properties(QORBaseUnknown* iObject) { return QORQuery<QORIVisProperties>(iObject); }
  static QORVisPropertiesValues Show(int iShow) {
    QORVisPropertiesValues values;
    values.SetShowAttr(iShow);
    return values;
  }
  // Tells three outcomes apart: -2 when the read fails, -1 when it succeeds without setting a show
  // state, and otherwise the stored state, where 1 means hidden. A view whose values were reset
  // gives -2, for example.
  static int ShowOf(QORBaseUnknown* iObject) {
    QORVisPropertiesValues values;
    values.SetShowAttr(-1);
    if (FAILED(Properties(iObject)->GetPropertiesAtt(values, QORVPShow, 0, 0, 0))) return -2;
    return values.GetShowAttr();
  }
  // A null iStandard leaves the geometry without any set, which is a different case from a set
  // with a standard that the lookup does not single out.
  QORTPSModelNode* Geometry(int iKind, const char* iStandard) {
    QORTPSModelNode* geometry = Model().Node("TPSCGLine");
    geometry->SetGeometryType(iKind);
    if (iStandard) {
      QORTPSModelNode* set = Model().Node("QORTestSet");
      set->SetStandardName(iStandard);
      geometry->SetGeometrySet(set);
    }
    return geometry;
  }
};

TEST_F(VisualPropertiesTree, GeometryTypesOfConstructionGeometryByKindAndStandard) {
  struct Case {
    int kind;
    const char* standard;
    QORVisPropertyType property;
    HRESULT result;
    int geomType;
  };
  // For kind 31 the standard decides: property 0 gives 3 under ASME, but 1 under ISO, without a
  // set and under "asme", so the match is case-sensitive. ANSI shares the value 3 for property 3,
  // where ISO gives 2. In the E_FAIL rows the last number is only a filler and is not compared.
  const Case cases[] = {
      {31, "ASME", 0, S_OK, 3}, {31, "ANSI", 3, S_OK, 3},  {31, "ASME", 1, E_FAIL, 0}, {31, "asme", 0, S_OK, 1},
      {31, "ISO", 1, S_OK, 1},  {31, "ISO", 3, S_OK, 2},   {31, nullptr, 0, S_OK, 1},  {31, nullptr, 4, S_OK, 2},
      {1, "ISO", 2, S_OK, 4},   {5, "ISO", 2, E_FAIL, 0},  {12, "ISO", 3, E_FAIL, 0},  {12, "ISO", 7, S_OK, 0},
      {13, "ISO", 4, S_OK, 2},  {13, "ISO", 5, E_FAIL, 0}, {13, "ISO", 9, E_FAIL, 0},  {3, "ISO", 0, S_OK, 4},
      {8, "ISO", 0, S_OK, 3},   {40, "ISO", 4, S_OK, 3},   {51, "ISO", 3, S_OK, 3},    {23, "ISO", 0, S_OK, 1},
      {23, "ISO", 1, S_OK, 1},  {8, "ISO", 1, E_FAIL, 0},  {60, "ISO", 0, E_FAIL, 0},  {60, "ISO", 8, S_OK, 0},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(testing::Message() << row.kind << " " << (row.standard ? row.standard : "-") << " " << row.property);
    QORTPSModelNode* geometry = Geometry(row.kind, row.standard);
    int geomType = 0;
    // Starts at 9 so that the 0 expected after a success can only have been written by the call.
    unsigned subType = 9;
    QORPathElement path;
    EXPECT_EQ(Properties(geometry)->GetSubTypeFromPath(path, row.property, geomType, subType), row.result);
    if (row.result == S_OK) {
      EXPECT_EQ(geomType, row.geomType);
      EXPECT_EQ(subType, 0u);
    }
    // The set is asked only for kind 31.
    if (row.standard && row.kind != 31) {
      EXPECT_EQ(geometry->Calls().Count("GetSet"), 0);
    }
  }
  // Without QORIZEKGeometry nothing is answered.
  QORTPSModelNode* bare = Model().Node("TPSCGPoint");
  int geomType = 0;
  unsigned subType = 0;
  QORPathElement path;
  // Property 7 succeeds for kinds 12 and 60 in the table above, so this failure comes from the
  // node and not from the property.
  EXPECT_EQ(Properties(bare)->GetSubTypeFromPath(path, 7, geomType, subType), E_FAIL);
}

TEST_F(VisualPropertiesTree, DefinedGeometryTypesOfConstructionGeometry) {
  // 44 and 48 are the neighbours just outside the range 45 to 47, and -1 stands for a node that
  // gets no geometry kind at all.
  for (int kind : {45, 46, 47, 44, 48, -1}) {
    SCOPED_TRACE(kind);
    QORTPSModelNode* geometry = kind < 0 ? Model().Node("TPSCGPoint") : Geometry(kind, nullptr);
    const bool narrow = kind >= 45 && kind <= 47;
    for (int type = 0; type <= 5; ++type) {
      // The call gets a copy, so the loop counter stays intact whatever happens to the argument.
      int asked = type;
      // Type 4, for instance, is defined for kind 44 but not for kind 46, while type 5 is defined
      // for neither.
      const bool defined = narrow ? (type == 0 || type == 3) : type <= 4;
      EXPECT_EQ(Properties(geometry)->IsGeomTypeDefined(asked), defined ? S_OK : E_FAIL) << type;
    }
  }
}

TEST_F(VisualPropertiesTree, ResetKeepsTheValuesOfGeometryAndForgetsThoseOfAView) {
  QORTPSModelNode* geometry = Geometry(8, nullptr);
  QORTPSModelNode* view = Model().Node("QORTPSView");
  for (QORBaseUnknown* object : {static_cast<QORBaseUnknown*>(geometry), static_cast<QORBaseUnknown*>(view)})
    ASSERT_EQ(Properties(object)->SetPropertiesAtt(Show(1), QORVPShow, 0, 0, 0), S_OK);
  // The reset reports success although it changes nothing: the 1 written before is still read on
  // the next line.
  EXPECT_EQ(Properties(geometry)->ResetPropertiesAtt(QORVPShow, 0, 0, 0), S_OK);
  EXPECT_EQ(ShowOf(geometry), 1);
  // Only the effect counts here, so the result is not compared. The following read must fail,
  // giving -2, and not return some default state.
  Properties(view)->ResetPropertiesAtt(QORVPShow, 0, 0, 0);
  EXPECT_EQ(ShowOf(view), -2);
}

TEST_F(VisualPropertiesTree, TreeObjectsAnswerShowOnly) {
  QORTPSModelNode* set = Model().Node("QORTPSSet");
  QORPathElement path;
  // The loop goes one past both ends: -1 and 9 must fail. Contrary to what the test's name
  // suggests, six properties answer: 0, 3 and 4 with geometry type 3, and 6, 7 and 8 with type 0.
  for (QORVisPropertyType property = -1; property <= 9; ++property) {
    // 42 is neither of the two expected answers, so both 3 and 0 prove that the call wrote the
    // value.
    int geomType = 42;
    unsigned subType = 9;
    const HRESULT result = Properties(set)->GetSubTypeFromPath(path, property, geomType, subType);
    const bool line = property == 0 || property == 3 || property == 4;
    const bool global = property == 6 || property == 7 || property == 8;
    EXPECT_EQ(result, line || global ? S_OK : E_FAIL) << property;
    if (line) {
      EXPECT_EQ(geomType, 3) << property;
    }
    if (global) {
      EXPECT_EQ(geomType, 0) << property;
    }
  }
  for (int type = 0; type <= 4; ++type) {
    int asked = type;
    EXPECT_EQ(Properties(set)->IsGeomTypeDefined(asked), type == 0 || type == 3 ? S_OK : E_FAIL) << type;
  }
}

TEST_F(VisualPropertiesTree, OpenSlidesAnswerFirstAndRecordWrites) {
  QORTPSModelNode* view = Model().Node("QORTPSView");
  QORTPSModelNode* geometry = Geometry(8, nullptr);
  QORTPSModelNode* area = Model().Node("QORTPSRestrictedArea");
  QORTPSTreeAnnotation* text = Model().Annotation("QORTPSText");
  std::vector<QORBaseUnknown*> objects = {view, geometry, area, text};
  // These writes come before the session opens, so they stay out of the recorded calls. They give
  // each object its own show state 0, which makes a later 1 attributable to the slide alone.
  for (QORBaseUnknown* object : objects) ASSERT_EQ(Properties(object)->SetPropertiesAtt(Show(0), 7, 0, 0, 0), S_OK);
  QORUSMMonitor::SetAvailable(true);
  QORUSMMonitor::SetSlideValues(QORVPShow, 0, Show(1));
  EXPECT_EQ(ShowOf(view), 1);
  EXPECT_EQ(ShowOf(geometry), 1);
  EXPECT_EQ(ShowOf(area), 1);
  EXPECT_EQ(ShowOf(text), 0);  // the slide switch was not set at load
  // The annotation, objects[3], is left out because it does not take part in the slides here.
  for (QORBaseUnknown* object : {objects[0], objects[1], objects[2]})
    ASSERT_EQ(Properties(object)->SetPropertiesAtt(Show(1), 7, 0, 0, 0), S_OK);
  // Reads may be recorded in the same list, hence the test on write. Comparing the property and
  // the value 1 as well ties each counted call to the loop above, one for each of the three
  // objects.
  int writes = 0;
  for (const QORUSMMonitor::Call& call : QORUSMMonitor::Calls())
    if (call.write && call.propertyType == QORVPShow && call.values.GetShowAttr() == 1) ++writes;
  EXPECT_EQ(writes, 3);
}

// The undo stack is looked up by container, and the sub-node reaches its container only through a
// managed item: subNode_, then item_, then container_. A test that breaks one link of this chain
// gets no undo step.
class VisualPropertiesSubNode : public VisualPropertiesTree {
 protected:
  void SetUp() override {
    VisualPropertiesTree::SetUp();
    container_ = Model().Node("QORTestContainer");
    item_ = Model().Node("QORTestItem");
    item_->SetContainer(container_);
    subNode_ = Model().Node("QORTPSSubNode");
    subNode_->AddManagedItem(item_);
  }
  // The cast is unchecked and relies on QORExtIVisProperties being the adapter behind the
  // sub-node's interface. The handle fetched here ends with the call, so the reference is valid
  // only as long as the adapter lives on without it.
  const QORVisPropertiesStore& Store() {
    return static_cast<QORExtIVisProperties*>(Properties(subNode_).get())->Store();
  }
  // Null means either that there is no step at this index or that the step is of another class, so
  // one ASSERT_NE covers both. The index must not be negative.
  QORZEKUndoRedoSubNodeMemento* Step(int iIndex) {
    std::vector<QOROmbUndoRedoMemento*> steps = QOROmbUndoStack::Steps(container_);
    return iIndex < int(steps.size()) ? dynamic_cast<QORZEKUndoRedoSubNodeMemento*>(steps[iIndex]) : nullptr;
  }
  QORTPSModelNode* container_ = nullptr;
  QORTPSModelNode* item_ = nullptr;
  QORTPSModelNode* subNode_ = nullptr;
};

TEST_F(VisualPropertiesSubNode, HidingRecordsOneStepThatUndoAndRedoApply) {
  ASSERT_EQ(Properties(subNode_)->SetPropertiesAtt(Show(1), QORVPShow, 0, 0, 0), S_OK);
  ASSERT_EQ(QOROmbUndoStack::FactoryNames(container_), std::vector<std::string>{"QORZEKUndoRedoSubNodeMementoFactory"});
  ASSERT_NE(Step(0), nullptr);
  EXPECT_TRUE(Step(0)->IsHidden());

  ASSERT_EQ(QOROmbUndoStack::Undo(container_), S_OK);
  // Undo works by a further write on the sub-node's own store, which is why the last request there
  // can be inspected.
  const QORVisPropertiesStore::Request* last = Store().Last("SetPropertiesAtt");
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->propertyType, QORVPShow);
  EXPECT_EQ(last->geomType, 0);
  // No show state had been written before the hiding, yet undo leaves a readable 0 and not the
  // failed read -2: it writes the opposite state and does not remove the value.
  EXPECT_EQ(ShowOf(subNode_), 0);
  // Undoing records nothing: the step can be redone.
  EXPECT_EQ(QOROmbUndoStack::RedoCount(container_), 1);
  ASSERT_EQ(QOROmbUndoStack::Redo(container_), S_OK);
  EXPECT_EQ(ShowOf(subNode_), 1);
  EXPECT_EQ(QOROmbUndoStack::FactoryNames(container_).size(), 1u);
}

TEST_F(VisualPropertiesSubNode, AColourWriteRecordsAStepThatLeavesTheShowStateAlone) {
  // The values carry show state 0 beside the colour, so the test also proves that a colour write
  // does not pass that state on.
  QORVisPropertiesValues colour = Show(0);
  colour.SetColor(255, 0, 0);
  ASSERT_EQ(Properties(subNode_)->SetPropertiesAtt(colour, QORVPColor, 3, 0, 0), S_OK);
  ASSERT_NE(Step(0), nullptr);
  EXPECT_FALSE(Step(0)->IsHidden());
  // Taken after the colour write, which itself counts as a request, so that only a write made by
  // undo could change the number.
  const int writes = Store().Count("SetPropertiesAtt");
  ASSERT_EQ(QOROmbUndoStack::Undo(container_), S_OK);
  // The sub-node is not hidden by undoing a colour change.
  EXPECT_EQ(Store().Count("SetPropertiesAtt"), writes);
  EXPECT_EQ(ShowOf(subNode_), -2);
}

TEST_F(VisualPropertiesSubNode, NoStepWithoutItemsOrContainer) {
  // Given the sub-node role alone and no managed item, this node has no way to a container.
  QORTPSModelNode* empty = Model().Node("QORTPSSubNode", QORTPSNodeRole::SubNode);
  EXPECT_EQ(Properties(empty)->SetPropertiesAtt(Show(1), QORVPShow, 0, 0, 0), S_OK);
  item_->SetContainer(nullptr);
  EXPECT_EQ(Properties(subNode_)->SetPropertiesAtt(Show(1), QORVPShow, 0, 0, 0), S_OK);
  EXPECT_TRUE(QOROmbUndoStack::FactoryNames(container_).empty());
  // Only the undo step is dropped; the write itself still takes effect.
  EXPECT_EQ(ShowOf(subNode_), 1);
}

class VisualPropertiesArea : public VisualPropertiesTree {
 protected:
  void SetUp() override {
    VisualPropertiesTree::SetUp();
    ttrs_ = Model().Keep(new QORMmrTTRSObject());
    for (int index = 0; index < 3; ++index) {
      targets_[index] = Model().Keep(new QORExtIVisProperties());
      events_[index] = Model().Keep(new QORExtIModelEvents());
      QORRGEObject* element = Model().Keep(QORRGEObject::CreateOnSurface(nullptr));
      // The first argument is 1, 0 and -1 for the three faces. The tests expect writes on faces 0
      // and 2 but not on face 1, so only the answer 0 excludes a face, and -1 counts like 1.
      element->SetVisPropertiesServices(index == 0 ? 1 : index == 1 ? 0 : -1, targets_[index], events_[index]);
      ttrs_->AddComponent(element);
    }
    area_ = Model().Node("QORTPSRestrictedArea");
    area_->SetTTRS(ttrs_);
  }
  QORVisPropertiesValues Colour() {
    QORVisPropertiesValues values;
    values.SetColor(0, 128, 255);
    return values;
  }
  QORMmrTTRSObject* ttrs_ = nullptr;
  QORExtIVisProperties* targets_[3] = {};
  QORExtIModelEvents* events_[3] = {};
  QORTPSModelNode* area_ = nullptr;
};

TEST_F(VisualPropertiesArea, FromLevel19AWriteReachesTheConcernedFaces) {
  area_->SetVersioningLevels(1, 19);
  ASSERT_EQ(Properties(area_)->SetPropertiesAtt(Colour(), QORVPColor, 3, 0, 0), S_OK);
  QORVisPropertiesValues kept;
  // The area keeps the value itself as well; the faces receive it in addition.
  EXPECT_EQ(Properties(area_)->GetPropertiesAtt(kept, QORVPColor, 3, 0, 0), S_OK);
  EXPECT_EQ(kept, Colour());
  for (int index : {0, 2}) {
    SCOPED_TRACE(index);
    ASSERT_EQ(targets_[index]->Store().values.count({QORVPColor, 3}), 1u);
    EXPECT_EQ(targets_[index]->Store().Count("SetPropertiesAtt"), 1);
    ASSERT_EQ(events_[index]->Dispatched().size(), 1u);
    EXPECT_EQ(events_[index]->Dispatched()[0].kind, "QORModify");
    // The event must name the very object that dispatched it, so addresses are compared.
    EXPECT_EQ(events_[index]->Dispatched()[0].about, static_cast<const void*>(events_[index]));
  }
  EXPECT_EQ(targets_[1]->Store().Count("SetPropertiesAtt"), 0);
  EXPECT_TRUE(events_[1]->Dispatched().empty());
  int geomType = 1;
  EXPECT_EQ(Properties(area_)->IsGeomTypeDefined(geomType), S_OK);
}

TEST_F(VisualPropertiesArea, NoFacesOnGeometryTypeZeroBeforeLevel19OrWithoutVersioning) {
  struct Case {
    const char* name;
    int level;
    bool services;
    int geomType;
  };
  // Each row changes one condition of the write that does reach the faces (type 3, level 19,
  // service available), so a failing row points to its cause.
  const Case cases[] = {{"geometry type 0", 19, true, 0}, {"level 18", 18, true, 3}, {"no service", 19, false, 3}};
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // Every row needs a new area, because an area keeps the decision taken at its first write, as
    // the last test shows.
    QORTPSModelNode* area = Model().Node("QORTPSRestrictedArea");
    area->SetTTRS(ttrs_);
    area->SetVersioningLevels(1, row.level);
    // Creation fails only around the write and is allowed again right after it, so the checks
    // below and the next row start from the normal state.
    QORTTRSVersionningServicesFailCreation(!row.services);
    ASSERT_EQ(Properties(area)->SetPropertiesAtt(Colour(), QORVPColor, row.geomType, 0, 0), S_OK);
    QORTTRSVersionningServicesFailCreation(false);
    for (QORExtIVisProperties* target : targets_) EXPECT_EQ(target->Store().Count("SetPropertiesAtt"), 0);
    int mesh = 1;
    if (row.level == 18) {
      EXPECT_EQ(Properties(area)->IsGeomTypeDefined(mesh), E_FAIL);
    }
  }
}

TEST_F(VisualPropertiesArea, TheFlagIsKeptWhenTheLevelRisesAndTheResultIsTheAdapters) {
  area_->SetVersioningLevels(1, 18);
  // This first write at level 18 settles the decision for area_. The same write at level 19 then
  // still reaches no face, although a new area at that level would.
  ASSERT_EQ(Properties(area_)->SetPropertiesAtt(Colour(), QORVPColor, 3, 0, 0), S_OK);
  area_->SetVersioningLevels(1, 19);
  ASSERT_EQ(Properties(area_)->SetPropertiesAtt(Colour(), QORVPColor, 3, 0, 0), S_OK);
  EXPECT_EQ(targets_[0]->Store().Count("SetPropertiesAtt"), 0);
  // An area without QORIZEKRestrictedArea keeps its write.
  QORTPSModelNode* bare = Model().Node("QORTPSRestrictedArea");
  bare->SetVersioningLevels(1, 19);
  EXPECT_EQ(Properties(bare)->SetPropertiesAtt(Colour(), QORVPColor, 3, 0, 0), S_OK);
  QORVisPropertiesValues kept;
  EXPECT_EQ(Properties(bare)->GetPropertiesAtt(kept, QORVPColor, 3, 0, 0), S_OK);
}

}  // namespace
