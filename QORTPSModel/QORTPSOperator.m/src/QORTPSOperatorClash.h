// The clash operator: cuts the representation of a surface set with a plane
// (set, taken from a sketch, or the annotation's own) and gives where they
// meet as segments (a point set, two points a segment), as line
// representations and, when asked, as a trace of what was cut. A component of
// its own (created by name or as TPS component 5), and a plain member object
// of the operators that embed it.
#pragma once

#include "QOR3DBagRep.h"
#include "QORExtensionMacros.h"
#include "QORIPolyCurveIterator.h"
#include "QORITPS.h"
#include "QORITTRS.h"
#include "QORMathPlane.h"
#include "QORMathSetOfPoints.h"

class QORTPSOperatorClash : public QORBaseUnknown {
  QOR_DECLARE_CLASS(QORTPSOperatorClash)
 public:
  QORTPSOperatorClash();
  ~QORTPSOperatorClash() override;
  QORTPSOperatorClash(const QORTPSOperatorClash&) = delete;
  QORTPSOperatorClash& operator=(const QORTPSOperatorClash&) = delete;

  HRESULT SetAnnotation(QORITPS* iAnnotation);
  HRESULT SetTTRS(QORITTRS* iTTRS);
  HRESULT SetPlane(const QORMathPlane* iPlane);
  HRESULT SetSketch(QORBaseUnknown* iSketch);
  HRESULT SetSketchOffset(const double* iOffset);
  HRESULT SetTraceWanted(unsigned char iWanted);
  HRESULT Compute();
  HRESULT GetPoints(QORMathSetOfPoints** oPoints);
  HRESULT GetLineReps(QOR3DBagRep** oReps);
  HRESULT GetTraceReps(QOR3DBagRep** oReps);
  HRESULT ComputePlaneIntersectionKind(int* oKind);

  // The line representations of one intersection curve: one custom rep with
  // a line primitive per polyline of two vertices or more, added to the bag
  // (created when ioBag points to null). Reads no member state.
  static HRESULT BuildIntersectionLineReps(QORIPolyCurveIterator* iCurve, int iInterferenceKind, QOR3DBagRep** ioBag);
  // Appends the segments of the curve's polylines of two vertices or more to
  // the set, two points a segment: vertex 0, each inner vertex twice, the last.
  static void AppendSegmentPoints(QORIPolyCurveIterator& ioCurve, QORMathSetOfPoints& ioPoints);

 private:
  HRESULT GetCuttingPlane(QORMathPlane& oPlane);
  HRESULT BuildCuttingFace(QOR3DBagRep* iTTRSReps, QORRep** oFace, QORMathPlane& oPlane);
  HRESULT ComputeSection(QOR3DBagRep* iTTRSReps);
  void RunPolyhedralClash(QORRep* iFace, QOR3DBagRep* iTTRSReps);
  void AddInterference(QORIPolyCurveIterator& ioCurve, int iKind);
  void AddBuilderResults(const QORMathPlane& iPlane);
  HRESULT HandOver(QOR3DBagRep*& ioField, QOR3DBagRep** oReps, bool iComputeAgain);
  HRESULT TakeFirstTTRS();
  void DiscardResults();

  QORITPS* annotation_ = nullptr;
  QORITTRS* ttrs_ = nullptr;
  QORMathPlane* plane_ = nullptr;
  QORBaseUnknown* sketch_ = nullptr;
  double sketchOffset_ = 0.0;
  unsigned char traceWanted_ = 0;
  QOR3DBagRep* lineReps_ = nullptr;
  QORMathSetOfPoints* points_ = nullptr;
  QOR3DBagRep* trace_ = nullptr;
  // The cutting face of the last section only (see Compute).
  QOR3DBagRep* keptFaces_ = nullptr;
  int computed_ = 0;
};
