// The body of one edge on a curve (QORPGMCreateEdgeOperator), between two of
// the curve's parameters: the limits given, or the curve's own when none are
// given. Run fails when the edge cannot be made.
#pragma once

#include "QORCrvLimits.h"
#include "QORCurve.h"
#include "QORSoftwareConfiguration.h"
#include "QORTopResultOperator.h"

class QORTopEdgeOperator : public QORTopResultOperator {
 public:
  QORTopEdgeOperator(QORGeoFactory* iContainer, QORCurve* iCurve, const QORCrvParam& iLow, const QORCrvParam& iHigh);
  ~QORTopEdgeOperator() override;
  static constexpr const char* ClassName() { return "QORTopEdgeOperator"; }
  const char* IsA() const override { return ClassName(); }

 protected:
  QORGeomShape Compute() override;

 private:
  QORCurve* curve_;  // one reference held
  QORCrvParam low_;
  QORCrvParam high_;
};

// Null for a null container or curve.
QORTopEdgeOperator* QORPGMCreateEdgeOperator(QORGeoFactory* iContainer, QORTopData* iData, QORCurve* iCurve,
                                             const QORCrvLimits* iLimits);
