// The plane of a dimension on a fillet (a rounded edge): where a
// cross-section of the fillet can carry the dimension, the fillet's radius,
// three 2D points around the section's centre in the view plane and the
// offset of the trial plane from the view plane. A component of its own
// (created by name), and a plain object that the annotation-plane operator
// builds on its own storage.
#pragma once

#include <vector>

#include "DimensionPlaneSteps.h"
#include "QORExtensionMacros.h"
#include "QORITPS.h"
#include "QORITTRS.h"
#include "QORMathPlane.h"
#include "QORMathPoint2D.h"
#include "QORMathTransformation.h"
#include "QORSurface.h"

class QORTPSOperatorPlaneOfDimOnFillet : public QORBaseUnknown {
  QOR_DECLARE_CLASS(QORTPSOperatorPlaneOfDimOnFillet)
 public:
  QORTPSOperatorPlaneOfDimOnFillet();
  ~QORTPSOperatorPlaneOfDimOnFillet() override;
  QORTPSOperatorPlaneOfDimOnFillet(const QORTPSOperatorPlaneOfDimOnFillet&) = delete;
  QORTPSOperatorPlaneOfDimOnFillet& operator=(const QORTPSOperatorPlaneOfDimOnFillet&) = delete;

  HRESULT SetDimension(QORITPS* iDimension);
  HRESULT SetPlane(const QORMathPlane* iPlane);
  HRESULT Compute();
  HRESULT GetFlag(unsigned char* oFlag);
  HRESULT GetPlane(QORMathPlane* oPlane);
  HRESULT GetOffset(double* oOffset);
  HRESULT GetValue(double* oValue);
  HRESULT GetPoints2D(QORMathPoint2D* oFirst, QORMathPoint2D* oSecond, QORMathPoint2D* oThird);
  HRESULT SetPosition(const double* iPosition);
  // The plane of the fillet's cross-section at the point of the fillet
  // nearest to the position; the result bits stay as they are.
  HRESULT ComputeSectionPlane(QORMathPlane& oPlane);

 private:
  enum Bits : int { PlaneFound = 1, PointsComputed = 2, ValueComputed = 4, FlagComputed = 8 };
  struct Box {
    double u, v, du, dv;
  };

  HRESULT AnalyseFillet(QORITTRS* iTTRS);
  void ChooseSurface(QORBaseUnknown* iElement);
  void ReleaseSurface();
  void ForgetTransformations();
  Box CurrentBox() const { return Box{u_, v_, du_, dv_}; }
  void ReadBox(const QORSurface& iSurface);
  HRESULT ProjectWithinBox(QORSurface* iSurface, const QORMathPoint& iPoint, const QORMathPlane* iPlane,
                           const Box& iBox, QORSurParam& oParam) const;
  HRESULT CircleTest(double iU, double iV, double iStepU, double iStepV);
  void Steps(double& oStepU, double& oStepV) const;
  QORMathVector SectionDirectionVector(const QORSurParam& iParam) const;
  HRESULT SectionDirection(double iU, double iV, QORMathVector& oW, QORMathVector& oN) const;
  static HRESULT SectionAngle(const QORMathVector& iA, const QORMathVector& iB, const QORMathVector& iG,
                              double& oAngle);
  HRESULT SectionSearch(bool& oFound);
  HRESULT PlaneCrossing(const QORMathPlane& iPlane, bool& oFound);
  HRESULT SpineCrossings(const QORMathPlane& iPlane, std::vector<QORMathPoint>& oPoints);
  HRESULT ProbeSearch(const QORMathVector& iA, bool& oFound);
  HRESULT ComputePoints2D();

  double value_ = 0.0;
  QORMathPoint2D points_[3];
  QORSurface* surface_ = nullptr;
  QORMathTransformation* transformation_ = nullptr;
  QORMathTransformation* inverse_ = nullptr;
  double u_ = 0.0, v_ = 0.0, du_ = 0.0, dv_ = 0.0;
  unsigned char sectionAlongV_ = 1;
  QORMathPoint centre_;
  QORMathPoint surfacePoint_;
  double candidateU_ = 0.0, candidateV_ = 0.0;
  double distanceTolerance_ = 0.01;
  QORMathPoint position_;
  unsigned char positionSet_ = 0;
  DimensionPlaneSteps::State state_;
};
