// The minimal distance between the primitives of two representation paths.
// The leaf rep of each path is walked as the polyhedral clash walks its
// operands (QORPolyVisuBVHTreeSet): the facets of QOR3DPlanarFaceGP (its
// triangles, strips and fans) in custom and surfacic reps, the segments of
// QOR3DLineGP and QOR3DEdgeGP, the points of QOR3DMarkerGP and of
// QOR3DPointRep, all placed by the bags' matrices above them within the
// leaf's tree. The distance is the true minimum over every pair of
// primitives (facet-facet: vertices against facets both ways and edges
// against edges, crossing facets not sought; a segment crossing a facet
// meets it).
//
//   Run()          E_FAIL when either path has no leaf or no primitive.
//   GetResult(oOnSecond, oOnFirst, oDistance)   after a successful Run: the
//                  point of the SECOND input first, then the point of the
//                  first input, and their distance; E_FAIL before.
//
// Each Run is recorded (RunCount, LastFirstPoints: the point reps of the
// first input as it was walked), reset by Reset (in QORResetPlatform).
#pragma once

#include <vector>

#include "QORMathPoint.h"
#include "QORRepPath.h"
#include "QORTolerance.h"

class QORPolyVisuBVHMinimalDistance {
 public:
  QORPolyVisuBVHMinimalDistance(const QORTolerance& iTolerance, const QORRepPath& iFirst, const QORRepPath& iSecond);
  QORPolyVisuBVHMinimalDistance(const QORPolyVisuBVHMinimalDistance&) = delete;
  QORPolyVisuBVHMinimalDistance& operator=(const QORPolyVisuBVHMinimalDistance&) = delete;

  HRESULT Run();
  HRESULT GetResult(QORMathPoint& oOnSecond, QORMathPoint& oOnFirst, double& oDistance) const;

  static int RunCount();
  static const std::vector<QORMathPoint>& LastFirstPoints();
  static double LastTolerance();
  static void Reset();

 private:
  QORTolerance tolerance_;
  const QORRepPath& first_;
  const QORRepPath& second_;
  bool done_ = false;
  QORMathPoint onFirst_, onSecond_;
  double distance_ = 0.0;
};
