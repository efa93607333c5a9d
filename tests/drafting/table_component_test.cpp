// The drawing-component stand-in as a drafting table: the table and table
// model interfaces answered by role, their calls recorded.
#include <gtest/gtest.h>

#include "QORDrwComponent.h"
#include "QORIDrwTable.h"
#include "QORIDrwTableModel.h"

TEST(TableComponent, TableInterfacesAreAnsweredByRoleAndRecordTheirCalls) {
  QORDrwComponent* component = new QORDrwComponent(QORDrwRole::Table);
  EXPECT_TRUE(QORQuery<QORIDrwTable>(component));
  // The table role does not bring the model role with it; each is given separately.
  EXPECT_FALSE(QORQuery<QORIDrwTableModel>(component));
  EXPECT_FALSE(QORQuery<QORIDrwAnnotationComponent>(component));
  component->Give(QORDrwRole::TableModel);
  // S_FALSE differs from the S_OK that unanswered operations return, so seeing it proves the set
  // answer was used.
  component->SetAnswer("QORIDrwTableModel::GetColumnWidth", S_FALSE);
  QORIDrwTableModel_var model = QORQuery<QORIDrwTableModel>(component);
  ASSERT_TRUE(model);
  double width = 0.0;
  EXPECT_EQ(model->GetColumnWidth(2, &width), S_FALSE);
  EXPECT_EQ(QORQuery<QORIDrwTable>(component)->Operation57(1, 2), S_OK);
  // Interface queries are not recorded, which leaves just the two operations, in call order.
  ASSERT_EQ(component->Calls().All().size(), 2u);
  EXPECT_EQ(component->Calls().All()[0].operation, "GetColumnWidth");
  // Arguments are recorded as text: the column number 2 becomes "2".
  EXPECT_EQ(component->Calls().All()[0].arguments[0], "2");
  EXPECT_EQ(component->Calls().All()[1].interfaceName, "QORIDrwTable");
  model = nullptr;
  component->Release();
}
