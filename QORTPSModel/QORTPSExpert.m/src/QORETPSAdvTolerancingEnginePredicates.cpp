// The geometric predicates of the advisor engine: how the axis, the plane or
// the centre of the toleranced surface set sits against the points, lines
// and planes of the reference frame's datums. They read the surface set and
// the lists and change nothing. A null entry of a list is skipped: it never
// counts as an element found and never fails a test on every element.
#include <cmath>
#include <memory>
#include <vector>

#include "QORETPSAdvTolerancingEngine.h"
#include "QORMathConstants.h"
#include "QORMathLine.h"
#include "QORMathPoint.h"

namespace {
// Names what a predicate wants from the toleranced set. ReadToleranced turns it into the classes
// it accepts: 1 or 4 for Axis, 4 alone for RevoluteAxis, 2 or 3 for Plane and 0 for Center.
enum class Kind { Axis, RevoluteAxis, Plane, Center };

// Both vectors are normalized first, so callers may pass raw directions and normals of different
// lengths.
double AngleBetween(const QORMathVector& iFirst, const QORMathVector& iSecond) {
  return iFirst.Normalized().GetAngleTo(iSecond.Normalized());
}

// Accepts angles near 0 and near pi, because the sense of a direction or normal does not matter
// here. With a precision of 0.01, an angle of 3.135 differs from pi by about 0.0066 and counts as
// parallel.
bool Parallel(const QORMathVector& iFirst, const QORMathVector& iSecond, double iAngular) {
  const double angle = AngleBetween(iFirst, iSecond);
  return std::fabs(angle) <= iAngular || std::fabs(QORPI - angle) <= iAngular;
}

// The absolute value takes in both sides of the right angle. With a precision of 0.01, 1.575 is
// about 0.0042 away from pi/2 and passes.
bool Perpendicular(const QORMathVector& iFirst, const QORMathVector& iSecond, double iAngular) {
  return std::fabs(QORPIBY2 - AngleBetween(iFirst, iSecond)) <= iAngular;
}

// Turns an untyped, 1-based list into typed pointers without the null entries. The cast is
// unchecked, so Element must be the type the list really holds. The pointers are borrowed from the
// list, and the order is kept because some predicates search from the last entry back.
template <class Element>
std::vector<const Element*> Entries(const QORRawCollPV& iList) {
  std::vector<const Element*> entries;
  for (int position = 1; position <= iList.Size(); ++position)
    if (iList[position]) entries.push_back(static_cast<const Element*>(iList[position]));
  return entries;
}

// What a predicate reads of the toleranced set: its axis, reference plane
// or centre, and the precisions it uses.
struct Toleranced {
  // Only the geometry of the requested kind is filled in; the other members keep their default
  // state and must not be read.
  QORMathLine axis;
  QORMathPlane plane;
  // Kept at unit length and taken from whichever plane was chosen, the median one or the set's
  // own.
  QORMathVector normal;
  QORMathPoint center;
  // Stays 0.0 unless the caller asked for it, and a distance test against 0.0 would accept only
  // exact hits. A predicate must therefore request each precision it compares with.
  double linear = 0.0;
  double angular = 0.0;
};
}  // namespace

