// The inclusion operator: the component created by name
// ("QORTPSOperatorIncludedTTRS") or as TPS component 37 that answers whether
// a second surface set lies within a first one (see
// QORITPSOperatorIncludedTTRS): 2 when every reference element of the second
// is one of the first's (or of its related set's), else by the surface sets'
// 3D representations: 0 when they lie farther apart than three times the
// tessellation accuracy, 2 when every vertex of the second (and some centres
// of its facets) lies within that distance of the first, 1 otherwise.
//
// The operator works in a bag of its own: the first set's representation is
// a group of the operator's holding the set's kept representation, the
// auxiliary axis and plane reps and the related set's group, so that the
// kept representations the host shows are never changed; the point rep that
// walks the second set's vertices is held by the operator across gatherings.
#pragma once

#include "QOR3DBagRep.h"
#include "QOR3DBoundingGP.h"
#include "QOR3DPointRep.h"
#include "QOR4x4Matrix.h"
#include "QORExtensionMacros.h"
#include "QORGraphicPrimitive.h"
#include "QORITTRS.h"
#include "QORMathPlane.h"
#include "QORRep.h"
#include "QORRepPath.h"

class QORTPSOperatorIncludedTTRS : public QORBaseUnknown {
  QOR_DECLARE_CLASS(QORTPSOperatorIncludedTTRS)
 public:
  QORTPSOperatorIncludedTTRS() = default;
  ~QORTPSOperatorIncludedTTRS() override;
  QORTPSOperatorIncludedTTRS(const QORTPSOperatorIncludedTTRS&) = delete;
  QORTPSOperatorIncludedTTRS& operator=(const QORTPSOperatorIncludedTTRS&) = delete;

  HRESULT SetFirstTTRS(QORITTRS* iTTRS);
  HRESULT SetSecondTTRS(QORITTRS* iTTRS);
  HRESULT RefreshRepPath();
  HRESULT SetRepOption();
  // A failed gathering or walk leaves no result (GetResult E_FAIL).
  HRESULT Compute();
  HRESULT GetResult(int* oResult);

  // ---- the pieces of the computation (class operations) -------------------
  // Adds the axis or plane rep of the set to the rep when it is a bag.
  HRESULT AddAuxiliaryReps(QORITTRS* iTTRS, QORRep* iRep);
  // The plane of an element of class 2, or the mid-plane of an element of
  // class 3 made of two lines.
  HRESULT GetComponentPlane(QORBaseUnknown* iElement, int iClass, QORMathPlane& oPlane);
  HRESULT TestRep(QORRep* iRep, const QOR4x4Matrix& iMatrix, unsigned char& ioInside);
  HRESULT TestPrimitive(QORGraphicPrimitive* iPrimitive, const QOR4x4Matrix& iMatrix, unsigned char& ioInside);
  HRESULT TestPoints(const float* iPoints, int iCount, const QOR4x4Matrix& iMatrix, unsigned char& ioInside);

  // ---- read-back ------------------------------------------------------------
  QORRep* FirstRep() const { return firstRep_; }
  QORRep* SecondRep() const { return secondRep_; }
  QOR3DPointRep* PointRep() const { return pointRep_; }
  QOR3DBagRep* Bag() const { return bag_; }

 private:
  bool SharedElements();
  HRESULT GatherReps();
  // The set's representation in a group of the operator's (null when the set
  // has none), with its auxiliary reps when they are wanted.
  QOR3DBagRep* GroupOf(QORBaseUnknown* iTTRS);
  static double Accuracy();
  double MinimalDistance() const;

  unsigned char firstSet_ = 0;
  unsigned char secondSet_ = 0;
  unsigned char auxiliaryWanted_ = 0;
  int result_ = -1;
  unsigned char computed_ = 0;
  QORITTRS* first_ = nullptr;
  QORITTRS* second_ = nullptr;
  QORBaseUnknown* related_ = nullptr;
  QORRepPath firstPath_;
  QORRep* firstRep_ = nullptr;
  QORRepPath secondPath_;
  QORRep* secondRep_ = nullptr;
  QOR3DPointRep* pointRep_ = nullptr;  // one reference held by the operator
  QOR3DBagRep* bag_ = nullptr;
};
