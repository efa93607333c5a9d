// The distance from a point to a body of the geometric modeler.
//
// QORWQZCreateDistancePointBody(factory, point, body, mode) makes an operator
// (one reference for the caller; null for a null factory or body). Mode 3
// measures to the whole body: its faces, edges and vertices; the other modes
// are not modelled and make Run fail. Run computes (E_FAIL for an unknown mode
// or when the modeler finds no distance); GetDistance and GetPoint (the
// point of the body nearest to the point) answer E_FAIL until a Run succeeded.
// Operators made are counted (CreatedCount, ResetCreatedCount).
#pragma once

#include "QORBody.h"
#include "QORMathPoint.h"

class QORDistancePointBody : public QORBaseUnknown {
 public:
  QORDistancePointBody(QORGeoFactory* iFactory, const QORMathPoint& iPoint, QORBody* iBody, int iMode);
  ~QORDistancePointBody() override;
  static constexpr const char* ClassName() { return "QORDistancePointBody"; }
  const char* IsA() const override { return ClassName(); }
  int IsAKindOf(const char* iClassName) const override;

  HRESULT Run();
  HRESULT GetDistance(double& oDistance) const;
  HRESULT GetPoint(QORMathPoint& oPoint) const;

  static int CreatedCount();
  static void ResetCreatedCount();

 private:
  QORGeoFactory* factory_;  // one reference held
  QORMathPoint point_;
  QORBody* body_;  // one reference held
  int mode_;
  bool done_ = false;
  double distance_ = 0.0;
  QORMathPoint nearest_;
};
using QORDistancePointBody_var = QORVar<QORDistancePointBody>;

QORDistancePointBody* QORWQZCreateDistancePointBody(QORGeoFactory* iFactory, const QORMathPoint& iPoint, QORBody* iBody,
                                                    int iMode);