namespace {
// Common entry of the predicates: checks the class, fetches the geometry of the wanted kind and
// reads the requested precisions. On false the output may be partly filled, and the predicates
// answer false in turn, so an unreadable set looks the same as one that does not match.
bool ReadToleranced(QORETPSAdvTolerancingEngine& iEngine, QORIZEKTTRS* iTTRS, Kind iKind, bool iLinear, bool iAngular,
                    Toleranced& oToleranced) {
  if (!iTTRS) return false;
  // Starts at a value that no kind accepts, so a class left unwritten by a successful call is
  // refused.
  int cls = 6;
  if (FAILED(iTTRS->GetClass(&cls))) return false;
  switch (iKind) {
    case Kind::Axis:
      if (cls != 1 && cls != 4) return false;
      break;
    case Kind::RevoluteAxis:
      if (cls != 4) return false;
      break;
    case Kind::Plane:
      if (cls != 2 && cls != 3) return false;
      break;
    case Kind::Center:
      if (cls != 0) return false;
      break;
  }
  QORMathRGE* element = nullptr;
  const HRESULT result = iTTRS->GetRGE(&element);
  // Takes ownership before the result is checked, so the element is released on each return path,
  // failures included.
  std::unique_ptr<QORMathRGE> owner(element);
  if (FAILED(result) || !element) return false;
  if (iKind == Kind::Axis || iKind == Kind::RevoluteAxis) {
    if (FAILED(element->GetMathLine(oToleranced.axis))) return false;
    oToleranced.axis.SetDirection(oToleranced.axis.GetDirection().Normalized());
  } else if (iKind == Kind::Plane) {
    // A prismatic set is tested against its median plane when it has one.
    QORMathPlane median;
    // Only S_OK selects the median plane. Any other result, success codes such as S_FALSE
    // included, falls back to the set's own plane.
    if (cls == 3 && iEngine.ComputeMedianPlane(QORBaseUnknown_var(iTTRS), median) == S_OK)
      oToleranced.plane = median;
    else if (FAILED(element->GetMathPlane(oToleranced.plane)))
      return false;
    oToleranced.normal = oToleranced.plane.GetNormal().Normalized();
  } else if (FAILED(element->GetMathPoint(oToleranced.center))) {
    return false;
  }
  // Precision 0 is the linear one and 1 the angular one. Reading only what was asked for keeps a
  // failed read of an unneeded precision from turning the predicate false.
  if (iLinear && !iEngine.ReadModelPrecision(0, oToleranced.linear)) return false;
  if (iAngular && !iEngine.ReadModelPrecision(1, oToleranced.angular)) return false;
  return true;
}

bool LineThrough(const QORMathLine& iLine, const QORMathPoint& iPoint, double iLinear) {
  return iLine.DistanceTo(iPoint) <= iLinear;
}
// The absolute value makes the test hold on both sides of the plane, whatever the sign of the
// distance.
bool PlaneThrough(const QORMathPlane& iPlane, const QORMathPoint& iPoint, double iLinear) {
  return std::fabs(iPlane.DistanceTo(iPoint)) <= iLinear;
}
// A line in the reference plane: perpendicular to its normal, origin in it.
bool LineInPlane(const QORMathLine& iLine, const Toleranced& iToleranced) {
  // Once the direction lies in the plane, a single point of the line is enough to place the whole
  // line, so only its origin is measured. Needs both precisions to have been read.
  return Perpendicular(iLine.GetDirection(), iToleranced.normal, iToleranced.angular) &&
         PlaneThrough(iToleranced.plane, iLine.GetOrigin(), iToleranced.linear);
}
// A plane that contains the axis: its normal square to the axis, the axis origin in it.
bool PlaneContainsAxis(const QORMathPlane& iPlane, const Toleranced& iToleranced) {
  // The same reasoning with the roles exchanged: an axis that runs along the plane lies in it as
  // soon as its origin does.
  return Perpendicular(iPlane.GetNormal(), iToleranced.axis.GetDirection(), iToleranced.angular) &&
         PlaneThrough(iPlane, iToleranced.axis.GetOrigin(), iToleranced.linear);
}

// Stops at the first element that passes; an empty or all-null list gives false.
template <class Element, class Test>
bool Some(const QORRawCollPV& iList, Test iTest) {
  for (const Element* element : Entries<Element>(iList))
    if (iTest(*element)) return true;
  return false;
}

template <class Element, class Test>
bool AtLeast(const QORRawCollPV& iList, int iCount, Test iTest) {
  // Elements are counted without being compared with each other, so two coinciding points that
  // pass count as two. The increment comes after the test in the &&, so only elements that pass
  // raise the count.
  int found = 0;
  for (const Element* element : Entries<Element>(iList))
    if (iTest(*element) && ++found >= iCount) return true;
  return false;
}

// Every line passes the line test and every plane the plane test (the lines first).
template <class LineTest, class PlaneTest>
bool Every(const QORRawCollPV& iLines, const QORRawCollPV& iPlanes, LineTest iLineTest, PlaneTest iPlaneTest) {
  // One failure settles the answer, and nothing to test gives true. Callers check that the lists
  // have entries before they come here, but Size() counts null entries as well.
  for (const QORMathLine* line : Entries<QORMathLine>(iLines))
    if (!iLineTest(*line)) return false;
  for (const QORMathPlane* plane : Entries<QORMathPlane>(iPlanes))
    if (!iPlaneTest(*plane)) return false;
  return true;
}

// Of candidates in list order: whether one, from the second-to-last down,
// has a direction not parallel to that of the last.
bool OneNotParallelToLast(const std::vector<QORMathVector>& iDirections, double iAngular) {
  // Comparing with the last direction alone is enough in exact geometry: if all the others are
  // parallel to it, they are parallel to each other. For directions X, Z, Z the last is Z; the
  // middle one is parallel, X is not, and the answer is true.
  if (iDirections.size() < 2) return false;
  const QORMathVector& last = iDirections.back();
  // The decrement inside the condition lets an unsigned index run down to 0 without wrapping in
  // the body. For three entries it visits 1, then 0.
  for (std::size_t index = iDirections.size() - 1; index-- > 0;)
    if (!Parallel(iDirections[index], last, iAngular)) return true;
  return false;
}
}  // namespace

