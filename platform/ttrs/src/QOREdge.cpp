/*
 * Edges and vertices are cells that hold one reference on their curve or point and add another for
 * each caller that asks for it. Either may lack its geometry, an edge when built with a null curve
 * and a vertex when its point could not be allocated; GetFirstGeometry then fails with a null
 * result.
 */
#include "QOREdge.h"

#include <cstring>
#include <new>

#include "QORPoint.h"

QOREdge::QOREdge(QORCurve* iCurve, const QORCrvParam& iFirst, const QORCrvParam& iLast)
    : curve_(iCurve), first_(iFirst), last_(iLast) {
  if (curve_) curve_->AddRef();
}

QOREdge::~QOREdge() {
  if (curve_) curve_->Release();
}

QOREdge* QOREdge::CreateLine(const QORMathPoint& iStart, const QORMathPoint& iEnd) {
  QORCurve* curve = QORCurve::CreateLine(iStart, iEnd);
  if (!curve) return nullptr;
  QORCrvParam first, last;
  curve->GetLimits(first, last);
  auto* edge = new (std::nothrow) QOREdge(curve, first, last);
  // The edge has taken its own reference, so the creation reference goes here; if the edge could
  // not be allocated, this is what gives the curve up.
  curve->Release();
  return edge;
}

int QOREdge::IsAKindOf(const char* iClassName) const {
  if (iClassName && std::strcmp(iClassName, ClassName()) == 0) return 1;
  return QORCell::IsAKindOf(iClassName);
}

HRESULT QOREdge::GetFirstGeometry(QORBaseUnknown** oGeometry) const {
  if (!oGeometry) return E_POINTER;
  *oGeometry = curve_;
  if (!curve_) return E_FAIL;
  curve_->AddRef();
  return S_OK;
}

QORVertex::QORVertex(const QORMathPoint& iPoint) : point_(new (std::nothrow) QORPoint(iPoint)) {}

QORVertex::~QORVertex() {
  if (point_) point_->Release();
}

int QORVertex::IsAKindOf(const char* iClassName) const {
  if (iClassName && std::strcmp(iClassName, ClassName()) == 0) return 1;
  return QORCell::IsAKindOf(iClassName);
}

HRESULT QORVertex::GetFirstGeometry(QORBaseUnknown** oGeometry) const {
  if (!oGeometry) return E_POINTER;
  *oGeometry = point_;
  if (!point_) return E_FAIL;
  point_->AddRef();
  return S_OK;
}
