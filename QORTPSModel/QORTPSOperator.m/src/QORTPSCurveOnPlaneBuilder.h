// Where the exact geometry of a surface set meets a plane: the vertices and
// edges of its reference geometric elements that lie in the plane or cross
// it. Results as the clash operator gives them: a point set in which every two
// consecutive points are one segment (a single point is given twice) and a bag
// of representations (a line rep per segment, a marker per point). A plain
// object, built on the stack by its user for one section.
#pragma once

#include <vector>

#include "QOR3DBagRep.h"
#include "QORCrvParam.h"
#include "QORITPS.h"
#include "QORITTRS.h"
#include "QORMathPlane.h"
#include "QORMathSetOfPoints.h"
#include "QORMathTransformation.h"

class QORCurve;

class QORTPSCurveOnPlaneBuilder {
 public:
  QORTPSCurveOnPlaneBuilder() = default;
  virtual ~QORTPSCurveOnPlaneBuilder();
  QORTPSCurveOnPlaneBuilder(const QORTPSCurveOnPlaneBuilder&) = delete;
  QORTPSCurveOnPlaneBuilder& operator=(const QORTPSCurveOnPlaneBuilder&) = delete;

  virtual HRESULT SetAnnotation(QORITPS* iAnnotation);
  virtual HRESULT SetPlane(const QORMathPlane& iPlane);
  virtual HRESULT SetTTRS(QORITTRS* iTTRS);
  virtual HRESULT Compute();
  // Hand the result over once (the caller deletes the set, destroys the bag);
  // E_FAIL before Compute or for a null out-pointer. An empty point set is
  // not handed over (E_FAIL); an empty bag is.
  virtual HRESULT GetPoints(QORMathSetOfPoints** oPoints);
  virtual HRESULT GetReps(QOR3DBagRep** oReps);

 private:
  void ClearResults();
  void ProcessTTRS(QORITTRS* iTTRS, int iDepth);
  void ProcessComponents(QORITTRS* iTTRS);
  void ProcessComponent(QORBaseUnknown* iComponent);
  void ExamineCurve(const QORCurve& iCurve, const QORCrvParam& iLow, const QORCrvParam& iHigh,
                    const QORMathTransformation* iPlacement);
  void ExaminePoint(QORMathPoint iPoint, const QORMathTransformation* iPlacement);
  double Distance(const QORMathPoint& iPoint) const;
  void RecordPoint(const QORMathPoint& iPoint);
  void RecordSegment(const QORMathPoint& iStart, const QORMathPoint& iEnd);

  QORITPS* annotation_ = nullptr;
  QORMathPlane plane_;
  QORITTRS* ttrs_ = nullptr;
  QOR3DBagRep* reps_ = nullptr;
  QORMathSetOfPoints* points_ = nullptr;
  bool computed_ = false;
};
