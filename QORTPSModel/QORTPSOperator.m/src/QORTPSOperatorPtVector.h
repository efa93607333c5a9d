// The point-vector operator: for a surface set and a reference point (or
// none), the point of the set's geometry near the reference point and the
// direction there (a surface's normal oriented by its face, a curve's
// tangent, a line's direction, none for a point). A component of its own
// (created by name or as TPS component 3), and a plain object that other
// operators build on their own storage and drive through the class
// operations, without reference counting.
#pragma once

#include "QORBody.h"
#include "QORCurve.h"
#include "QORExtensionMacros.h"
#include "QORITTRS.h"
#include "QORMathPoint.h"
#include "QORMathTransformation.h"
#include "QORMathVector.h"
#include "QORPoint.h"
#include "QORSurface.h"

class QORTPSOperatorPtVector : public QORBaseUnknown {
  QOR_DECLARE_CLASS(QORTPSOperatorPtVector)
 public:
  QORTPSOperatorPtVector();
  ~QORTPSOperatorPtVector() override;
  QORTPSOperatorPtVector(const QORTPSOperatorPtVector&) = delete;
  QORTPSOperatorPtVector& operator=(const QORTPSOperatorPtVector&) = delete;

  HRESULT SetTTRS(QORITTRS* iTTRS);
  HRESULT SetPoint(const double* iPoint);
  HRESULT SetNoPoint();
  HRESULT Compute();
  HRESULT GetPoint(double** oPoint);
  HRESULT GetVector(int* oKind, double** oVector);

 private:
  void ResetComputedState();
  void ClearGeometry();
  // The analysis: sorts the surface set's geometry into the fields below;
  // false when it left every field empty.
  bool Analyse();
  bool ElementsNeedTopology(QORBaseUnknown* iServices);
  void FillFromTopology(QORBaseUnknown* iServices, QORBaseUnknown* iTTRS, int iDepth);
  void SortSupport(QORBaseUnknown* iSupport, bool& ioFailed);
  bool AnyGeometry() const;

  // The computation, in the geometry's local frame (T carries it into the model).
  void ChooseReferencePoint();
  bool ComputePointAndDirection();
  bool ComputeOnTTRSGeometry();
  bool SurfaceCase(QORSurface* iSurface);
  bool CurveCase(QORCurve* iCurve);
  void MfGeometryCase();
  void NearestCurveAmongBodies();
  HRESULT BodyTangent(QORMathPoint& oPoint, QORMathVector& oDirection);
  bool HasTransformation() const;
  int GeometryTypeCode() const;

  QORITTRS* ttrs_ = nullptr;
  unsigned char ttrsSet_ = 0;
  QORMathPoint point_;
  unsigned char noPoint_ = 0;
  unsigned char pointModeChosen_ = 0;
  unsigned char computed_ = 0;
  QORMathVector vector_;
  unsigned char severalElements_ = 0;
  unsigned char stayInModelFrame_ = 0;
  unsigned char featureGeometry_ = 0;
  QORBaseUnknown* pointFeature_ = nullptr;
  QORBaseUnknown* lineFeature_ = nullptr;
  QORBaseUnknown* planeFeature_ = nullptr;
  QORPoint* derivedPoint_ = nullptr;
  QORCurve* curve_ = nullptr;
  QORSurface* surface_ = nullptr;
  QORBaseUnknown* mfGeometry_ = nullptr;
  QORPoint* supportPoint_ = nullptr;
  QORBaseUnknown* ttrsGeometry_ = nullptr;
  QORMathTransformation* transformation_ = nullptr;
  int faceOrientation_ = 0;
};
