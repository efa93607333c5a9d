// The drafting table adapter: the table's box corners measured on its 3D
// representation, the annotation-component operations of the drafting base
// and the table operations forwarded to the drawing component.
#include "QORAssertion.h"
#include "QORIDrwTable.h"
#include "TableCases.h"
#include "TableScene.h"

namespace {

// (x, y) -> (100 - y, x)
const float kTurn[6] = {0, -1, 100, 1, 0, 0};

// BuildScene mixes table representations that count, those placed directly in a 2D-in-3D child of
// the root, with others that must be ignored. Each sits at coordinates of its own, so the corners
// returned tell which one was measured.
class DrwTable : public TableTest {
 protected:
  // The root's children: a 2D-in-3D holding R1, a plain bag holding R2, a
  // 2D-in-3D holding a bag holding R3 and, with iWithLast, a 2D-in-3D
  // holding R4 (x from 10 to 30, y from 5 to 20, turned by kTurn).
  void BuildScene(QORTPSAnnotation* iTable, bool iWithLast) {
    QOR3DBagRep* root = Scene(iTable);
    // R1 starts at (0, 0) and its rows go down: the widths add up to 49.75 and the heights to
    // 16.5, so it covers x from 0 to 49.75 and y from -16.5 to 0.
    r1_ = TableRep(0, 0, {4.5f, 6, 6}, {12.5f, 30, 7.25f});
    AddPlaced(root, r1_);
    QOR3DBagRep* plain = QOR3DBagRep::CreateRep();
    root->AddChild(plain);
    // R2 and R3 start at -50 and -60, so measuring either of them by mistake would give corners
    // that no test expects.
    plain->AddChild(TableRep(-50, -50, {1}, {1}));
    QOR2DBagRep* bag = QOR2DBagRep::CreateRep();
    bag->AddChild(TableRep(-60, -60, {2}, {2}));
    AddPlaced(root, bag);
    if (iWithLast) {
      // From the start (10, 20), columns of 12 and 8 reach x = 30 and rows of 5 and 10 go down to
      // y = 5.
      r4_ = TableRep(10, 20, {5, 10}, {12, 8}, kTurn);
      AddPlaced(root, r4_);
    }
  }
  static std::vector<QORMathPoint2D> Corners(QORIDrwAnnotationComponent* iTable) {
    // Preset to (-1, -1), so that corners set to the origin can be told from corners never
    // written.
    std::vector<QORMathPoint2D> corners(4, QORMathPoint2D(-1, -1));
    iTable->GetBoxCorners(corners[0], corners[1], corners[2], corners[3]);
    return corners;
  }
  QORDrwTable2DBagRep* r1_ = nullptr;
  QORDrwTable2DBagRep* r4_ = nullptr;
};

using Points = std::vector<QORMathPoint2D>;

}  // namespace

TEST_F(DrwTable, CornersAreThoseOfTheLastTableRepresentationPlacedIn3D) {
  QORTPSAnnotation* table = Table(QORDrwRole::AnnotationComponent | QORDrwRole::Table);
  QORDrwComponent* component = QORTPSSampleModel::ComponentOf(table);
  // Corners the component would give if it were asked. None of them equals a measured one, so a
  // forwarded call would show in the result as well as in the call count.
  component->SetBoxCorners({1, 1}, {2, 2}, {3, 3}, {4, 4});
  BuildScene(table, true);
  QORIDrwTable_var drw = Ask<QORIDrwTable>(table);
  ASSERT_TRUE(drw);
  // The order is low x and low y, high x and low y, low x and high y, high x and high y, taken
  // before the turn. kTurn then makes (10, 5) into (95, 10), (30, 5) into (95, 30), (10, 20) into
  // (80, 10) and (30, 20) into (80, 30).
  EXPECT_EQ(Corners(drw.get()), (Points{{95, 10}, {95, 30}, {80, 10}, {80, 30}}));
  EXPECT_EQ(component->Calls().Count("GetBoxCorners"), 0);
}

TEST_F(DrwTable, WithoutTheLastOneTheFirstIsMeasuredAndTheNestedOnesNeverCount) {
  QORTPSAnnotation* table = Table();
  BuildScene(table, false);
  QORIDrwTable_var drw = Ask<QORIDrwTable>(table);
  EXPECT_EQ(Corners(drw.get()), (Points{{0, -16.5}, {49.75, -16.5}, {0, 0}, {49.75, 0}}));
}

