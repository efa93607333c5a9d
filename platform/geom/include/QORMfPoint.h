// A feature point of the modeler (answers QORIMfPoint itself): its position
// and the orientation object it hands out with it (a plain object holding the
// same point). Counts the orientations handed out and not yet released.
#pragma once

#include "QORIMfPoint.h"
#include "QORMathPoint.h"

class QORMfPoint : public QORIMfPoint {
 public:
  explicit QORMfPoint(const QORMathPoint& iPoint) : point_(iPoint) {}
  HRESULT GetPosition(double oPosition[3], QORBaseUnknown** oOrientation) override;
  static long LiveOrientations();

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  QORMathPoint point_;
};
