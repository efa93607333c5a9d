// The drafting table adapter of table annotations: QORIDrwTable. The 34
// annotation-component operations are those of the drafting-component base,
// except GetBoxCorners, which measures the table's 3D representation; the
// table's own operations go to the drawing component's QORIDrwTable (E_FAIL
// without it).
#pragma once

#include "QOREDrwComponent.h"
#include "QORExtensionMacros.h"
#include "QORIDrwTable.h"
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