TEST_F(DrwTable, ATableRepresentationWhoseReadFailsIsPassedOver) {
  // Either read is enough to rule R4 out: the search falls back to R1 and its corners, not to the
  // origin. Each round has a new table, and BuildScene points r4_ at the new representation.
  for (auto read : {QORDrwTable2DBagRep::Read::BoundingRect, QORDrwTable2DBagRep::Read::Transfo}) {
    QORTPSAnnotation* table = Table();
    BuildScene(table, true);
    r4_->SetReadResult(read, E_FAIL);
    QORIDrwTable_var drw = Ask<QORIDrwTable>(table);
    EXPECT_EQ(Corners(drw.get()), (Points{{0, -16.5}, {49.75, -16.5}, {0, 0}, {49.75, 0}}));
  }
}

TEST_F(DrwTable, WithoutCurrentRepresentationTheCornersAreTheOriginAndNothingIsBuilt) {
  QORTPSAnnotation* table = Table(QORDrwRole::AnnotationComponent | QORDrwRole::Table);
  QORIDrwTable_var drw = Ask<QORIDrwTable>(table);
  // The corners are written even though there is nothing to measure: the -1 presets become 0. The
  // component is not asked instead, although it has the annotation-component role.
  EXPECT_EQ(Corners(drw.get()), (Points(4, QORMathPoint2D(0, 0))));
  EXPECT_EQ(Builds(table), 0);
  // A scene without any 2D-in-3D child: the same.
  Scene(table)->AddChild(QOR3DBagRep::CreateRep());
  EXPECT_EQ(Corners(drw.get()), (Points(4, QORMathPoint2D(0, 0))));
}

TEST_F(DrwTable, TableOperationsReachTheComponentsTableWithTheirArguments) {
  QORTPSAnnotation* table = Table(QORDrwRole::Table);
  QORDrwComponent* component = QORTPSSampleModel::ComponentOf(table);
  QORIDrwTable_var drw = Ask<QORIDrwTable>(table);
  ExpectEachReachesTheComponent(drw.get(), component, "QORIDrwTable", TableOwnCases());
  // The annotation-component operations ask for QORIDrwAnnotationComponent,
  // which this component lacks.
  component->ClearCalls();
  // Two different refusals: Operation18 fails because the interface it asks for is missing, while
  // Operation29 answers E_NOTIMPL. Neither leaves a call on the component, although its table
  // interface is there.
  EXPECT_EQ(drw->Operation18(P1), E_FAIL);
  EXPECT_EQ(drw->Operation29(), E_NOTIMPL);
  EXPECT_TRUE(component->Calls().All().empty());
}

TEST_F(DrwTable, WithoutTheComponentsTableEveryTableOperationFails) {
  // Having no role at all and having only the annotation-component role must end alike: that
  // interface is no substitute for the table one.
  for (unsigned roles : {0u, unsigned(QORDrwRole::AnnotationComponent)}) {
    SCOPED_TRACE(roles);
    QORIDrwTable_var drw = Ask<QORIDrwTable>(Table(roles));
    for (const auto& testCase : TableOwnCases()) {
      SCOPED_TRACE(testCase.operation);
      EXPECT_EQ(testCase.call(drw.get()), E_FAIL);
    }
  }
  EXPECT_TRUE(QORAssertionRecords().empty());
}

TEST_F(DrwTable, AnnotationComponentOperationsGoToTheDraftingBase) {
  QORTPSAnnotation* table = Table(QORDrwRole::AnnotationComponent | QORDrwRole::Table);
  QORDrwComponent* component = QORTPSSampleModel::ComponentOf(table);
  // S_FALSE differs from the plain S_OK, so getting it back shows that the component's own result
  // is passed on and not replaced by a general success.
  component->SetAnswer("QORIDrwAnnotationComponent::Operation48", S_FALSE);
  QORIDrwTable_var drw = Ask<QORIDrwTable>(table);
  EXPECT_EQ(drw->Operation48(3), S_FALSE);
  EXPECT_EQ(drw->SetAngle(30.0), S_OK);
  EXPECT_EQ(component->Angle(), 30.0);
  // Stops the test if no such call was recorded, as the next line goes through the pointer.
  ASSERT_NE(component->Calls().Last("Operation48"), nullptr);
  EXPECT_EQ(component->Calls().Last("Operation48")->interfaceName, "QORIDrwAnnotationComponent");
}
