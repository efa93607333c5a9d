// The drafting table model adapter: row and column sizes read from the table
// representation inside the table's 3D representation, with the annotation
// attached to a temporary viewpoint for the search, and the other operations
// forwarded to the drawing component.
#include "QORAssertion.h"
#include "QORIDrwTableModel.h"
#include "TableCases.h"
#include "TableScene.h"

namespace {

// Text expected in the file field of an assertion record. The doubled backslashes are escapes, so
// the string compared has single ones, and it ends without a file extension.
const char* const kSourceFile = "QORTPSModel\\QORTPSRepresentation.m\\src\\QORETPSDrwTableModel";

// Each test builds a table annotation with the TableTest helpers, asks it for QORIDrwTableModel
// and checks results, assertion records and the visualization manager's attach and detach
// requests. A test that needs to make a read fail or to count references does so on r1_, which
// Model3Columns sets, so that call has to come first.
class DrwTableModel : public TableTest {
 protected:
  // A table whose scene holds, in 2D-in-3D children of the root, R1 (rows
  // 4.5, 6, 6; columns 12.5, 30, 7.25), then R2 (one row, one column).
  QORIDrwTableModel_var Model3Columns(unsigned iComponentRoles = 0) {
    table_ = Table(iComponentRoles);
    QOR3DBagRep* root = Scene(table_);
    // These sizes are exact in float as well as in double, so the tests can compare the values
    // read back with plain equality and no tolerance.
    r1_ = TableRep(0, 0, {4.5f, 6, 6}, {12.5f, 30, 7.25f});
    AddPlaced(root, r1_);
    // A decoy: a size of 99 in any result would mean that the search had gone past R1 to the
    // second table representation.
    AddPlaced(root, TableRep(0, 0, {99}, {99}));
    return Ask<QORIDrwTableModel>(table_);
  }
  static QORVisManager& Manager() { return *QORVisManager::GetVisManager(); }
  static std::vector<double> Values(const QORRawColldouble& iList) { return {iList.begin(), iList.end()}; }
  // The ASSERT on the count protects records[0] from an empty list, but it returns only from this
  // helper: the calling test goes on with its remaining checks.
  static void ExpectOneAssertion(const char* iKind, const char* iMessage) {
    const std::vector<QORAssertionRecord> records = QORAssertionRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].kind, iKind);
    EXPECT_EQ(records[0].message, iMessage);
    EXPECT_EQ(records[0].file, kSourceFile);
  }

  QORTPSAnnotation* table_ = nullptr;
  QORDrwTable2DBagRep* r1_ = nullptr;
};

}  // namespace

TEST_F(DrwTableModel, SizesComeFromTheFirstTableRepresentation) {
  QORIDrwTableModel_var model = Model3Columns();
  ASSERT_TRUE(model);
  // Taken once the scene is built, so that the comparison at the end shows that four size calls
  // leave no reference behind on R1.
  const long references = r1_->GetReferenceCount();
  QORRawColldouble widths, heights;
  EXPECT_EQ(model->GetColumnWidths(&widths), S_OK);
  EXPECT_EQ(Values(widths), (std::vector<double>{12.5, 30.0, 7.25}));
  // The list counts from 1, so widths[1] is the first column, 12.5. The vector made by Values
  // counts from 0.
  EXPECT_EQ(widths[1], 12.5);
  EXPECT_EQ(model->GetRowHeights(&heights), S_OK);
  EXPECT_EQ(Values(heights), (std::vector<double>{4.5, 6.0, 6.0}));

  // No size in the scene is negative, so -1 left in a variable means that the call never wrote to
  // it.
  double width = -1.0, height = -1.0;
  // Single sizes are also asked for by an index from 1: column 3 is the last of 12.5, 30, 7.25.
  EXPECT_EQ(model->GetColumnWidth(3, &width), S_OK);
  EXPECT_EQ(width, 7.25);
  EXPECT_EQ(model->GetRowHeight(2, &height), S_OK);
  EXPECT_EQ(height, 6.0);
  EXPECT_EQ(r1_->GetReferenceCount(), references);
  EXPECT_TRUE(QORAssertionRecords().empty());
}

TEST_F(DrwTableModel, AListIsResizedToTheCount) {
  QORIDrwTableModel_var model = Model3Columns();
  QORRawColldouble widths;
  // Ten entries against three columns: the old values must be overwritten and the seven surplus
  // entries must go, not just the first three replaced.
  for (int value = 0; value < 10; ++value) widths.Append(value);
  EXPECT_EQ(model->GetColumnWidths(&widths), S_OK);
  EXPECT_EQ(Values(widths), (std::vector<double>{12.5, 30.0, 7.25}));
}

