/*
 * Represents a drawing table by its origin, row heights, column widths and placement matrix. The
 * rectangle is derived from the sizes each time it is needed, both for callers and for the
 * bounding box. Each of the four read methods first consults a result set through SetReadResult,
 * and a failing one is returned with the outputs untouched.
 */
#include "QORDrwTable2DBagRep.h"

#include <new>
#include <numeric>

QOR_VISU_DEFINE_CLASS(QORDrwTable2DBagRep, QOR2DBagRep)

QORDrwTable2DBagRep::QORDrwTable2DBagRep(float iOriginX, float iOriginY, const std::vector<float>& iRowHeights,
                                         const std::vector<float>& iColumnWidths)
    : originX_(iOriginX), originY_(iOriginY), rowHeights_(iRowHeights), columnWidths_(iColumnWidths) {}

QORDrwTable2DBagRep* QORDrwTable2DBagRep::CreateRep(float iOriginX, float iOriginY,
                                                    const std::vector<float>& iRowHeights,
                                                    const std::vector<float>& iColumnWidths, const float* iPlacement) {
  QORDrwTable2DBagRep* rep = new (std::nothrow) QORDrwTable2DBagRep(iOriginX, iOriginY, iRowHeights, iColumnWidths);
  if (!rep) return nullptr;
  rep->SetMatrix(iPlacement);
  // Runs last, once the sizes and the matrix are in place.
  rep->ComputeBoundingElement();
  return rep;
}

// The origin is the upper left corner and rows extend downwards: origin (10, 50), widths 20 and 30
// and heights 5 and 5 give x from 10 to 60 and y from 40 to 50. The placement matrix is not
// applied.
void QORDrwTable2DBagRep::Rect(float& oXMin, float& oXMax, float& oYMin, float& oYMax) const {
  oXMin = originX_;
  oXMax = originX_ + std::accumulate(columnWidths_.begin(), columnWidths_.end(), 0.0f);
  oYMin = originY_ - std::accumulate(rowHeights_.begin(), rowHeights_.end(), 0.0f);
  oYMax = originY_;
}

HRESULT QORDrwTable2DBagRep::GetBoundingRect(float& oXMin, float& oXMax, float& oYMin, float& oYMax) const {
  if (FAILED(ReadResult(Read::BoundingRect))) return ReadResult(Read::BoundingRect);
  Rect(oXMin, oXMax, oYMin, oYMax);
  return S_OK;
}

HRESULT QORDrwTable2DBagRep::ComputeTransfo(QORMathTransformation2D& oTransformation) const {
  if (FAILED(ReadResult(Read::Transfo))) return ReadResult(Read::Transfo);
  const float* matrix = GetMatrix();
  // The matrix is read as rows of three: elements 2 and 5, the last of the first two rows, are
  // passed at the end. Without a matrix a default transformation is returned.
  oTransformation = matrix ? QORMathTransformation2D(matrix[0], matrix[1], matrix[3], matrix[4], matrix[2], matrix[5])
                           : QORMathTransformation2D();
  return S_OK;
}

HRESULT QORDrwTable2DBagRep::Dimensions(std::vector<float>& iSizes, int& oCount, float*& oSizes) {
  oCount = static_cast<int>(iSizes.size());
  // Points into the rep's own vector, so the caller must not free it and writes through it change
  // the table. No sizes give a null pointer.
  oSizes = iSizes.empty() ? nullptr : iSizes.data();
  return S_OK;
}

HRESULT QORDrwTable2DBagRep::GetRowDimensionsFromVisu(int& oCount, float*& oHeights) {
  if (FAILED(ReadResult(Read::Rows))) return ReadResult(Read::Rows);
  return Dimensions(rowHeights_, oCount, oHeights);
}

HRESULT QORDrwTable2DBagRep::GetColumnDimensionsFromVisu(int& oCount, float*& oWidths) {
  if (FAILED(ReadResult(Read::Columns))) return ReadResult(Read::Columns);
  return Dimensions(columnWidths_, oCount, oWidths);
}

void QORDrwTable2DBagRep::SetReadResult(Read iRead, HRESULT iResult) { results_[static_cast<int>(iRead)] = iResult; }

void QORDrwTable2DBagRep::AddOwnGeometry(QOR2DBoundingBox& ioBox) const {
  QOR2DBagRep::AddOwnGeometry(ioBox);
  float xMin, xMax, yMin, yMax;
  Rect(xMin, xMax, yMin, yMax);
  // Two opposite corners are enough for a rectangle parallel to the axes.
  ioBox.AddPoint(xMin, yMin);
  ioBox.AddPoint(xMax, yMax);
}
