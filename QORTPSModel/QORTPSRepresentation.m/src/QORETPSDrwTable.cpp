/*
 * Measures a table annotation's box on its 3D representation. GetBoxCorners only passes on the
 * annotation, so ComputeTableBoxCorners also serves callers that have no adapter.
 */
#include "QORETPSDrwTable.h"

#include "QORI3DGeoVisu.h"

QOR_DEFINE_CLASS(QORETPSDrwTable, QORCodeExtension, QORBaseUnknown::MetaObject(), QORUntracked, "QORTPSTable")
QOR_DEFINE_TIE(QORIDrwTable, QORETPSDrwTable, QORTieNew)

void QORETPSDrwTable::GetBoxCorners(QORMathPoint2D& oFirst, QORMathPoint2D& oSecond, QORMathPoint2D& oThird,
                                    QORMathPoint2D& oFourth) {
  ComputeTableBoxCorners(GetImpl(), oFirst, oSecond, oThird, oFourth);
}

void ComputeTableBoxCorners(QORBaseUnknown* iAnnotation, QORMathPoint2D& oFirst, QORMathPoint2D& oSecond,
                            QORMathPoint2D& oThird, QORMathPoint2D& oFourth) {
  float x1 = 0.0f, x2 = 0.0f, y1 = 0.0f, y2 = 0.0f;
  QORMathTransformation2D placement;
  QORI3DGeoVisu_var visu = QORQuery<QORI3DGeoVisu>(iAnnotation);
  QORRep* root = visu ? visu.get()->GiveRep() : nullptr;
  if (root) {
    ForEachPlacedTableRep(root, [&](QORDrwTable2DBagRep* iTable) {
      // A table representation whose reads fail gives nothing: its
      // rectangle is never combined with another one's placement.
      float xMin = 0.0f, xMax = 0.0f, yMin = 0.0f, yMax = 0.0f;
      QORMathTransformation2D transformation;
      if (SUCCEEDED(iTable->GetBoundingRect(xMin, xMax, yMin, yMax)) &&
          SUCCEEDED(iTable->ComputeTransfo(transformation))) {
        // Rectangle and placement are replaced together, and only after both reads succeed, so a
        // later table that fails leaves the earlier pair in force.
        x1 = xMin, x2 = xMax, y1 = yMin, y2 = yMax;
        placement = transformation;
      }
      return true;  // the last one wins
    });
  }
  // The placement is applied to each corner, so a rotated table gives rotated corners, not an
  // upright box. For x from 0 to 40, y from 0 to 10 and a shift by (5, 5), the corners are (5, 5),
  // (45, 5), (5, 15) and (45, 15).
  oFirst = placement * QORMathPoint2D(x1, y1);
  oSecond = placement * QORMathPoint2D(x2, y1);
  oThird = placement * QORMathPoint2D(x1, y2);
  oFourth = placement * QORMathPoint2D(x2, y2);
}