// ---- axis predicates --------------------------------------------------------

bool QORETPSAdvTolerancingEngine::IsAxisOnDRFLine(QORIZEKTTRS* iTTRS, const QORRawCollPV& iLines) {
  Toleranced t;
  // The cheap size check comes first, so the set is not read when there is nothing to compare. The
  // other predicates keep the same order.
  if (iLines.Size() < 1 || !ReadToleranced(*this, iTTRS, Kind::Axis, true, true, t)) return false;
  return Some<QORMathLine>(iLines, [&](const QORMathLine& iLine) {
    // A parallel direction plus one common point make the two lines coincide within the
    // precisions.
    return Parallel(iLine.GetDirection(), t.axis.GetDirection(), t.angular) &&
           LineThrough(t.axis, iLine.GetOrigin(), t.linear);
  });
}

// Two planes that both contain the axis and are not parallel meet exactly in it, so they fix it as
// a datum line would. Planes that miss the axis are dropped before the pairs are compared. Three
// candidates give the pairs 2-0, 2-1 and 1-0, and the first pair that is not parallel ends the
// search.
bool QORETPSAdvTolerancingEngine::IsAxisOnTwoDRFPlanes(QORIZEKTTRS* iTTRS, const QORRawCollPV& iPlanes) {
  Toleranced t;
  if (iPlanes.Size() < 2 || !ReadToleranced(*this, iTTRS, Kind::Axis, true, true, t)) return false;
  std::vector<QORMathVector> normals;
  for (const QORMathPlane* plane : Entries<QORMathPlane>(iPlanes))
    if (PlaneContainsAxis(*plane, t)) normals.push_back(plane->GetNormal());
  // Every pair of candidates, from the last down.
  for (std::size_t later = normals.size(); later-- > 1;)
    for (std::size_t earlier = 0; earlier < later; ++earlier)
      if (!Parallel(normals[later], normals[earlier], t.angular)) return true;
  return false;
}

bool QORETPSAdvTolerancingEngine::IsAxisThroughTwoDRFPoints(QORIZEKTTRS* iTTRS, const QORRawCollPV& iPoints) {
  Toleranced t;
  // Points have no direction, so the angular precision is not requested.
  if (iPoints.Size() < 2 || !ReadToleranced(*this, iTTRS, Kind::Axis, true, false, t)) return false;
  return AtLeast<QORMathPoint>(iPoints, 2,
                               [&](const QORMathPoint& iPoint) { return LineThrough(t.axis, iPoint, t.linear); });
}

// Each line and each plane of the lists must pass. The tests are crossed: a plane is perpendicular
// to the axis when its normal is parallel to it.
bool QORETPSAdvTolerancingEngine::IsAxisPerpendicularToDRF(QORIZEKTTRS* iTTRS, const QORRawCollPV& iLines,
                                                           const QORRawCollPV& iPlanes) {
  Toleranced t;
  if (iLines.Size() + iPlanes.Size() < 1 || !ReadToleranced(*this, iTTRS, Kind::Axis, false, true, t)) return false;
  return Every(
      iLines, iPlanes,
      [&](const QORMathLine& iLine) { return Perpendicular(iLine.GetDirection(), t.axis.GetDirection(), t.angular); },
      [&](const QORMathPlane& iPlane) { return Parallel(iPlane.GetNormal(), t.axis.GetDirection(), t.angular); });
}

