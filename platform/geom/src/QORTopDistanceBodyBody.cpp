/*
 * Measures the smallest distance between two shapes and finds a pair of points where it is
 * reached. Run computes and stores everything; the getters only copy the stored values and fail
 * until a run has succeeded.
 */
#include "QORTopDistanceBodyBody.h"

#include <BRepExtrema_DistShapeShape.hxx>
#include <Standard_Failure.hxx>

#include <new>

#include "QORGeomNative.h"

QORTopDistanceBodyBody::QORTopDistanceBodyBody(QORGeoFactory* iContainer, const QORGeomShape& iFirst,
                                               const QORGeomShape& iSecond, int iType, int iMode, int iSkill)
    : container_(iContainer), first_(iFirst), second_(iSecond), type_(iType), mode_(iMode), skill_(iSkill) {
  // The container is used without a null test, so it must exist; the creation function checks this
  // before constructing.
  container_->AddRef();
}

QORTopDistanceBodyBody::~QORTopDistanceBodyBody() { container_->Release(); }

HRESULT QORTopDistanceBodyBody::Run() {
  // Cleared before any early return, so the getters refuse values of an earlier run once a rerun
  // fails.
  done_ = false;
  if (!first_.GetNative() || !second_.GetNative()) return E_FAIL;
  try {
    BRepExtrema_DistShapeShape distance(first_.GetNative()->shape, second_.GetNative()->shape);
    if (!distance.IsDone() || distance.NbSolution() < 1) return E_FAIL;
    // Solutions are numbered from 1. Several point pairs can share the minimum, as between two
    // parallel faces; the first one is kept.
    onFirst_ = QORFromPnt(distance.PointOnShape1(1));
    onSecond_ = QORFromPnt(distance.PointOnShape2(1));
    distance_ = distance.Value();
  } catch (const Standard_Failure&) {
    return E_FAIL;
  }
  done_ = true;
  return S_OK;
}

HRESULT QORTopDistanceBodyBody::GetPoints(QORMathPoint& oOnFirst, QORMathPoint& oOnSecond) const {
  if (!done_) return E_FAIL;
  oOnFirst = onFirst_;
  oOnSecond = onSecond_;
  return S_OK;
}

HRESULT QORTopDistanceBodyBody::GetDistance(double& oDistance) const {
  if (!done_) return E_FAIL;
  oDistance = distance_;
  return S_OK;
}

QORTopDistanceBodyBody* QORPGMCreateDistanceBodyBody(QORGeoFactory* iContainer, QORTopData*, QORBody* iFirst,
                                                     QORBody* iSecond, int iType, int iMode, int iSkill) {
  if (!iContainer || !iFirst || !iSecond) return nullptr;
  return new (std::nothrow)
      QORTopDistanceBodyBody(iContainer, iFirst->GetShape(), iSecond->GetShape(), iType, iMode, iSkill);
}
