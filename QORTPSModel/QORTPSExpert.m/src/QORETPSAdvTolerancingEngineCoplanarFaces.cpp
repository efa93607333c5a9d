// The coplanar-faces test of feature type 48: a composite planar surface set
// whose components are faces lying in one plane with one orientation.
#include <cmath>

#include "QORETPSAdvTolerancingEngine.h"
#include "QORFace.h"
#include "QORIRGE.h"
#include "QORIRGETopology.h"
#include "QORITTRS.h"
#include "QORMathConstants.h"
#include "QORMathLine.h"
#include "QORTTRSGeometryServices.h"

namespace {
// The point and the oriented normal of a component's face. False when the
// component is not a simple surface set whose first element has a face.
bool FacePointAndNormal(QORBaseUnknown* iComponent, QORMathPoint& oPoint, QORMathVector& oNormal) {
  QORITTRS_var component = QORITTRS_var::FromQuery(iComponent);
  if (!component) return false;
  int composite = 1;
  if (FAILED(component->IsComposite(&composite)) || composite != 0) return false;
  QORListValQORBaseUnknown_var elements;
  if (FAILED(component->GetComponents(&elements)) || elements.Size() == 0) return false;
  QORIRGE_var element = QORIRGE_var::FromQuery(elements[1].get());
  if (!element) return false;
  QORIRGETopology_var topology = QORIRGETopology_var::FromQuery(element.get());
  if (!topology) return false;

  QORListPtrQORCell* cells = nullptr;
  int side = 0;
  const HRESULT cellsResult = topology->GetTopologicalObject(&cells);
  const HRESULT sideResult = topology->GetCellDimension(&side);
  QORCell* cell = nullptr;
  if (cells) {
    for (int position = 1; position <= cells->Size(); ++position) {
      QORCell* item = (*cells)[position];
      if (!item) continue;
      if (position == 1)
        cell = item;
      else
        item->Release();
    }
    delete cells;
  }
  if (FAILED(cellsResult) || FAILED(sideResult) || !cell) {
    if (cell) cell->Release();
    return false;
  }
  if (!cell->IsAKindOf(QORFace::ClassName())) {
    cell->Release();
    return false;
  }
  auto* face = static_cast<QORFace*>(cell);
  QORMathPoint2D inside;
  face->GetParamInside(inside);
  oPoint = QORMathPoint();
  if (QORSurface* surface = face->GetSurface(0)) surface->EvalPoint(inside, oPoint);
  face->EvalNormal(inside, oNormal, true);
  oNormal *= static_cast<double>(face->GetOrientation()) * static_cast<double>(side);
  cell->Release();
  return true;
}
}  // namespace

bool QORETPSAdvTolerancingEngine::HaveCoplanarComponentFaces() {
  QORITTRS_var ttrs = QORITTRS_var::FromQuery(this);
  if (!ttrs) return false;
  int composite = 0, cls = 6;
  if (FAILED(ttrs->IsComposite(&composite)) || composite == 0) return false;
  ttrs->GetClass(&cls);
  if (cls != 2) return false;
  QORListValQORBaseUnknown_var components;
  if (FAILED(ttrs->GetComponents(&components))) return false;

  QORMathPoint referencePoint;
  QORMathVector referenceNormal;
  double linear = QORdoubleMax, angular = QORdoubleMax;
  for (int position = 1; position <= components.Size(); ++position) {
    QORMathPoint point;
    QORMathVector normal;
    if (!FacePointAndNormal(components[position].get(), point, normal)) return false;
    if (position == 1) {
      referencePoint = point;
      referenceNormal = normal;
      continue;
    }
    if (linear == QORdoubleMax || angular == QORdoubleMax) {
      // A model that gives no precision cannot tell the faces coplanar.
      QORTTRSGeometryServices services;
      if (FAILED(services.SetTTRS(components[position].get())) ||
          FAILED(services.GetModelPrecision(linear, 0, nullptr)) ||
          FAILED(services.GetModelPrecision(angular, 1, nullptr)) || linear == QORdoubleMax || angular == QORdoubleMax)
        return false;
    }
    if (std::fabs(referenceNormal.GetAngleTo(normal)) > angular) return false;
    const QORMathLine line(referencePoint, referenceNormal);
    double t = 0.0;
    line.Project(point, t);
    if (std::fabs(t) > linear) return false;
  }
  return true;
}
