// The minimum distance between two bodies (QORPGMCreateDistanceBodyBody):
// Run computes it; GetPoints gives the nearest pair (a point on the first
// body, a point on the second) and GetDistance the distance, E_FAIL until a
// Run succeeded. The type, mode and skill are kept as given (the operators
// pass 2, 2 and 1: a distance between whole bodies).
#pragma once

#include "QORBody.h"
#include "QORSoftwareConfiguration.h"

class QORTopDistanceBodyBody : public QORBaseUnknown {
 public:
  QORTopDistanceBodyBody(QORGeoFactory* iContainer, const QORGeomShape& iFirst, const QORGeomShape& iSecond, int iType,
                         int iMode, int iSkill);
  ~QORTopDistanceBodyBody() override;
  QORTopDistanceBodyBody(const QORTopDistanceBodyBody&) = delete;
  QORTopDistanceBodyBody& operator=(const QORTopDistanceBodyBody&) = delete;
  static constexpr const char* ClassName() { return "QORTopDistanceBodyBody"; }
  const char* IsA() const override { return ClassName(); }

  HRESULT Run();
  HRESULT GetPoints(QORMathPoint& oOnFirst, QORMathPoint& oOnSecond) const;
  HRESULT GetDistance(double& oDistance) const;
  int GetType() const { return type_; }
  int GetMode() const { return mode_; }
  int GetSkill() const { return skill_; }

 private:
  QORGeoFactory* container_;  // one reference held
  QORGeomShape first_;
  QORGeomShape second_;
  int type_, mode_, skill_;
  bool done_ = false;
  QORMathPoint onFirst_, onSecond_;
  double distance_ = 0.0;
};

// Null for a null container or body.
QORTopDistanceBodyBody* QORPGMCreateDistanceBodyBody(QORGeoFactory* iContainer, QORTopData* iData, QORBody* iFirst,
                                                     QORBody* iSecond, int iType, int iMode, int iSkill);
