/*
 * Makes an edge body from a curve and a pair of parameters. The inherited Run calls Compute and
 * turns the shape into a body; the operator keeps the curve referenced until it is destroyed,
 * because Compute reads it only then.
 */
#include "QORTopEdgeOperator.h"

#include <new>

QORTopEdgeOperator::QORTopEdgeOperator(QORGeoFactory* iContainer, QORCurve* iCurve, const QORCrvParam& iLow,
                                       const QORCrvParam& iHigh)
    : QORTopResultOperator(iContainer), curve_(iCurve), low_(iLow), high_(iHigh) {
  curve_->AddRef();
}

QORTopEdgeOperator::~QORTopEdgeOperator() { curve_->Release(); }

QORGeomShape QORTopEdgeOperator::Compute() { return QORGeomShape::MakeEdge(*curve_, low_, high_); }

QORTopEdgeOperator* QORPGMCreateEdgeOperator(QORGeoFactory* iContainer, QORTopData*, QORCurve* iCurve,
                                             const QORCrvLimits* iLimits) {
  if (!iContainer || !iCurve) return nullptr;
  QORCrvLimits limits;
  // Explicit limits select a part of the curve; without them the edge spans the curve's own
  // limits.
  if (iLimits)
    limits = *iLimits;
  else
    iCurve->GetLimits(limits);
  return new (std::nothrow) QORTopEdgeOperator(iContainer, iCurve, limits.GetLow(), limits.GetHigh());
}
