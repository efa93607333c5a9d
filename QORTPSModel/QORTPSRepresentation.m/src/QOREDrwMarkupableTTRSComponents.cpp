// QOREDrwMarkupableTTRS: the faces of the surface set coplanar with the
// support plane, and the frames of the surface set's components.
#include <new>

#include "QOR3DBagRep.h"
#include "QOR3DPointRep.h"
#include "QOREDrwMarkupableTTRS.h"
#include "QOREDrwMarkupableTTRSGeometry.h"
#include "QORITTRS.h"
#include "QORTPSModelToolBox.h"
#include "QORTTRSStructServices.h"

void QOREDrwMarkupableTTRS::NearestOnCoplanarFaces(const QORMathPoint& iPoint, QORMathPoint& ioPoint, double& ioBest) {
  (void)iPoint;
  (void)ioPoint;
  (void)ioBest;
}

HRESULT QOREDrwMarkupableTTRS::NearestComponentPlacement(const QORMathPoint& iPoint, bool iInverse,
                                                         QORMathTransformation** oPlacement) {
  (void)iPoint;
  (void)iInverse;
  if (oPlacement) *oPlacement = nullptr;
  return E_FAIL;
}

HRESULT QOREDrwMarkupableTTRS::ToComponentFrame(QORMathPoint* oPoint, QORBaseUnknown*, int, const QORMathPoint* iPoint,
                                                QORBaseUnknown*, int, int, void*) {
  if (!oPoint || !iPoint) return S_OK;
  *oPoint = *iPoint;
  QORMathTransformation* placement = nullptr;
  if (SUCCEEDED(NearestComponentPlacement(*iPoint, true, &placement)) && placement && !placement->IsIdentity()) {
    QORMathTransformation inverse;
    if (SUCCEEDED(placement->Inverse(inverse))) *oPoint = inverse * *iPoint;
  }
  delete placement;
  return S_OK;
}

HRESULT QOREDrwMarkupableTTRS::FromComponentFrame(QORMathPoint* oPoint, const QORMathPoint* iPoint, QORBaseUnknown*,
                                                  int, int, void*, void*) {
  if (!iPoint) return E_FAIL;
  QORMathPoint result = *iPoint;
  QORMathTransformation* placement = nullptr;
  HRESULT hr = S_OK;
  if (SUCCEEDED(NearestComponentPlacement(*iPoint, false, &placement)) && placement && !placement->IsIdentity()) {
    result = *placement * *iPoint;
  } else {
    hr = MarkupPoint(*iPoint, nullptr, result);
  }
  delete placement;
  if (oPoint) *oPoint = result;
  return hr;
}
