// The table scenario of the host program: a table annotation of the sample
// model is asked for its drafting table and table model (answered by the
// module), its box corners and its row and column sizes, which the module
// measures on the table's current 3D representation, and a table operation
// that reaches the drawing component.
#include <cstdio>

#include "QORAssertion.h"
#include "QORI3DGeoVisu.h"
#include "QORIDrwTable.h"
#include "QORIDrwTableModel.h"
#include "QORTPSSampleModel.h"
#include "QORVisManager.h"
#include "Scenarios.h"

namespace {

void PrintSizes(const char* iName, HRESULT iResult, const QORRawColldouble& iSizes) {
  std::printf("%s: 0x%08X [", iName, static_cast<unsigned>(iResult));
  for (int position = 1; position <= iSizes.Size(); ++position)
    std::printf("%s%g", position > 1 ? ", " : "", iSizes[position]);
  std::printf("]\n");
}

}  // namespace

void RunTableScenario() {
  std::printf("== Table scenario\n");
  QORTPSSampleModel model;
  QORTPSAnnotation* table =
      model.AddAnnotation("QORTPSTable", QORDrwRole::AnnotationComponent | QORDrwRole::Table | QORDrwRole::TableModel);
  QORDrwComponent* component = QORTPSSampleModel::ComponentOf(table);
  QORIDrwTable_var drwTable = QORQuery<QORIDrwTable>(table);
  QORIDrwTableModel_var tableModel = QORQuery<QORIDrwTableModel>(table);
  if (!drwTable || !tableModel) {
    std::printf("the module's table extensions are missing\n");
    return;
  }
  QORI3DGeoVisu_var visu = QORQuery<QORI3DGeoVisu>(table);
  std::printf("table 3D visualization: %s, current representation: %s\n", visu ? "answered" : "not answered",
              visu && visu.get()->GetRep() ? "built" : "none");

  QORMathPoint2D corners[4];
  drwTable.get()->GetBoxCorners(corners[0], corners[1], corners[2], corners[3]);
  std::printf("box corners:");
  for (const QORMathPoint2D& corner : corners) std::printf(" (%g, %g)", corner.GetX(), corner.GetY());
  std::printf("\n");

  QORRawColldouble heights, widths;
  PrintSizes("row heights", tableModel.get()->GetRowHeights(&heights), heights);
  PrintSizes("column widths", tableModel.get()->GetColumnWidths(&widths), widths);
  const QORVisManager* manager = QORVisManager::GetVisManager();
  std::printf("viewpoints attached for the sizes: %zu, detached: %zu; reports: %zu\n",
              manager->GetAttachRequests().size(), manager->GetDetachRequests().size(), QORAssertionRecords().size());
  for (const QORAssertionRecord& record : QORAssertionRecords())
    std::printf("  report: \"%s\" \"%s\"\n", record.kind.c_str(), record.message.c_str());

  component->SetAnswer("Operation58", S_FALSE);
  const HRESULT result = drwTable.get()->Operation58(1, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  const int reached = component->Calls().Count("Operation58", "QORIDrwTable");
  const int cornersAsked = component->Calls().Count("GetBoxCorners");
  std::printf(
      "Operation58(1, 2, ...): 0x%08X, reached the component's table %d time(s); GetBoxCorners asked of it: %d\n",
      static_cast<unsigned>(result), reached, cornersAsked);
}
