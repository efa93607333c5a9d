/*
 * Keeps a view frame as two corners and a matrix, stored as given: the corners are neither ordered
 * nor transformed here.
 */
#include "QORDbuViewFrameRep.h"

#include <new>

QOR_VISU_DEFINE_CLASS(QORDbuViewFrameRep, QOR2DRep)

QORDbuViewFrameRep* QORDbuViewFrameRep::CreateRep(int iMode) { return new (std::nothrow) QORDbuViewFrameRep(iMode); }

void QORDbuViewFrameRep::SetFrameSize(const QORMathPoint2Df& iLowCorner, const QORMathPoint2Df& iHighCorner,
                                      const QOR3x3Matrix& iMatrix) {
  low_ = iLowCorner;
  high_ = iHighCorner;
  matrix_ = iMatrix;
}
