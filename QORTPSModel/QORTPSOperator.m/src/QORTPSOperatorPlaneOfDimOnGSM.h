// The plane of a dimension on the cylinders or planes of a general surface
// set (advanced classes 8, 10 and 14): the dimension's end points and value,
// the plane that carries it (the trial plane moved to the dimension's
// middle), the points' 2D coordinates in the view plane and the offset of
// that plane from the view plane. A component of its own (created by name),
// and a plain object that the annotation-plane operator builds on its own
// storage.
#pragma once

#include "DimensionPlaneSteps.h"
#include "QORExtensionMacros.h"
#include "QORITPS.h"
#include "QORMathAxis.h"
#include "QORMathPlane.h"
#include "QORMathPoint.h"

class QORTPSOperatorPlaneOfDimOnGSM : public QORBaseUnknown {
  QOR_DECLARE_CLASS(QORTPSOperatorPlaneOfDimOnGSM)
 public:
  QORTPSOperatorPlaneOfDimOnGSM();
  ~QORTPSOperatorPlaneOfDimOnGSM() override;
  QORTPSOperatorPlaneOfDimOnGSM(const QORTPSOperatorPlaneOfDimOnGSM&) = delete;
  QORTPSOperatorPlaneOfDimOnGSM& operator=(const QORTPSOperatorPlaneOfDimOnGSM&) = delete;

  HRESULT SetDimension(QORITPS* iDimension);
  HRESULT SetPlane(const QORMathPlane* iPlane);
  HRESULT Compute();
  HRESULT GetFlag(unsigned char* oFlag);
  HRESULT GetPlane(QORMathPlane* oPlane);
  HRESULT GetOffset(double* oOffset);
  HRESULT GetPoint(int iIndex, double* oPoint);
  HRESULT GetPoint2D(int iIndex, double* oPoint);

 private:
  enum Bits : int { PlaneFound = 1, FirstPoint = 2, SecondPoint = 4, FlagComputed = 8 };
  enum Kind : int { None = 0, Cylinder = 1, Plane = 2, LateCylinder = 3, LatePlane = 4 };

  bool Recognise(QORBaseUnknown* iElement, int iMode, int iIndex);
  HRESULT DimensionPoints(int iAdvancedClass);
  void PlaneCheck(int iAdvancedClass, bool& oFound);
  void Reproject();

  QORMathPoint point1_, point2_;
  double x1_ = 0.0, y1_ = 0.0, x2_ = 0.0, y2_ = 0.0;
  int count_ = 0;
  QORMathAxis axes_[2];
  double radii_[2] = {0.0, 0.0};
  double value_ = 0.0;
  QORMathPoint middle_;
  int kinds_[2] = {None, None};
  DimensionPlaneSteps::State state_;
};
