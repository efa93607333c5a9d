/*
 * Computes the shortest distance from a point to a body, with the nearest point on the body. The
 * creating function demands a factory and a body, and the object holds a reference on both until
 * it is destroyed. Run must succeed before GetDistance and GetPoint give anything; they read the
 * values it stored.
 */
#include "QORDistancePointBody.h"

#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <Standard_Failure.hxx>

#include <cstring>
#include <new>

#include "QORGeomNative.h"

namespace {
int& Created() {
  static int count = 0;
  return count;
}
}  // namespace

QORDistancePointBody::QORDistancePointBody(QORGeoFactory* iFactory, const QORMathPoint& iPoint, QORBody* iBody,
                                           int iMode)
    : factory_(iFactory), point_(iPoint), body_(iBody), mode_(iMode) {
  if (factory_) factory_->AddRef();
  if (body_) body_->AddRef();
}

QORDistancePointBody::~QORDistancePointBody() {
  if (body_) body_->Release();
  if (factory_) factory_->Release();
}

int QORDistancePointBody::IsAKindOf(const char* iClassName) const {
  return (iClassName && std::strcmp(iClassName, ClassName()) == 0) || QORBaseUnknown::IsAKindOf(iClassName);
}

HRESULT QORDistancePointBody::Run() {
  // Cleared first, so a run that fails after an earlier success makes the getters fail rather than
  // return old values.
  done_ = false;
  if (mode_ != 3 || !body_ || !body_->GetShape().GetNative()) return E_FAIL;
  try {
    const TopoDS_Shape vertex = BRepBuilderAPI_MakeVertex(QORToPnt(point_)).Shape();
    BRepExtrema_DistShapeShape distance(vertex, body_->GetShape().GetNative()->shape);
    if (!distance.IsDone() || distance.NbSolution() < 1) return E_FAIL;
    distance_ = distance.Value();
    // The vertex was passed first, so shape 2 is the body; among equally near points the first
    // solution is taken.
    nearest_ = QORFromPnt(distance.PointOnShape2(1));
  } catch (const Standard_Failure&) {
    return E_FAIL;
  }
  done_ = true;
  return S_OK;
}

HRESULT QORDistancePointBody::GetDistance(double& oDistance) const {
  if (!done_) return E_FAIL;
  oDistance = distance_;
  return S_OK;
}

HRESULT QORDistancePointBody::GetPoint(QORMathPoint& oPoint) const {
  if (!done_) return E_FAIL;
  oPoint = nearest_;
  return S_OK;
}

int QORDistancePointBody::CreatedCount() { return Created(); }
void QORDistancePointBody::ResetCreatedCount() { Created() = 0; }

QORDistancePointBody* QORWQZCreateDistancePointBody(QORGeoFactory* iFactory, const QORMathPoint& iPoint, QORBody* iBody,
                                                    int iMode) {
  if (!iFactory || !iBody) return nullptr;
  auto* distance = new (std::nothrow) QORDistancePointBody(iFactory, iPoint, iBody, iMode);
  // Counted only once allocation has succeeded; destruction does not lower the count.
  if (distance) ++Created();
  return distance;
}
