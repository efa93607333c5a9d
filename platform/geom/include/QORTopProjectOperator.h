// The projection of a body onto another along a direction
// (QORPGMCreateTopProject): the points where the lines through the vertices
// of the projected body, along the direction (both ways), meet the faces of
// the target, as a body of vertices. Run fails when no line meets the target.
#pragma once

#include "QORMathVector.h"
#include "QORSoftwareConfiguration.h"
#include "QORTopResultOperator.h"

class QORTopProjectOperator : public QORTopResultOperator {
 public:
  QORTopProjectOperator(QORGeoFactory* iContainer, const QORGeomShape& iProjected, const QORGeomShape& iTarget,
                        const QORMathVector& iDirection)
      : QORTopResultOperator(iContainer), projected_(iProjected), target_(iTarget), direction_(iDirection) {}
  static constexpr const char* ClassName() { return "QORTopProjectOperator"; }
  const char* IsA() const override { return ClassName(); }

 protected:
  QORGeomShape Compute() override;

 private:
  QORGeomShape projected_;
  QORGeomShape target_;
  QORMathVector direction_;
};

// Null for a null container or body, or a null direction.
QORTopProjectOperator* QORPGMCreateTopProject(QORGeoFactory* iContainer, QORTopData* iData, QORBody* iProjected,
                                              QORBody* iTarget, const QORMathVector& iDirection);
