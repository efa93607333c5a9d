#include "QORDibCoordConverter.h"

#include "QORIDibPosition2D.h"
#include "QORIDibPosition3D.h"

HRESULT QORDibCoordConverter::TopToLeaf(const QORMathPoint2D& iPoint, QORMathPoint2D& oPoint) const {
  if (path_.GetSize() == 0) return E_FAIL;
  double x = iPoint.GetX(), y = iPoint.GetY();
  for (int index = 0; index < path_.GetSize(); ++index) {
    QORIDibPosition2D_var position = QORQuery<QORIDibPosition2D>(path_[index]);
    if (!position) continue;
    double scale = 1.0;
    QORMathPoint2D origin;
    if (FAILED(position->GetScale(&scale)) || FAILED(position->GetOrigin(origin)) || scale == 0.0) return E_FAIL;
    x = (x - origin.GetX()) / scale;
    y = (y - origin.GetY()) / scale;
  }
  oPoint = QORMathPoint2D(x, y);
  return S_OK;
}

HRESULT QORDibCoordConverter::LeafToSpace(const QORMathPoint2D& iPoint, QORMathPoint& oPoint) const {
  QORIDibPosition3D_var position = QORQuery<QORIDibPosition3D>(path_.GetLeaf());
  if (!position) return E_FAIL;
  QORMathPlane plane;
  if (FAILED(position->GetPlane(plane))) return E_FAIL;
  oPoint = plane.EvalPoint(iPoint.GetX(), iPoint.GetY());
  return S_OK;
}
