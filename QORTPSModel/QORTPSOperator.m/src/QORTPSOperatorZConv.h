// The Z operator: whether an annotation may lie at a given offset Z along the
// normal of its support plane, and, when it may not, a Z within the range its
// plane type allows at which the moved plane still meets the annotation's
// surface set. A component of its own (created by name or as TPS component
// 6); it embeds a clash operator for its search.
#pragma once

#include "QOR3DBagRep.h"
#include "QORExtensionMacros.h"
#include "QORITPS.h"
#include "QORITTRS.h"
#include "QORMathPlane.h"
#include "QORTPSOperatorClash.h"

class QORTPSOperatorZConv : public QORBaseUnknown {
  QOR_DECLARE_CLASS(QORTPSOperatorZConv)
 public:
  QORTPSOperatorZConv();
  ~QORTPSOperatorZConv() override;
  QORTPSOperatorZConv(const QORTPSOperatorZConv&) = delete;
  QORTPSOperatorZConv& operator=(const QORTPSOperatorZConv&) = delete;

  HRESULT SetAnnotation(QORITPS* iAnnotation);
  HRESULT SetZ(double iZ);
  HRESULT Compute();
  HRESULT IsZValid(unsigned char* oValid);
  HRESULT GetZ(double* oZ);

 private:
  void ReadSupportPlane();
  bool HasOnly3DLeaders() const;
  bool IsCoplanarWithTTRS(const QORMathPlane& iPlane) const;
  // The embedded clash operator's answer for a plane: 1 points, 2 a cut of
  // the plane kind, 0 nothing.
  int PlaneTest(const QORMathPlane& iPlane);
  bool ClashHasPoints(const QORMathPlane& iPlane);
  bool Search(double iLow, double iHigh, double& ioZ);
  bool SearchChildren(QOR3DBagRep& iBag, QORITTRS* iTTRS, double iLow, double iHigh, double& ioZ);
  bool Fallback(QORITTRS* iTTRS, double iLow, double iHigh, double& ioZ);

  QORITPS* annotation_ = nullptr;
  double z_ = 0.0;
  int planeType_ = 12;
  QORMathPlane supportPlane_;
  unsigned char annotationSet_ = 0;
  unsigned char zSet_ = 0;
  unsigned char computed_ = 0;
  unsigned char zValid_ = 0;
  QORTPSOperatorClash clash_;
};