// Mirror of IsAxisPerpendicularToDRF: lines must run along the axis, while the normals of planes
// must stand square to it. Only directions count, so the distance of a datum from the axis plays
// no part.
bool QORETPSAdvTolerancingEngine::IsAxisParallelToDRF(QORIZEKTTRS* iTTRS, const QORRawCollPV& iLines,
                                                      const QORRawCollPV& iPlanes) {
  Toleranced t;
  if (iLines.Size() + iPlanes.Size() < 1 || !ReadToleranced(*this, iTTRS, Kind::Axis, false, true, t)) return false;
  return Every(
      iLines, iPlanes,
      [&](const QORMathLine& iLine) { return Parallel(iLine.GetDirection(), t.axis.GetDirection(), t.angular); },
      [&](const QORMathPlane& iPlane) { return Perpendicular(iPlane.GetNormal(), t.axis.GetDirection(), t.angular); });
}

// Uses the containment test of IsAxisOnTwoDRFPlanes, but one plane is enough and only a set of
// class 4 is accepted; class 1 gives false.
bool QORETPSAdvTolerancingEngine::IsRevoluteAxisInDRFPlane(QORIZEKTTRS* iTTRS, const QORRawCollPV& iPlanes) {
  Toleranced t;
  if (iPlanes.Size() < 1 || !ReadToleranced(*this, iTTRS, Kind::RevoluteAxis, true, true, t)) return false;
  return Some<QORMathPlane>(iPlanes, [&](const QORMathPlane& iPlane) { return PlaneContainsAxis(iPlane, t); });
}

// ---- plane predicates -------------------------------------------------------

bool QORETPSAdvTolerancingEngine::IsDRFPointInTTRSPlane(QORIZEKTTRS* iTTRS, const QORRawCollPV& iPoints) {
  Toleranced t;
  if (iPoints.Size() < 1 || !ReadToleranced(*this, iTTRS, Kind::Plane, true, false, t)) return false;
  return Some<QORMathPoint>(iPoints,
                            [&](const QORMathPoint& iPoint) { return PlaneThrough(t.plane, iPoint, t.linear); });
}

// Parallel normals and the datum plane's origin within the linear precision of the set's plane
// make the two planes coincide. An opposite normal is accepted, since Parallel ignores the sense.
bool QORETPSAdvTolerancingEngine::IsDRFPlaneOnTTRSPlane(QORIZEKTTRS* iTTRS, const QORRawCollPV& iPlanes) {
  Toleranced t;
  if (iPlanes.Size() < 1 || !ReadToleranced(*this, iTTRS, Kind::Plane, true, true, t)) return false;
  return Some<QORMathPlane>(iPlanes, [&](const QORMathPlane& iPlane) {
    return Parallel(iPlane.GetNormal(), t.normal, t.angular) && PlaneThrough(t.plane, iPlane.GetOrigin(), t.linear);
  });
}

bool QORETPSAdvTolerancingEngine::IsDRFLineInTTRSPlane(QORIZEKTTRS* iTTRS, const QORRawCollPV& iLines) {
  Toleranced t;
  if (iLines.Size() < 1 || !ReadToleranced(*this, iTTRS, Kind::Plane, true, true, t)) return false;
  return Some<QORMathLine>(iLines, [&](const QORMathLine& iLine) { return LineInPlane(iLine, t); });
}

// Asks for two passing lines without comparing them, so their directions and positions relative to
// each other do not matter.
bool QORETPSAdvTolerancingEngine::AreTwoDRFLinesInTTRSPlane(QORIZEKTTRS* iTTRS, const QORRawCollPV& iLines) {
  Toleranced t;
  if (iLines.Size() < 2 || !ReadToleranced(*this, iTTRS, Kind::Plane, true, true, t)) return false;
  return AtLeast<QORMathLine>(iLines, 2, [&](const QORMathLine& iLine) { return LineInPlane(iLine, t); });
}

bool QORETPSAdvTolerancingEngine::AreDRFPointAndLineInTTRSPlane(QORIZEKTTRS* iTTRS, const QORRawCollPV& iPoints,
                                                                const QORRawCollPV& iLines) {
  Toleranced t;
  if (iPoints.Size() < 1 || iLines.Size() < 1 || !ReadToleranced(*this, iTTRS, Kind::Plane, true, true, t))
    return false;
  // Lines are filtered first, because without a line in the plane the points need not be looked
  // at. Both vectors only borrow pointers from the datum lists.
  std::vector<const QORMathLine*> lines;
  for (const QORMathLine* line : Entries<QORMathLine>(iLines))
    if (LineInPlane(*line, t)) lines.push_back(line);
  if (lines.empty()) return false;
  std::vector<const QORMathPoint*> points;
  for (const QORMathPoint* point : Entries<QORMathPoint>(iPoints))
    if (PlaneThrough(t.plane, *point, t.linear)) points.push_back(point);
  // A point off a line of the plane gives true; a line through the point is
  // no longer tested against the points before it.
  for (std::size_t point = points.size(); point-- > 0;) {
    for (std::size_t line = lines.size(); line-- > 0;) {
      if (lines[line]->DistanceTo(*points[point]) > t.linear) return true;
      // Erasing while walking down leaves the lower indices valid. Once lines is empty the inner
      // loop no longer runs and the remaining points lead to false.
      lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(line));
    }
  }
  return false;
}

