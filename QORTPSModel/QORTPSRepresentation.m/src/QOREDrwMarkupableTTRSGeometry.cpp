/*
 * Computes where a markup direction meets section segments, in support-plane coordinates and in
 * 3D. SectionLines turns point pairs into segments; each segment then yields a candidate
 * (AbsoluteCandidate, RelativeCandidate or Candidate3DOf), and ChooseCandidate picks one index
 * from the collected list. The 2D candidates share OnLine, and both dimensions share ApplyEndRules
 * for a foot past an end. DegenerateDirection finds a direction and scale of the kind
 * RelativeCandidate takes for a segment too short to have its own. NeighboursOf counts on
 * consecutive segments being stored end to start.
 */
#include "QOREDrwMarkupableTTRSGeometry.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "QORITTRS.h"
#include "QORMathConstants.h"
#include "QORMathLine2D.h"
#include "QORMathTransformation2D.h"
#include "QORPoint.h"
#include "QORSoftwareConfiguration.h"
#include "QORTPSWQZOperatorsToolBox.h"
#include "QORTolerance.h"
#include "QORTopVertexOperator.h"
#include "QORWQZContainer.h"

namespace QORMarkupGeometry {

namespace {
constexpr double kNear = 0.001;
constexpr double kCornerRatio = 0.05;
// A tenth of infinity, so that a far candidate still beats the starting value in ChooseCandidate
// and is chosen when nothing better exists.
constexpr double kFar = QORMathInfinite * 0.1;

// Past an end: the overshoot, and the snap onto a corner shared with the
// neighbouring segment when the overshoot is small against the distance.
template <class Point, class Vector>
void ApplyEndRules(Candidate<Point, Vector>& ioCandidate, bool iStartSide, const Point& iStart, const Point& iEnd,
                   const Point& iPick, const Neighbours& iNeighbours) {
  const Point& end = iStartSide ? iStart : iEnd;
  const bool joins = iStartSide ? iNeighbours.previousJoins : iNeighbours.nextJoins;
  ioCandidate.overshoot = ioCandidate.foot.DistanceTo(end);
  ioCandidate.kind = 2;
  // The distance test comes first and keeps the division away from zero. A distance of 10 with an
  // overshoot of 0.4 gives 0.04, below 0.05, so with a joining neighbour the foot moves to the
  // corner and counts as kind 1; an overshoot of 0.6 leaves kind 2. The direction is not changed.
  if (ioCandidate.distance > kNear && ioCandidate.overshoot / ioCandidate.distance < kCornerRatio && joins) {
    ioCandidate.foot = end;
    ioCandidate.distance = end.DistanceTo(iPick);
    ioCandidate.kind = 1;
  }
}

// The candidate on a 2D line met by a line through the pick.
Candidate2D OnLine(const QORMathLine2D& iLine, const QORMathLine2D& iThroughPick, const SupportSegment2D& iSegment,
                   const Neighbours& iNeighbours, const QORMathPoint2D& iPick, double iUpper) {
  Candidate2D candidate;
  double t = 0.0, s = 0.0;
  // Without a single crossing, as when the line through the pick runs parallel to the segment (a
  // relative angle of 0), the pick's projection gives the foot instead.
  if (iLine.Intersect(iThroughPick, t, s) != 1) t = iLine.ProjectParam(iPick);
  candidate.foot = iLine.EvalPoint(t);
  candidate.direction = iThroughPick.GetDirection();
  candidate.distance = candidate.foot.DistanceTo(iPick);
  if (t >= -kNear && t <= iUpper) {
    candidate.kind = 1;
    candidate.overshoot = 0.0;
  } else {
    ApplyEndRules(candidate, t < 0.0, iSegment.start, iSegment.end, iPick, iNeighbours);
  }
  return candidate;
}
}  // namespace

Tolerances ReadTolerances() {
  const QORTolerance& tolerance = QORGetDefaultTolerance();
  if (tolerance.GetErrorCount() > 0) QORToleranceError(tolerance);
  // Filled by position: the order must match the fields square, angle, length, segment.
  return {tolerance.EpsgForSquareLengthTest(), tolerance.EpsForAngleTest(), tolerance.EpsgForLengthTest(),
          tolerance.EpsgForSegmentTest()};
}

FrameCoordinates ToFrame(const QORMathPlane& iPlane, const QORMathPoint& iPoint) {
  const QORMathVector d = iPoint - iPlane.GetOrigin();
  const QORMathVector& first = iPlane.GetFirstDirection();
  const QORMathVector& second = iPlane.GetSecondDirection();
  return {d * first, d * second, d * (first ^ second)};
}

// Inverts ToFrame only while the plane's two directions are unit and perpendicular; neither
// function normalises them.
QORMathPoint FromFrame(const QORMathPlane& iPlane, double iU, double iV, double iW) {
  const QORMathVector& first = iPlane.GetFirstDirection();
  const QORMathVector& second = iPlane.GetSecondDirection();
  return iPlane.GetOrigin() + iU * first + iV * second + iW * (first ^ second);
}

SegmentChoice NearestSegment(const QORMathLine* iLines, int iCount, const QORMathPoint& iPoint, double iBest) {
  SegmentChoice choice;
  double best = iBest;
  for (int i = 0; i < iCount; ++i) {
    double t = 0.0;
    iLines[i].Project(iPoint, t);
    const QORMathPoint candidate = iLines[i].EvalPoint(std::clamp(t, 0.0, 1.0));
    const double square = (candidate - iPoint).SquareNorm();
    if (square < best) {
      best = square;
      choice = {i, candidate, square};
    }
  }
  return choice;
}

QORMathPoint KeepEndMargin(const QORMathLine& iSegment, const QORMathPoint& iPoint, double iMargin) {
  const QORMathPoint a = iSegment.EvalPoint(0.0), b = iSegment.EvalPoint(1.0);
  const double dA = a.DistanceTo(iPoint), dB = b.DistanceTo(iPoint), length = a.DistanceTo(b);
  // With length 10 and margin 2, a point 1 from the start moves to 2 from it and a point at 5
  // stays; with margin 5 every point goes to the middle. Once this test is passed, a point cannot
  // be too near both ends.
  if (2.0 * iMargin >= length) return iSegment.EvalPoint(0.5);
  if (dA >= iMargin && dB >= iMargin) return iPoint;
  const QORMathVector& direction = iSegment.GetDirection();
  return dB > dA ? a + iMargin * direction : b - iMargin * direction;
}

std::vector<QORMathLine> SectionLines(const QORMathSetOfPoints& iPoints, double iSegmentResolution) {
  std::vector<QORMathLine> lines;
  // Points are read in pairs (0, 1), (2, 3); the last point of an odd count is dropped.
  for (int k = 0; k + 1 < iPoints.GetNumberOfPoints(); k += 2) {
    const QORMathPoint a = iPoints.GetPoint(k), b = iPoints.GetPoint(k + 1);
    const QORMathVector d = b - a;
    const double length = d.Norm();
    if (length <= iSegmentResolution)
      lines.emplace_back(a, QORMathVector(1.0, d.GetY(), d.GetZ()), 2.0 * iSegmentResolution);
    else
      lines.emplace_back(a, d * (1.0 / length), length);
  }
  return lines;
}

Neighbours NeighboursOf(const QORMathLine* iLines, int iCount, int iIndex) {
  Neighbours neighbours;
  // Only the stored order counts: the end of segment i - 1 against the start of i. The first and
  // last segments are not tested against each other, even on a closed outline.
  if (iIndex >= 1)
    neighbours.previousJoins = iLines[iIndex - 1].EvalPoint(1.0).DistanceTo(iLines[iIndex].EvalPoint(0.0)) <= kNear;
  if (iIndex + 1 < iCount)
    neighbours.nextJoins = iLines[iIndex + 1].EvalPoint(0.0).DistanceTo(iLines[iIndex].EvalPoint(1.0)) <= kNear;
  return neighbours;
}

Candidate2D AbsoluteCandidate(const SupportSegment2D& iSegment, const Neighbours& iNeighbours,
                              const QORMathPoint2D& iPick, double iAngle) {
  // The direction is the whole segment vector with scale 1, so t runs from 0 to 1 over the segment
  // and the 0.001 in the upper limit is a share of its length.
  const QORMathLine2D line(iSegment.start, iSegment.end - iSegment.start, 1.0);
  const QORMathLine2D throughPick(iPick, QORMathVector2D(std::cos(iAngle), std::sin(iAngle)));
  return OnLine(line, throughPick, iSegment, iNeighbours, iPick, 1.0 + kNear);
}

Candidate2D RelativeCandidate(const SupportSegment2D& iSegment, const Neighbours& iNeighbours,
                              const QORMathPoint2D& iPick, double iAngle, const QORMathVector2D& iDirection,
                              double iScale, bool iFailed) {
  const QORMathVector2D along = iSegment.end - iSegment.start;
  const double length = along.Norm();
  const QORMathLine2D line = length > kNear ? QORMathLine2D(iSegment.start, along.Normalized(), length)
                                            : QORMathLine2D(iSegment.start, iDirection, iScale);
  const QORMathTransformation2D turn(iPick, iAngle, 2);
  const QORMathLine2D throughPick(iPick, turn * line.GetDirection());
  const double scale = line.GetScale() != 0.0 ? line.GetScale() : 1.0;
  // The scale is the length here, so 0.001 is divided by it: on a segment of length 50, t may
  // reach 1.00002, which is 0.001 past the end.
  Candidate2D candidate = OnLine(line, throughPick, iSegment, iNeighbours, iPick, 1.0 + kNear / scale);
  if (iFailed) {
    candidate.kind = 2;
    candidate.foot = iSegment.start;
    candidate.distance = kFar;
    candidate.overshoot = kFar;
  }
  return candidate;
}

Candidate3D Candidate3DOf(const QORMathLine* iLines, int iCount, int iIndex, const QORMathPoint& iPoint,
                          const QORMathTransformation& iTurn) {
  const QORMathLine& line = iLines[iIndex];
  Candidate3D candidate;
  candidate.direction = (iTurn * QORMathLine(iPoint, line.GetDirection())).GetDirection();
  if (line.GetScale() <= kNear) {
    candidate.kind = 2;
    candidate.foot = line.EvalPoint(0.0);
    candidate.distance = kFar;
    candidate.overshoot = kFar;
    return candidate;
  }
  double t = 0.0;
  line.Project(iPoint, t);
  candidate.foot = line.EvalPoint(t);
  candidate.distance = candidate.foot.DistanceTo(iPoint);
  if (t >= -kNear && t <= 1.0 + kNear / line.GetScale()) {
    candidate.kind = 1;
  } else {
    ApplyEndRules(candidate, t < 0.0, line.EvalPoint(0.0), line.EvalPoint(1.0), iPoint,
                  NeighboursOf(iLines, iCount, iIndex));
  }
  return candidate;
}

template <class Point, class Vector>
int ChooseCandidate(const std::vector<Candidate<Point, Vector>>& iCandidates) {
  int chosen = -1;
  double best = QORMathInfinite, bestOvershoot = QORMathInfinite;
  bool holdsKind1 = false;
  for (std::size_t i = 0; i < iCandidates.size(); ++i) {
    const Candidate<Point, Vector>& candidate = iCandidates[i];
    if (candidate.kind == 1) {
      // Kind 1 has an advantage of 0.001 over a held kind 2: with 5 held, 5.0005 still takes over.
      // Afterwards a kind 2 has to be below 5.0005 - 0.001 = 4.9995 to win it back.
      if (candidate.distance < best + (holdsKind1 ? 0.0 : kNear)) {
        chosen = static_cast<int>(i);
        best = candidate.distance;
        holdsKind1 = true;
      }
    } else if (candidate.kind == 2) {
      const bool nearer = candidate.distance < best - kNear;
      const bool asNearLessOver =
          !holdsKind1 && std::fabs(candidate.distance - best) <= kNear && candidate.overshoot < bestOvershoot;
      if (nearer || asNearLessOver) {
        chosen = static_cast<int>(i);
        best = candidate.distance;
        // bestOvershoot is read only while no kind 1 is held, and the way back from kind 1 passes
        // here, so the kind 1 branch need not touch it.
        bestOvershoot = candidate.overshoot;
        holdsKind1 = false;
      }
    }
  }
  return chosen;
}

// The template body is in this source file, so other sources link against these two instances;
// another candidate type needs its own line here.
template int ChooseCandidate(const std::vector<Candidate2D>&);
template int ChooseCandidate(const std::vector<Candidate3D>&);

bool DegenerateDirection(QORBaseUnknown* iTTRS, const QORMathLine& iSegment, const QORMathPlane* iSupportPlane,
                         const QORMathPoint& iPick, double iLengthResolution, QORMathVector2D& oDirection,
                         double& oScale) {
  oDirection = QORMathVector2D(1.0, 0.0);
  oScale = 1.0;
  if (!QORQuery<QORITTRS>(iTTRS)) return true;
  // The pick's foot on the segment.
  double t = 0.0;
  iSegment.Project(iPick, t);
  const QORMathPoint foot = iSegment.EvalPoint(std::clamp(t, 0.0, 1.0));
  QORMathVector tangent;
  bool found = false;
  if (QORGeoFactory* container = QORCreateWQZContainer(0.001)) {
    QORBody_var body;
    if (SUCCEEDED(QORTPSWQZOperatorsToolBox::CreateBodyFromTTRS(QORGeoFactory_var(container), QORBaseUnknown_var(iTTRS),
                                                                body)) &&
        body && body->GetDimension() == 1) {
      QORSoftwareConfiguration* configuration = new (std::nothrow) QORSoftwareConfiguration();
      QORTopData data(configuration, nullptr);
      QORPoint* point = container->CreatePoint(foot);
      if (QORTopVertexOperator* vertex = QORPGMCreateVertexOperator(container, &data, point)) {
        if (SUCCEEDED(vertex->Run())) {
          if (QORBody* vertexBody = vertex->GetResult()) {
            found = SUCCEEDED(QORTPSWQZOperatorsToolBox::GetTangent(body.get(), vertexBody, container, tangent));
            vertexBody->Release();
          }
        }
        vertex->Release();
      }
      if (point) point->Release();
      if (configuration) configuration->Release();
    }
    // The handle lets go of its body before the container it was created in is closed; vertex,
    // point and configuration are released earlier still. The tangent is a plain value and stays
    // usable afterwards.
    body = nullptr;
    QORCloseWQZContainer(container);
  }
  if (!found || !iSupportPlane) return false;
  const FrameCoordinates from = ToFrame(*iSupportPlane, foot), to = ToFrame(*iSupportPlane, foot + tangent);
  // The part of the tangent along the plane's normal drops out: frame components (0, 3, 4) give
  // the image (0, 3), so direction (0, 1) and scale 3. A tangent along the normal has an image of
  // length 0 and ends in false with the defaults kept.
  const QORMathVector2D image(to.u - from.u, to.v - from.v);
  const double length = image.Norm();
  if (length <= iLengthResolution) return false;
  oDirection = image * (1.0 / length);
  oScale = length;
  return true;
}

}  // namespace QORMarkupGeometry
