// The modeler's distance operator between two surfaces.
//
//   QORPGMCreateDistance(factory, first, second, type, skill)   a new
//       operator (one reference for the caller; the surfaces held); null
//       without a factory or a surface. Type 0 is the minimal distance, the
//       only type; the skill value is kept as given.
//   Run()           computes the smallest distance between the surfaces: a
//                   plane counts as unbounded (a square of 2e4 mm about its
//                   origin), the other surfaces are bounded by their
//                   parameter boxes. E_FAIL when the modeler finds none.
//   GetDistance()   the distance (0.0 before a successful Run).
//   GetStatus()     0 not run, 1 failed, 2 computed.
#pragma once

#include "QORBody.h"
#include "QORSurface.h"

class QORPGMDistance : public QORBaseUnknown {
 public:
  QORPGMDistance(QORSurface* iFirst, QORSurface* iSecond, int iType, int iSkill);
  ~QORPGMDistance() override;
  static constexpr const char* ClassName() { return "QORPGMDistance"; }
  const char* IsA() const override { return ClassName(); }

  HRESULT Run();
  double GetDistance() const { return distance_; }
  int GetStatus() const { return status_; }
  int GetSkill() const { return skill_; }

  // The bounded face the operator measures for a surface.
  static QORGeomShape MeasuredShape(const QORSurface& iSurface);

 private:
  QORSurface* first_;   // one reference held
  QORSurface* second_;  // one reference held
  int type_;
  int skill_;
  double distance_ = 0.0;
  int status_ = 0;
};

QORPGMDistance* QORPGMCreateDistance(QORGeoFactory* iFactory, QORSurface* iFirst, QORSurface* iSecond, int iType,
                                     int iSkill);
