// The geometry of markup on surface sets (QOREDrwMarkupableTTRS): plane
// frames, nearest points on section segments, the candidate orientations on a
// segment and the rules that choose among them. Plain functions over values;
// no state.
#pragma once

#include <vector>

#include "QORBaseUnknown.h"

#include "QORMathLine.h"
#include "QORMathPlane.h"
#include "QORMathPoint.h"
#include "QORMathPoint2D.h"
#include "QORMathSetOfPoints.h"
#include "QORMathTransformation.h"
#include "QORMathVector2D.h"

namespace QORMarkupGeometry {

// The four resolutions of the default tolerance; a tolerance in an error
// state is reported (QORToleranceError) before its values are read.
struct Tolerances {
  double square, angle, length, segment;
};
Tolerances ReadTolerances();

// Frame coordinates in a plane (origin O, directions D1, D2 as held):
// u = (P - O).D1, v = (P - O).D2, w = (P - O).(D1 ^ D2), and back.
struct FrameCoordinates {
  double u, v, w;
};
FrameCoordinates ToFrame(const QORMathPlane& iPlane, const QORMathPoint& iPoint);
QORMathPoint FromFrame(const QORMathPlane& iPlane, double iU, double iV, double iW);

// The nearest point of the segments to a point (a segment's foot clamped to
// its ends), when its squared distance is below iBest; the earlier segment
// wins a tie. index -1 when none is nearer.
struct SegmentChoice {
  int index = -1;
  QORMathPoint point;
  double square = 0.0;
};
SegmentChoice NearestSegment(const QORMathLine* iLines, int iCount, const QORMathPoint& iPoint, double iBest);

// A point of a segment moved to keep the margin from the segment's ends: the
// middle when the segment is not longer than two margins.
QORMathPoint KeepEndMargin(const QORMathLine& iSegment, const QORMathPoint& iPoint, double iMargin);

// The section segments of a clash's point set, two points a line from the
// first: a pair not longer than the segment resolution gets the direction
// with first component 1 and scale twice the resolution.
std::vector<QORMathLine> SectionLines(const QORMathSetOfPoints& iPoints, double iSegmentResolution);

// Whether the neighbouring segments join segment i at its ends (within 0.001).
struct Neighbours {
  bool previousJoins = false;
  bool nextJoins = false;
};
Neighbours NeighboursOf(const QORMathLine* iLines, int iCount, int iIndex);

// A candidate orientation on one segment: its kind (1 on the segment or
// snapped to a corner it shares, 2 past its ends), foot, direction, distance
// from the pick and overshoot past the segment's end.
template <class Point, class Vector>
struct Candidate {
  int kind = 0;
  Point foot;
  Vector direction;
  double distance = 0.0;
  double overshoot = 0.0;
};
using Candidate2D = Candidate<QORMathPoint2D, QORMathVector2D>;
using Candidate3D = Candidate<QORMathPoint, QORMathVector>;

// A segment's ends in support-plane coordinates.
struct SupportSegment2D {
  QORMathPoint2D start, end;
};

// The absolute candidate: the line through the pick at the angle (radians)
// met with the segment.
Candidate2D AbsoluteCandidate(const SupportSegment2D& iSegment, const Neighbours& iNeighbours,
                              const QORMathPoint2D& iPick, double iAngle);
// The relative candidate: the segment's direction turned by the angle (degrees)
// about the pick. A segment not longer than 0.001 takes the given direction
// and scale; iFailed makes it a far kind-2 candidate at its start.
Candidate2D RelativeCandidate(const SupportSegment2D& iSegment, const Neighbours& iNeighbours,
                              const QORMathPoint2D& iPick, double iAngle, const QORMathVector2D& iDirection,
                              double iScale, bool iFailed);
// The 3D candidate of line i from a point: the foot on the line and the line's
// direction moved by the transformation.
Candidate3D Candidate3DOf(const QORMathLine* iLines, int iCount, int iIndex, const QORMathPoint& iPoint,
                          const QORMathTransformation& iTurn);

// The candidate the competition keeps (index), -1 when none is of kind 1 or 2.
// Kind 1 is taken when nearer than the best by less than 0.001 (strictly
// nearer once a kind-1 candidate is held); kind 2 when nearer by more than
// 0.001, or, while no kind-1 candidate is held, as near within 0.001 with a
// smaller overshoot.
template <class Point, class Vector>
int ChooseCandidate(const std::vector<Candidate<Point, Vector>>& iCandidates);

// The direction of a degenerate segment in the support plane: the tangent of
// the surface set at the pick's foot on the segment, as a 2D direction and its
// length. False (defaults (1, 0) and 1) when it cannot be computed; true with
// the defaults when the object is not a surface set.
bool DegenerateDirection(QORBaseUnknown* iTTRS, const QORMathLine& iSegment, const QORMathPlane* iSupportPlane,
                         const QORMathPoint& iPick, double iLengthResolution, QORMathVector2D& oDirection,
                         double& oScale);

}  // namespace QORMarkupGeometry