// Counts points within the linear precision of the plane and stops at the third. How the points
// lie relative to each other is not part of the test.
bool QORETPSAdvTolerancingEngine::AreThreeDRFPointsInTTRSPlane(QORIZEKTTRS* iTTRS, const QORRawCollPV& iPoints) {
  Toleranced t;
  if (iPoints.Size() < 3 || !ReadToleranced(*this, iTTRS, Kind::Plane, true, false, t)) return false;
  return AtLeast<QORMathPoint>(iPoints, 3,
                               [&](const QORMathPoint& iPoint) { return PlaneThrough(t.plane, iPoint, t.linear); });
}

// The reference is a normal here, not an axis, so the tests swap compared with
// IsAxisPerpendicularToDRF: a line perpendicular to the plane runs along its normal, and a plane
// perpendicular to it has a normal square to that one.
bool QORETPSAdvTolerancingEngine::IsDRFPerpendicularToTTRSPlane(QORIZEKTTRS* iTTRS, const QORRawCollPV& iLines,
                                                                const QORRawCollPV& iPlanes) {
  Toleranced t;
  if (iLines.Size() + iPlanes.Size() < 1 || !ReadToleranced(*this, iTTRS, Kind::Plane, false, true, t)) return false;
  return Every(
      iLines, iPlanes, [&](const QORMathLine& iLine) { return Parallel(iLine.GetDirection(), t.normal, t.angular); },
      [&](const QORMathPlane& iPlane) { return Perpendicular(iPlane.GetNormal(), t.normal, t.angular); });
}

// Orientation only: a datum plane far away from the set's plane still passes, since no linear
// precision is read or compared.
bool QORETPSAdvTolerancingEngine::IsDRFParallelToTTRSPlane(QORIZEKTTRS* iTTRS, const QORRawCollPV& iLines,
                                                           const QORRawCollPV& iPlanes) {
  Toleranced t;
  if (iLines.Size() + iPlanes.Size() < 1 || !ReadToleranced(*this, iTTRS, Kind::Plane, false, true, t)) return false;
  return Every(
      iLines, iPlanes,
      [&](const QORMathLine& iLine) { return Perpendicular(iLine.GetDirection(), t.normal, t.angular); },
      [&](const QORMathPlane& iPlane) { return Parallel(iPlane.GetNormal(), t.normal, t.angular); });
}

// ---- centre predicates ------------------------------------------------------

bool QORETPSAdvTolerancingEngine::IsCenterOnDRFPoint(QORIZEKTTRS* iTTRS, const QORRawCollPV& iPoints) {
  Toleranced t;
  if (iPoints.Size() < 1 || !ReadToleranced(*this, iTTRS, Kind::Center, true, false, t)) return false;
  return Some<QORMathPoint>(iPoints,
                            [&](const QORMathPoint& iPoint) { return iPoint.DistanceTo(t.center) <= t.linear; });
}

// The distance is measured from the datum line to the centre, the reverse of the axis predicates,
// where the set's own line is measured against a datum point.
bool QORETPSAdvTolerancingEngine::IsCenterOnDRFLine(QORIZEKTTRS* iTTRS, const QORRawCollPV& iLines) {
  Toleranced t;
  if (iLines.Size() < 1 || !ReadToleranced(*this, iTTRS, Kind::Center, true, false, t)) return false;
  return Some<QORMathLine>(iLines, [&](const QORMathLine& iLine) { return LineThrough(iLine, t.center, t.linear); });
}

