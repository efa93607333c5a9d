// Tessellation of a curve into a polyline whose chords stay within a sag of
// the curve and turn by at most an angle between two chords (the modeler's
// tangential deflection). A straight line gives its two ends.
#pragma once

#include <vector>

#include "QORBaseUnknown.h"
#include "QORCurve.h"

class QORCurveTessellator : public QORBaseUnknown {
 public:
  QORCurveTessellator(double iSag, double iAngle) : sag_(iSag), angle_(iAngle) {}
  double GetSag() const { return sag_; }
  double GetAngle() const { return angle_; }
  // The points of the curve between the two parameters, from iLow to iHigh.
  // E_INVALIDARG for a null curve, E_FAIL when the modeler gives no points.
  HRESULT Tessellate(const QORCurve* iCurve, const QORCrvParam& iLow, const QORCrvParam& iHigh,
                     std::vector<QORMathPoint>& oPoints) const;

 private:
  double sag_;
  double angle_;
};

// A new tessellator (one reference for the caller); null for a sag or an
// angle that is not positive.
QORCurveTessellator* QORWQZCreateCurveTessellator(double iSag, double iAngle);
