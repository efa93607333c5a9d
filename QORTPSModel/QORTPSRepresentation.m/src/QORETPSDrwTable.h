// The drafting table adapter of table annotations: QORIDrwTable. The 34
// annotation-component operations are those of the drafting-component base,
// except GetBoxCorners, which measures the table's 3D representation; the
// table's own operations go to the drawing component's QORIDrwTable (E_FAIL
// without it).
#pragma once

#include "QOR2DTo3DRep.h"
#include "QORDrwTable2DBagRep.h"
#include "QOREDrwComponent.h"
#include "QORExtensionMacros.h"
#include "QORIDrwTable.h"
#include "QORSysDynamicCast.h"
#include "QueryDrawingComponentInterface.h"

class QORETPSDrwTable : public QOREDrwComponent {
  QOR_DECLARE_CLASS(QORETPSDrwTable)
 public:
  using TableImplementation = QORDrawingComponentDelegation<QORIDrwTable, E_FAIL>;
  QOR_IMPLEMENTATION_FOR(QORETPSDrwTable, QORIDrwTable, TableImplementation)

  // ComputeTableBoxCorners on the annotation; the drawing component is not asked.
  void GetBoxCorners(QORMathPoint2D& oFirst, QORMathPoint2D& oSecond, QORMathPoint2D& oThird, QORMathPoint2D& oFourth);
};

// The corners of a table's box, read on the table annotation's current 3D
// representation (none is built): the rectangle of the last table
// representation held by a 2D-in-3D child of the root whose bounding
// rectangle and placement both read, taken through that placement, in the
// order (xmin, ymin), (xmax, ymin), (xmin, ymax), (xmax, ymax). Without one,
// four (0, 0).
void ComputeTableBoxCorners(QORBaseUnknown* iAnnotation, QORMathPoint2D& oFirst, QORMathPoint2D& oSecond,
                            QORMathPoint2D& oThird, QORMathPoint2D& oFourth);

// Visits, in walk order, the table representations that the 2D-in-3D
// children of a table's 3D representation hold directly (nothing deeper is
// searched), until iVisit answers false.
template <class Visit>
void ForEachPlacedTableRep(QORRep* iRoot, Visit iVisit) {
  for (int index = 0; index < iRoot->GetChildCount(); ++index) {
    QORRep* child = iRoot->GetChild(index);
    if (!child->IsAKindOf("QOR2DTo3DRep")) continue;
    for (int inner = 0; inner < child->GetChildCount(); ++inner)
      if (auto* table = QORSysDynamicCast<QORDrwTable2DBagRep>(child->GetChild(inner)))
        if (!iVisit(table)) return;
  }
}