// Two planes through the centre that are not parallel leave only their common line through it.
// Only the normals are kept, because once a plane has passed the distance test its position no
// longer matters.
bool QORETPSAdvTolerancingEngine::IsCenterOnTwoDRFPlanes(QORIZEKTTRS* iTTRS, const QORRawCollPV& iPlanes) {
  Toleranced t;
  if (iPlanes.Size() < 2 || !ReadToleranced(*this, iTTRS, Kind::Center, true, true, t)) return false;
  std::vector<QORMathVector> normals;
  for (const QORMathPlane* plane : Entries<QORMathPlane>(iPlanes))
    if (PlaneThrough(*plane, t.center, t.linear)) normals.push_back(plane->GetNormal());
  return OneNotParallelToLast(normals, t.angular);
}

// True when a line and a plane through the centre cross there, so that they pin down one point. A
// line perpendicular to the plane's normal lies in the plane and pins nothing. With both the
// line's direction and the normal along Z, the angle is 0, far from pi/2, and the answer is true.
bool QORETPSAdvTolerancingEngine::IsCenterOnDRFLineAndPlane(QORIZEKTTRS* iTTRS, const QORRawCollPV& iLines,
                                                            const QORRawCollPV& iPlanes) {
  Toleranced t;
  if (iLines.Size() < 1 || iPlanes.Size() < 1 || !ReadToleranced(*this, iTTRS, Kind::Center, true, true, t))
    return false;
  std::vector<const QORMathLine*> lines;
  for (const QORMathLine* line : Entries<QORMathLine>(iLines))
    if (LineThrough(*line, t.center, t.linear)) lines.push_back(line);
  std::vector<const QORMathPlane*> planes;
  for (const QORMathPlane* plane : Entries<QORMathPlane>(iPlanes))
    if (PlaneThrough(*plane, t.center, t.linear)) planes.push_back(plane);
  for (std::size_t line = lines.size(); line-- > 0;)
    for (std::size_t plane = planes.size(); plane-- > 0;)
      if (!Perpendicular(lines[line]->GetDirection(), planes[plane]->GetNormal(), t.angular)) return true;
  return false;
}

// Two lines through the centre with different directions meet only there. Lines that miss the
// centre are dropped first, so the size check at the top does not yet promise two candidates;
// OneNotParallelToLast checks again.
bool QORETPSAdvTolerancingEngine::IsCenterOnTwoDRFLines(QORIZEKTTRS* iTTRS, const QORRawCollPV& iLines) {
  Toleranced t;
  if (iLines.Size() < 2 || !ReadToleranced(*this, iTTRS, Kind::Center, true, true, t)) return false;
  std::vector<QORMathVector> directions;
  for (const QORMathLine* line : Entries<QORMathLine>(iLines))
    if (LineThrough(*line, t.center, t.linear)) directions.push_back(line->GetDirection());
  return OneNotParallelToLast(directions, t.angular);
}

// Looks for three planes through the centre whose normals are pairwise not parallel. It works
// greedily from the end: the last normal is fixed, the next differing one becomes the second, and
// the rest are searched for a third. For normals X, Y, Z, Z the last Z is first, the other Z is
// skipped, Y becomes the second and X completes the set.
bool QORETPSAdvTolerancingEngine::IsCenterOnThreeDRFPlanes(QORIZEKTTRS* iTTRS, const QORRawCollPV& iPlanes) {
  Toleranced t;
  if (iPlanes.Size() < 3 || !ReadToleranced(*this, iTTRS, Kind::Center, true, true, t)) return false;
  std::vector<QORMathVector> normals;
  for (const QORMathPlane* plane : Entries<QORMathPlane>(iPlanes))
    if (PlaneThrough(*plane, t.center, t.linear)) normals.push_back(plane->GetNormal());
  // The earlier check counted all list entries; this one counts only the planes that really pass
  // through the centre.
  if (normals.size() < 3) return false;
  const QORMathVector first = normals.back();
  // Down from the second-to-last to the second: the first normal not
  // parallel to the last one is the second direction.
  std::size_t index = normals.size() - 1;
  bool found = false;
  // Stops before entry 0, since a second direction found there would leave no candidate for the
  // third. With four normals it visits 2 and then 1.
  while (index-- > 1) {
    if (!Parallel(normals[index], first, t.angular)) {
      found = true;
      break;
    }
  }
  if (!found) return false;
  // The index still points at the second direction, and the loop below continues from the entry
  // beneath it. The entries skipped above it were parallel to the first and could not serve as the
  // third.
  const QORMathVector second = normals[index];
  while (index-- > 0)
    if (!Parallel(normals[index], first, t.angular) && !Parallel(normals[index], second, t.angular)) return true;
  return false;
}