TEST_F(DrwTableModel, AnIndexOutsideTheTableSucceedsWithTheValueUntouched) {
  QORIDrwTableModel_var model = Model3Columns();
  // Valid indices here are 1 to 3, so 0 and 4 are the nearest ones outside. As the result is S_OK
  // all the same, a caller can notice a bad index only by presetting the value.
  for (int index : {0, 4, -1}) {
    SCOPED_TRACE(index);
    double width = -1.0, height = -1.0;
    EXPECT_EQ(model->GetColumnWidth(index, &width), S_OK);
    EXPECT_EQ(model->GetRowHeight(index, &height), S_OK);
    EXPECT_EQ(width, -1.0);
    EXPECT_EQ(height, -1.0);
  }
}

TEST_F(DrwTableModel, EachSizeCallAttachesTheAnnotationToAViewpointOnceAndDetachesIt) {
  QORIDrwTableModel_var model = Model3Columns();
  QORRawColldouble widths;
  double height = 0.0;
  // One list call and one single-value call, so both kinds are covered. Their results are left
  // aside, as only the requests they make on the manager count here.
  model->GetColumnWidths(&widths);
  model->GetRowHeight(1, &height);
  const auto& attaches = Manager().GetAttachRequests();
  const auto& detaches = Manager().GetDetachRequests();
  ASSERT_EQ(attaches.size(), 2u);
  ASSERT_EQ(detaches.size(), 2u);
  for (std::size_t call = 0; call < 2; ++call) {
    SCOPED_TRACE(call);
    const QORVisManager::Attachment& attach = attaches[call];
    // Compares the identity of the two objects instead of their pointer values, which may differ
    // between interfaces of one COM object.
    EXPECT_TRUE(QORComCmp(attach.leaf.get(), table_));
    EXPECT_EQ(attach.interfaces, std::vector<QORIID>{IID_QORI3DGeoVisu});
    EXPECT_FALSE(attach.withCommand);
    // The options are a raw array, copied into a vector so that all five can be compared with
    // zeros at once.
    EXPECT_EQ(std::vector<int>(attach.options, attach.options + 5), std::vector<int>(5, 0));
    // The viewpoint detached must be the very one attached by the same call; equal numbers of
    // requests alone would not show that.
    EXPECT_EQ(detaches[call].viewpoint, attach.viewpoint);
    EXPECT_EQ(detaches[call].option, 0);
  }
  EXPECT_EQ(Manager().GetAttachedCount(), 0);
}

TEST_F(DrwTableModel, AFailedReadGivesItsCodeAndLeavesTheOutputs) {
  QORIDrwTableModel_var model = Model3Columns();
  // Only the column read is made to fail. The representation is still found, so the code expected
  // below is the one set here and not the E_FAIL of a failed search.
  r1_->SetReadResult(QORDrwTable2DBagRep::Read::Columns, E_OUTOFMEMORY);
  QORRawColldouble widths;
  // With one entry already in the list, a list left alone can be told from one that was emptied or
  // resized before the read failed.
  widths.Append(1.0);
  double width = -1.0;
  EXPECT_EQ(model->GetColumnWidths(&widths), E_OUTOFMEMORY);
  EXPECT_EQ(model->GetColumnWidth(1, &width), E_OUTOFMEMORY);
  EXPECT_EQ(Values(widths), std::vector<double>{1.0});
  EXPECT_EQ(width, -1.0);
  // The rows still read.
  QORRawColldouble heights;
  EXPECT_EQ(model->GetRowHeights(&heights), S_OK);
  EXPECT_EQ(heights.Size(), 3);
}

TEST_F(DrwTableModel, ATableWithoutColumnsSucceedsWithTheListUntouched) {
  QORTPSAnnotation* table = Table();
  // One row and no column. The representation is found and its read succeeds, but a count of zero
  // leaves the list as it was: the 2.0 put in below stays, so a caller can't take the list's size
  // for the column count.
  AddPlaced(Scene(table), TableRep(0, 0, {1}, {}));
  QORIDrwTableModel_var model = Ask<QORIDrwTableModel>(table);
  QORRawColldouble widths;
  widths.Append(2.0);
  EXPECT_EQ(model->GetColumnWidths(&widths), S_OK);
  EXPECT_EQ(Values(widths), std::vector<double>{2.0});
}

TEST_F(DrwTableModel, ARefusedAttachmentIsReportedAndNothingIsDetached) {
  QORIDrwTableModel_var model = Model3Columns();
  // Switched on after the model is obtained, so that the refusal meets the size call itself. With
  // no attachment made there is nothing to undo, hence no detach request.
  Manager().SetAttachFails(true);
  QORRawColldouble widths;
  EXPECT_EQ(model->GetColumnWidths(&widths), E_FAIL);
  EXPECT_EQ(widths.Size(), 0);
  ExpectOneAssertion("", "unable to attach viewpoint.");
  EXPECT_TRUE(Manager().GetDetachRequests().empty());
}

TEST_F(DrwTableModel, WithoutCurrentRepresentationTheViewpointIsDetachedAndTheCallFails) {
  // No Scene call follows, so this annotation has no current representation, which is what the
  // call has to cope with.
  QORTPSAnnotation* table = Table();
  QORIDrwTableModel_var model = Ask<QORIDrwTableModel>(table);
  double width = -1.0;
  EXPECT_EQ(model->GetColumnWidth(1, &width), E_FAIL);
  EXPECT_EQ(width, -1.0);
  ExpectOneAssertion(QORAssertKindPointer, QORAssertKindNullHandler);
  // The attachment came before the failure, so the failing path has to detach too; otherwise the
  // viewpoint would stay attached after the call.
  EXPECT_EQ(Manager().GetDetachRequests().size(), 1u);
  EXPECT_EQ(Manager().GetAttachedCount(), 0);
  // A size query must not cause a representation to be built just to have something to search.
  EXPECT_EQ(Builds(table), 0);
}

TEST_F(DrwTableModel, NoTableRepresentationFailsInSilence) {
  QORTPSAnnotation* table = Table();
  QOR3DBagRep* root = Scene(table);
  // Directly under the root, not placed in 3D: not searched.
  root->AddChild(TableRep(0, 0, {1}, {1}));
  QORRawColldouble heights;
  // The same E_FAIL as without a current representation, but with no assertion: a scene that
  // merely holds no reachable table is not reported. The viewpoint is detached here as well.
  EXPECT_EQ(Ask<QORIDrwTableModel>(table)->GetRowHeights(&heights), E_FAIL);
  EXPECT_TRUE(QORAssertionRecords().empty());
  EXPECT_EQ(Manager().GetDetachRequests().size(), 1u);
}

TEST_F(DrwTableModel, AFailedDetachmentIsReportedAndTheSizesAreReadAllTheSame) {
  QORIDrwTableModel_var model = Model3Columns();
  const long references = r1_->GetReferenceCount();
  // The failure to detach adds one assertion but doesn't replace the result: column 2 still gives
  // 30, and the reference count checked at the end shows that R1 is released on this path too.
  Manager().SetDetachFails(true);
  double width = -1.0;
  EXPECT_EQ(model->GetColumnWidth(2, &width), S_OK);
  EXPECT_EQ(width, 30.0);
  ExpectOneAssertion("", "Unable to detach the viewpoint.");
  EXPECT_EQ(r1_->GetReferenceCount(), references);
}

TEST_F(DrwTableModel, WithoutVisualizationManagerTheSearchIsReportedAndFails) {
  QORIDrwTableModel_var model = Model3Columns();
  // The manager is withdrawn only after the scene and the adapter exist, so the failure comes from
  // the size call and not from the set-up.
  QORVisManager::SetAvailable(false);
  QORRawColldouble heights;
  EXPECT_EQ(model->GetRowHeights(&heights), E_FAIL);
  ExpectOneAssertion(QORAssertKindPointer, "");
}

TEST_F(DrwTableModel, OtherOperationsReachTheComponentsTableModel) {
  QORIDrwTableModel_var model = Model3Columns(QORDrwRole::TableModel);
  QORDrwComponent* component = QORTPSSampleModel::ComponentOf(table_);
  ExpectEachReachesTheComponent(model.get(), component, "QORIDrwTableModel", TableModelForwardedCases());
  // The size operations never ask the component.
  component->ClearCalls();
  // The record was cleared just before, so an empty one afterwards speaks for this call alone,
  // even though the component does offer a table model here.
  QORRawColldouble widths;
  model->GetColumnWidths(&widths);
  EXPECT_TRUE(component->Calls().All().empty());
}

TEST_F(DrwTableModel, WithoutTheComponentsTableModelForwardedOperationsFail) {
  // The component has the table role but not the table model role, so forwarding has to fail on
  // the missing interface although a component is there.
  QORIDrwTableModel_var model = Model3Columns(QORDrwRole::Table);
  for (const auto& testCase : TableModelForwardedCases()) {
    SCOPED_TRACE(testCase.operation);
    // An operation without a result has no way to report the failure, so its case gives S_OK. Only
    // the operations that return a result can show E_FAIL.
    EXPECT_EQ(testCase.call(model.get()), testCase.returnsResult ? E_FAIL : S_OK);
  }
  EXPECT_TRUE(QORAssertionRecords().empty());
}
