// The fit of a candidate plane: whether the plane of an existing view can
// hold the annotation, given its case code and elements, and the offset of
// the annotation from the plane offsets are measured from. Along the way the
// leader anchor is placed on the surface set, the leader extremity computed
// and the zero-Z state settled.
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "QORComponentFactory.h"
#include "QORFace.h"
#include "QORIDibSupportPlane.h"
#include "QORIRGE.h"
#include "QORIRGETopology.h"
#include "QORITPS3DGeoVisu.h"
#include "QORITPSAnnotationServices.h"
#include "QORITPSTTRSElementServices.h"
#include "QORIUnknownList.h"
#include "QORIZEKDimControlZ.h"
#include "QORIZEKDrawable.h"
#include "QORListPtrQORCell.h"
#include "QORMathConstants.h"
#include "QORMathRGE.h"
#include "QORMathSetOfPoints.h"
#include "QORMathTransformation.h"
#include "QORPoint.h"
#include "QORSurface.h"
#include "QORTPSOperatorAnnotPlaneBase.h"
#include "QORTPSOperatorPlaneOfDimOnFillet.h"
#include "QORTPSOperatorPlaneOfDimOnGSM.h"
#include "QORTPSOperatorPtVector.h"
#include "QORTolerance.h"
#include "RepBoundingSphere.h"

namespace {

// Both angular tolerances are in radians, and the perpendicular test is ten times wider than the
// parallel one.
constexpr double kPerpendicularAngle = 1.0e-4;
constexpr double kParallelAngle = 1.0e-5;
constexpr double kAcceptance = 1.0e-5;
constexpr double kPointInPlane = 1.0e-6;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

double NullLength() { return QORGetDefaultTolerance().EpsgForSquareLengthTest(); }
double DistanceValue() { return QORGetDefaultTolerance().EpsgForLengthTest(); }

// Shifts the plane along its own normal, so a positive offset lies on the side the normal points
// to. A plane at Z = 0 with normal +Z and offset 5 ends at Z = 5.
QORMathPlane MovedBy(const QORMathPlane& iPlane, double iOffset) {
  QORMathPlane moved = iPlane;
  moved.SetOrigin(iPlane.GetOrigin() + iOffset * iPlane.GetNormal());
  return moved;
}

// Keeps the orientation and passes the plane through the point, which need not lie on the original
// plane.
QORMathPlane MovedTo(const QORMathPlane& iPlane, const QORMathPoint& iPoint) {
  QORMathPlane moved = iPlane;
  moved.SetOrigin(iPoint);
  return moved;
}

}  // namespace

// Compares with the candidate's normal, not with the plane itself: a direction that passes runs
// along the candidate plane. candidateNormal_ is set at the start of FitByCase, so the test has no
// meaning before that.
bool QORTPSOperatorAnnotPlaneBase::IsPerpendicular(const QORMathVector& iVector) const {
  const double angle = iVector.GetAngleTo(candidateNormal_);
  return std::fabs(angle - QORPI / 2.0) < kPerpendicularAngle ||
         std::fabs(angle - 3.0 * QORPI / 2.0) < kPerpendicularAngle;
}

// True for a direction that runs along the candidate's normal and so pierces the plane squarely.
// Angles near 0 and near pi both pass, so the sense of the direction does not matter.
bool QORTPSOperatorAnnotPlaneBase::IsParallel(const QORMathVector& iVector) const {
  const double angle = iVector.GetAngleTo(candidateNormal_);
  return angle < kParallelAngle || std::fabs(angle - QORPI) < kParallelAngle;
}

// Gives the plane that offsets are measured from. The candidate serves unless useAnnotationView_
// is set and the annotation yields its own view; from then on the view's plane is used and the
// candidate is no longer a fallback.
QORMathPlane QORTPSOperatorAnnotPlaneBase::ReferencePlane() {
  if (!useAnnotationView_ || !annotation_) return candidate_;
  QORIZEKDrawable_var drawable = QORQuery<QORIZEKDrawable>(annotation_);
  if (!drawable) return candidate_;
  QORBaseUnknown* found = nullptr;
  if (FAILED(drawable->GetView(&found)) || !found) return candidate_;
  QORBaseUnknown_var view = QORBaseUnknown_var::Adopt(found);
  QORMathPlane reference;
  if (QORITPSView_var tpsView = QORQuery<QORITPSView>(view.get())) {
    int standard = 0;
    // Only the success of this call counts; the value it returns is not used.
    if (SUCCEEDED(tpsView->GetStandardElement(&standard))) {
      QORMathPlane* plane = nullptr;
      if (SUCCEEDED(tpsView->GetPlane(&plane)) && plane) reference = *plane;
      delete plane;
      return reference;
    }
  }
  QORIDibSupportPlane_var support = QORQuery<QORIDibSupportPlane>(view.get());
  if (support) support->GetPlane(reference);
  return reference;
}

// Judges offset_, which the caller must have set. View code 10 wants the annotation on the plane,
// code 9 on it or on its negative side, and other codes take any offset. An offset of -3 passes
// for code 9 and fails for code 10; 0.5 fails for both.
unsigned char QORTPSOperatorAnnotPlaneBase::Accept() const {
  if (candidateViewCode_ == 10) return std::fabs(offset_) <= kAcceptance;
  if (candidateViewCode_ == 9) return offset_ <= kAcceptance;
  return 1;
}

// offset_ is written even when the answer is 0, so after a refusal it holds the rejected value
// until another fit replaces it.
unsigned char QORTPSOperatorAnnotPlaneBase::PointFit(const QORMathPoint& iPoint) {
  offset_ = SignedDistance(iPoint, ReferencePlane());
  return Accept();
}

// Wants a line that runs along the candidate plane. Within the angular tolerance its points then
// share one distance from the candidate, so measuring the origin is enough.
unsigned char QORTPSOperatorAnnotPlaneBase::PerpendicularLineFit(const QORMathLine& iLine) {
  if (!IsPerpendicular(iLine.GetDirection())) return 0;
  offset_ = SignedDistance(iLine.GetOrigin(), ReferencePlane());
  return Accept();
}

// The plane counterpart of PerpendicularLineFit: with parallel planes, one point gives the offset
// for the whole plane.
unsigned char QORTPSOperatorAnnotPlaneBase::ParallelPlaneFit(const QORMathPlane& iPlane) {
  if (!IsParallel(iPlane.GetNormal())) return 0;
  offset_ = SignedDistance(iPlane.GetOrigin(), ReferencePlane());
  return Accept();
}

// Used where the geometry crosses the candidate and has no single offset. The distance of iPoint
// is only a first guess, which the bounded search may replace with another offset where the plane
// meets the surface set. In zero-Z mode the distance is taken from the candidate instead of the
// reference plane.
unsigned char QORTPSOperatorAnnotPlaneBase::PlaceFrom(const QORMathPoint& iPoint) {
  if (zeroZMode_) {
    offset_ = SignedDistance(iPoint, candidate_);
    return ZeroZPlacement();
  }
  const QORMathPlane reference = ReferencePlane();
  offset_ = SignedDistance(iPoint, reference);
  double low = 0.0, high = 0.0;
  ViewCodeBounds(low, high);
  return PlaceWithinBounds(low, high, reference, offset_);
}

unsigned char QORTPSOperatorAnnotPlaneBase::ParallelLineFit(const QORMathLine& iLine, const QORMathPoint* iPoint) {
  const QORMathPoint y = iPoint ? *iPoint : iLine.GetOrigin();
  // An annotation of kind 8 under conversion_ skips the direction test and goes straight to the
  // placement.
  if (!IsParallel(iLine.GetDirection()) && !(ComputeKind() == 8 && conversion_)) return 0;
  if (!PlaceFrom(y)) return 0;
  return Accept();
}

unsigned char QORTPSOperatorAnnotPlaneBase::PerpendicularPlaneFit(const QORMathPlane& iPlane,
                                                                  const QORMathPoint* iPoint) {
  if (!IsPerpendicular(iPlane.GetNormal())) return 0;
  // Without a given point the search starts from the candidate's own origin, which is offset 0
  // when the candidate is also the reference plane.
  const QORMathPoint y = iPoint ? *iPoint : candidate_.GetOrigin();
  if (!PlaceFrom(y)) return 0;
  return Accept();
}

// Sorts the line by its direction. Along the normal it is refused, along the plane its origin
// gives the offset, and an oblique line goes through the general placement of PlaceFrom.
unsigned char QORTPSOperatorAnnotPlaneBase::LineFitInPlane(const QORMathLine& iLine, const QORMathPoint* iPoint) {
  if (IsParallel(iLine.GetDirection())) return 0;
  if (IsPerpendicular(iLine.GetDirection())) {
    offset_ = SignedDistance(iLine.GetOrigin(), ReferencePlane());
    if (zeroZMode_) {
      offset_ = SignedDistance(iLine.GetOrigin(), candidate_);
      if (!ZeroZPlacement()) return 0;
    } else if (candidateViewCode_ == 9 || candidateViewCode_ == 10) {
      double low = 0.0, high = 0.0;
      ViewCodeBounds(low, high);
      if (!PlaceWithinBounds(low, high, ReferencePlane(), offset_)) return 0;
    }
    return Accept();
  }
  const QORMathPoint y = iPoint ? *iPoint : candidate_.GetOrigin();
  if (!PlaceFrom(y)) return 0;
  return Accept();
}

// Gives the offset range for the search in PlaceWithinBounds: unlimited for codes 1 to 6 and 16,
// zero or negative for code 9, and exactly zero for the rest. This is narrower than Accept for a
// code such as 7, which Accept lets through at any offset.
void QORTPSOperatorAnnotPlaneBase::ViewCodeBounds(double& oLow, double& oHigh) const {
  const int code = candidateViewCode_;
  if ((code >= 1 && code <= 6) || code == 16) {
    oLow = -kInfinity;
    oHigh = kInfinity;
  } else if (code == 9) {
    oLow = -kInfinity;
    oHigh = 0.0;
  } else {
    oLow = 0.0;
    oHigh = 0.0;
  }
}

// False when the set offers no 3D visu or no sphere comes out of it. PlaceWithinBounds then fails
// before trying a single plane.
bool QORTPSOperatorAnnotPlaneBase::TTRSBoundingSphere(QORMathPoint& oCentre, double& oRadius) {
  QORITTRS_var ttrs = AnnotationTTRS();
  QORITPS3DGeoVisu_var visu = QORQuery<QORITPS3DGeoVisu>(ttrs.get());
  return visu && TakeRepBoundingSphere(visu->BuildRep(), oCentre, oRadius);
}

// Looks for an offset from iFrom, inside the bounds, at which the moved plane meets the surface
// set. The tries run from the most to the least preferred: the caller's offset, the sphere's
// centre, a point of each component, then evenly spread samples. ioOffset changes only on success,
// and success also leaves the leader anchor placed for the plane that was found.
unsigned char QORTPSOperatorAnnotPlaneBase::PlaceWithinBounds(double iLow, double iHigh, const QORMathPlane& iFrom,
                                                              double& ioOffset) {
  const double t = DistanceValue();
  const auto within = [&](double iValue) { return iLow - t <= iValue && iValue <= iHigh + t; };
  QORMathPoint centre;
  double radius = 0.0;
  if (!TTRSBoundingSphere(centre, radius)) return 0;
  const double d = SignedDistance(centre, iFrom);
  const double nearest = d - radius;
  const double farthest = d + radius;
  // The set lies between nearest and farthest, so a range that misses this span is refused without
  // a clash computation. With the centre at 10 and radius 3 the span is 7 to 13; view code 9
  // allows at most 0, so the answer is 0 at once.
  if (nearest > iHigh + t || farthest < iLow - t) return 0;
  if (within(ioOffset) && LeaderAnchorOnPlane(MovedBy(iFrom, ioOffset))) return 1;
  if (within(d) && LeaderAnchorOnPlane(MovedTo(iFrom, centre))) {
    ioOffset = d;
    return 1;
  }
  QORITTRS_var ttrs = AnnotationTTRS();
  int composite = 0;
  if (ttrs && SUCCEEDED(ttrs->IsComposite(&composite)) && composite == 1) {
    QORListValQORBaseUnknown_var components;
    ttrs->GetComponents(&components);
    for (int i = 1; i <= components.Size(); ++i) {
      const QORMathPoint point = FirstCellPoint(components[i].get());
      const double dc = SignedDistance(point, iFrom);
      if (within(dc) && LeaderAnchorOnPlane(MovedTo(iFrom, point))) {
        ioOffset = dc;
        return 1;
      }
    }
  }
  // Clipping to the sphere makes both ends finite even where the view code sets no limit, which
  // the even sampling below depends on.
  const double low = std::max(iLow, nearest);
  const double high = std::min(iHigh, farthest);
  for (int n = 2; n <= 16; n *= 2) {
    for (int i = 0; i <= n; ++i) {
      // Even steps repeat samples of the coarser round and are skipped after the first one. From 0
      // to 8 the tries are 0, 4, 8, then 2, 6, then 1, 3, 5, 7, then the odd halves: 17 planes at
      // most, each costing a clash.
      if (n > 2 && i % 2 == 0) continue;
      const double z = low + i * (high - low) / n;
      if (LeaderAnchorOnPlane(MovedBy(iFrom, z))) {
        ioOffset = z;
        return 1;
      }
    }
  }
  return 0;
}

// Returns the point of the component's first cell, or the origin (0, 0, 0) when there is none. The
// caller needs no separate failure signal, because the point still has to pass the bounds and the
// clash test.
QORMathPoint QORTPSOperatorAnnotPlaneBase::FirstCellPoint(QORBaseUnknown* iComponent) {
  QORMathPoint point(0, 0, 0);
  QORITTRS_var component = QORQuery<QORITTRS>(iComponent);
  if (!component) return point;
  QORListValQORBaseUnknown_var elements;
  if (FAILED(component->GetComponents(&elements))) return point;
  QORBaseUnknown_var element;
  for (int i = 1; i <= elements.Size() && !element; ++i)
    if (QORQuery<QORIRGE>(elements[i])) element = elements[i];
  QORIRGETopology_var topology = QORQuery<QORIRGETopology>(element.get());
  if (!topology) return point;
  QORListPtrQORCell* cells = nullptr;
  if (FAILED(topology->GetCells(&cells)) || !cells) return point;
  std::unique_ptr<QORListPtrQORCell> held(cells);
  if (cells->Size() >= 1 && (*cells)[1]) {
    QORBaseUnknown* geometry = nullptr;
    if (SUCCEEDED((*cells)[1]->GetFirstGeometry(&geometry)) && geometry) {
      // The class check has to precede the cast, since the first geometry of a cell need not be a
      // point.
      if (geometry->IsAKindOf(QORPoint::ClassName())) point = static_cast<QORPoint*>(geometry)->GetPoint();
      geometry->Release();
    }
  }
  // Each cell in the list is released here, including those never looked at; the unique_ptr frees
  // only the list itself.
  for (int i = 1; i <= cells->Size(); ++i)
    if ((*cells)[i]) (*cells)[i]->Release();
  return point;
}

// Works in two stages: first a placement that the view code allows, then an attempt to bring it to
// the candidate itself. Only the first can fail the fit; if the second fails, the first offset and
// its anchor stay in force.
unsigned char QORTPSOperatorAnnotPlaneBase::ZeroZPlacement() {
  double low = 0.0, high = 0.0;
  ViewCodeBounds(low, high);
  if (!PlaceWithinBounds(low, high, candidate_, offset_)) return 0;
  double copy = offset_;
  // Bounds of 0 and 0 leave only offsets within the length tolerance of the candidate. The search
  // works on a copy, and offset_ takes it over only on success.
  if (PlaceWithinBounds(0.0, 0.0, candidate_, copy)) {
    // This changes the annotation itself, so trying a candidate in zero-Z mode is not a pure
    // query.
    if (QORIZEKDimControlZ_var control = QORQuery<QORIZEKDimControlZ>(annotation_)) control->SetZControl(1);
    offset_ = copy;
    zeroZKept_ = 1;
  }
  return 1;
}

// Cuts the surface set with the plane and puts the leader anchor on the cut, as near as possible
// to the annotation's position. A return of 0 leaves the anchor members untouched, which lets the
// searches try plane after plane without losing an earlier result.
unsigned char QORTPSOperatorAnnotPlaneBase::LeaderAnchorOnPlane(const QORMathPlane& iPlane) {
  clash_.SetPlane(&iPlane);
  if (FAILED(clash_.Compute())) return 0;
  QORMathSetOfPoints* found = nullptr;
  if (FAILED(clash_.GetPoints(&found)) || !found) return 0;
  std::unique_ptr<QORMathSetOfPoints> points(found);
  const int count = points->GetNumberOfPoints();
  if (count < 2) return 0;
  // Distances are compared inside the plane, so the position is projected onto it first.
  const QORMathPoint y = iPlane.Project(QORMathPoint(position_));
  const double nullLength = NullLength();
  bool first = true;
  double best = 0.0;
  // The points come in pairs, each the two ends of a segment: 0 with 1, 2 with 3. A leftover
  // single point at the end is ignored.
  for (int i = 0; i + 1 < count; i += 2) {
    const QORMathPoint a = points->GetPoint(i);
    const QORMathPoint b = points->GetPoint(i + 1);
    QORMathVector along = b - a;
    double scale = along.Norm();
    // A segment of almost no length has no usable direction. An arbitrary one and a tiny length
    // keep the divisions by scale away from zero, and the result stays at or next to the point.
    if (scale <= nullLength) {
      along = QORMathVector(1, 0, 0);
      scale = 2.0 * nullLength;
    } else {
      along = along * (1.0 / scale);
    }
    // The parameter is the position along the segment, with 0 at a and 1 at b; outside that range
    // the nearer end is taken. With a = (0,0,0), b = (4,0,0) and y = (1,3,0) it is 1/4, the
    // nearest point is (1,0,0) and the squared distance is 9.
    const double parameter = ((y - a) * along) / scale;
    const QORMathPoint nearest = parameter < 0.0 ? a : parameter > 1.0 ? b : a + (parameter * scale) * along;
    const double distance = (nearest - y).SquareNorm();
    // The flag is needed because best starts at 0, and no squared distance could be smaller than
    // that.
    if (first || distance < best) {
      first = false;
      best = distance;
      anchorPoint_ = nearest;
    }
  }
  // The point-vector operator moves the anchor onto the surface set and gives
  // the direction there (its kind is the anchor's mode); when it cannot
  // compute, the clash's point stands.
  QORTPSOperatorPtVector pointVector;
  double anchor[3];
  anchorPoint_.GetCoord(anchor);
  QORITTRS_var ttrs = AnnotationTTRS();
  if (ttrs && SUCCEEDED(pointVector.SetTTRS(ttrs.get())) && SUCCEEDED(pointVector.SetPoint(anchor)) &&
      SUCCEEDED(pointVector.Compute())) {
    double* point = nullptr;
    if (SUCCEEDED(pointVector.GetPoint(&point)) && point) anchorPoint_ = QORMathPoint(point[0], point[1], point[2]);
    delete[] point;
    int kind = 0;
    double* vector = nullptr;
    // Direction and mode change only when a vector is delivered; otherwise they keep the values
    // they had before this call.
    if (SUCCEEDED(pointVector.GetVector(&kind, &vector)) && vector) {
      anchorDirection_ = QORMathVector(vector[0], vector[1], vector[2]);
      anchorMode_ = kind;
    }
    delete[] vector;
  }
  return 1;
}

HRESULT QORTPSOperatorAnnotPlaneBase::ComputeLeaderExtremity(const QORMathPlane& iPlane) {
  // Writing the anchor first gives the extremity a defined value on each early failure below. It
  // also means LeaderAnchorOnPlane should have placed the anchor beforehand.
  anchorPoint_.GetCoord(extremity_);
  if (!(leaderSetting_ == 1 || leaderSetting_ == 2) || candidateViewCode_ == 10) return E_FAIL;
  QORITTRS_var ttrs = AnnotationTTRS();
  if (!ttrs) return E_FAIL;
  QORITPSAnnotationServices* services = nullptr;
  if (FAILED(QORTPSInstantiateComponent(27, IID_QORITPSAnnotationServices, reinterpret_cast<void**>(&services))) ||
      !services)
    return E_FAIL;
  QORITPSAnnotationServices_var held = QORITPSAnnotationServices_var::Adopt(services);
  // The service reads this copy and writes extremity_, so its input and output arrays do not
  // overlap.
  double anchor[3];
  anchorPoint_.GetCoord(anchor);
  return held->ComputeTTRSBodyOperation(anchor, &iPlane, QORBaseUnknown_var(ttrs.get()), leaderSetting_, inLimits_,
                                        candidateViewCode_, nullptr, extremity_);
}

// Settles the annotation on the candidate itself when the leader can land there with an anchor
// mode from 0 to 2. Otherwise offset_ and zeroZKept_ stay as they were.
void QORTPSOperatorAnnotPlaneBase::ZeroZOnCandidate() {
  if (LeaderAnchorOnPlane(candidate_) && anchorMode_ >= 0 && anchorMode_ <= 2) {
    zeroZKept_ = 1;
    offset_ = 0.0;
  }
}

// A null argument means that form is not wanted. Each form asked for must be available, otherwise
// the answer is false, though forms read earlier in the list may already have been written.
bool QORTPSOperatorAnnotPlaneBase::TTRSGeometry(QORMathPoint* oPoint, QORMathLine* oLine, QORMathPlane* oPlane) {
  QORITTRS_var ttrs = AnnotationTTRS();
  if (!ttrs) return false;
  QORMathRGE* geometry = nullptr;
  if (FAILED(ttrs->GetGeometry(&geometry)) || !geometry) return false;
  std::unique_ptr<QORMathRGE> held(geometry);
  if (oPoint && FAILED(held->GetMathPoint(*oPoint))) return false;
  if (oLine && FAILED(held->GetMathLine(*oLine))) return false;
  if (oPlane && FAILED(held->GetMathPlane(*oPlane))) return false;
  return true;
}

// Picks one point to stand for the surface set, from its components if it is composite: the first
// point found wins, then a line's origin, then a plane's. oPoint is filled in each case. The
// result false means only that it is the candidate's origin, so callers with a better default test
// it and others may ignore it.
bool QORTPSOperatorAnnotPlaneBase::ReferencePoint(QORMathPoint& oPoint) {
  QORITTRS_var ttrs = AnnotationTTRS();
  std::vector<QORITTRS_var> members;
  if (ttrs) {
    int composite = 0;
    if (SUCCEEDED(ttrs->IsComposite(&composite)) && composite == 1) {
      QORListValQORBaseUnknown_var components;
      ttrs->GetComponents(&components);
      for (int i = 1; i <= components.Size(); ++i)
        if (QORITTRS_var member = QORQuery<QORITTRS>(components[i])) members.push_back(member);
    } else {
      members.push_back(ttrs);
    }
  }
  bool hasLine = false, hasPlane = false;
  QORMathLine line;
  QORMathPlane plane;
  for (const QORITTRS_var& member : members) {
    QORMathRGE* geometry = nullptr;
    if (FAILED(member->GetGeometry(&geometry)) || !geometry) continue;
    std::unique_ptr<QORMathRGE> held(geometry);
    QORMathPoint point;
    if (SUCCEEDED(held->GetMathPoint(point))) {
      oPoint = point;
      return true;
    }
    QORMathLine memberLine;
    if (SUCCEEDED(held->GetMathLine(memberLine))) {
      // The first line is kept until one that runs along the candidate plane turns up, and the
      // last such line wins. Its origin is then the better measure, since the line keeps a
      // constant distance from the plane.
      if (!hasLine || IsPerpendicular(memberLine.GetDirection())) line = memberLine;
      hasLine = true;
    }
    QORMathPlane memberPlane;
    if (SUCCEEDED(held->GetMathPlane(memberPlane))) {
      plane = memberPlane;
      hasPlane = true;
    }
  }
  if (hasLine) {
    oPoint = line.GetOrigin();
    return true;
  }
  if (hasPlane) {
    oPoint = plane.GetOrigin();
    return true;
  }
  oPoint = candidate_.GetOrigin();
  return false;
}

// Builds a line through an inner point of the set's first face along the surface normal there.
// Case 37 uses it as the direction that the annotation plane has to contain.
bool QORTPSOperatorAnnotPlaneBase::NormalLineOfFirstFace(QORMathLine& oLine) {
  QORITTRS_var ttrs = AnnotationTTRS();
  if (!ttrs) return false;
  QORITPSTTRSElementServices* service = nullptr;
  if (FAILED(QORTPSInstantiateComponent(17, IID_QORITPSTTRSElementServices, reinterpret_cast<void**>(&service))) ||
      !service)
    return false;
  QORITPSTTRSElementServices_var elements = QORITPSTTRSElementServices_var::Adopt(service);
  QORIUnknownList* found = nullptr;
  if (FAILED(elements->ListElements(ttrs.get(), 3, &found, 0)) || !found) return false;
  QORIUnknownList_var list = QORIUnknownList_var::Adopt(found);
  unsigned count = 0;
  QORBaseUnknown* first = nullptr;
  if (FAILED(list->Count(&count)) || count == 0 || FAILED(list->Item(0, &first)) || !first) return false;
  QORBaseUnknown_var element = QORBaseUnknown_var::Adopt(first);
  QORIRGETopology_var topology = QORQuery<QORIRGETopology>(element.get());
  if (!topology) return false;
  QORListPtrQORCell* cells = nullptr;
  if (FAILED(topology->GetCells(&cells)) || !cells) return false;
  std::unique_ptr<QORListPtrQORCell> heldCells(cells);
  QORMathTransformation* placementBlock = nullptr;
  // The element may be placed by a transformation, handed over as a block to delete here. Point
  // and normal are evaluated on the untransformed surface, so both go through the placement before
  // the line is made.
  topology->GetTransformation(&placementBlock);
  const QORMathTransformation placement = placementBlock ? *placementBlock : QORMathTransformation();
  delete placementBlock;
  bool made = false;
  if (cells->Size() >= 1 && (*cells)[1] && (*cells)[1]->IsAKindOf(QORFace::ClassName())) {
    const QORFace* face = static_cast<const QORFace*>((*cells)[1]);
    if (const QORSurface* surface = face->GetSurface()) {
      QORMathPoint2D parameter;
      face->GetParamInside(parameter);
      QORMathPoint point;
      QORMathVector normal;
      surface->EvalPoint(parameter, point);
      surface->EvalNormal(parameter, normal);
      QORMathVector moved = placement * normal;
      // A normal that cannot be brought to unit length gives no line, and the method answers
      // false.
      if (SUCCEEDED(moved.Normalize())) {
        oLine = QORMathLine(placement * point, moved);
        made = true;
      }
    }
  }
  // The cells are released whether or not a line was made; the face and its surface must not be
  // used after this loop.
  for (int position = 1; position <= cells->Size(); ++position)
    if ((*cells)[position]) (*cells)[position]->Release();
  return made;
}

// Expects code 5 in one of the first two slots and takes the second for granted when the first is
// not 5. The cases that call it are assigned by ComputeCaseCode only to pairs with a 5. The
// pointers lead into slots_ and hold only while the slots are not read anew.
void QORTPSOperatorAnnotPlaneBase::SplitByCode5(const ElementSlot*& oFive, const ElementSlot*& oOther) const {
  if (slots_[0].code == 5) {
    oFive = &slots_[0];
    oOther = &slots_[1];
  } else {
    oFive = &slots_[1];
    oOther = &slots_[0];
  }
}

// The last resort of several cases, tried after their direct tests refused. The chained tests also
// fix the order: inputs, then Compute, then results. offset_ changes only if all of them succeed.
unsigned char QORTPSOperatorAnnotPlaneBase::GeneralSurfaceStep() {
  QORTPSOperatorPlaneOfDimOnGSM generalSurface;
  double offset = 0.0;
  QORMathPlane plane;
  if (FAILED(generalSurface.SetDimension(annotation_)) || FAILED(generalSurface.SetPlane(&candidate_)) ||
      FAILED(generalSurface.Compute()) || FAILED(generalSurface.GetOffset(&offset)) ||
      FAILED(generalSurface.GetPlane(&plane)))
    return 0;
  offset_ = offset;
  return Accept();
}

// The candidate and its view code are stored as members because the helper fits read them from
// there instead of taking arguments.
unsigned char QORTPSOperatorAnnotPlaneBase::FitCandidate(const QORMathPlane& iCandidate, int iViewCode) {
  candidate_ = iCandidate;
  candidateViewCode_ = iViewCode;
  return FitByCase();
}

unsigned char QORTPSOperatorAnnotPlaneBase::FitByCase() {
  // The normal must be taken before any case runs, since IsPerpendicular and IsParallel compare
  // with it.
  candidateNormal_ = candidate_.GetNormal();
  const ElementSlot& s1 = slots_[0];
  const ElementSlot& s2 = slots_[1];
  const QORMathPoint& p1 = s1.point;
  const QORMathLine& l1 = s1.line;
  const QORMathPlane& q1 = s1.plane;
  const int c1 = s1.code;
  const QORMathVector d1 = l1.GetDirection();
  const QORMathVector d2 = s2.line.GetDirection();
  const QORMathPoint o1 = l1.GetOrigin();
  const QORMathPoint o2 = s2.line.GetOrigin();
  const QORMathPlane reference = ReferencePlane();
  // Records the offset without judging it. The cases that use it combine it with an angular test
  // of their own.
  const auto offsetTo = [&](const QORMathPoint& iPoint) { offset_ = SignedDistance(iPoint, reference); };
  // O2 less its projection on the plane through O1 spanned by d1 and d2.
  const auto crossing = [&]() {
    // The result is perpendicular to both lines, and its length is the distance between them. With
    // one line along X through the origin and another along Y through (0,0,5), it is (0,0,5). Case
    // 14 wants this vector along the candidate plane, case 23 along its normal.
    const QORMathPlane spanned(o1, d1, d2);
    return o2 - spanned.Project(o2);
  };

  switch (caseCode_) {
    case 1:
      return PointFit(p1);
    case 2: {
      // A line that runs along the plane is preferred, then one that pierces it squarely, and only
      // then the general surface operator.
      unsigned char verdict = PerpendicularLineFit(l1);
      if (!verdict) verdict = ParallelLineFit(l1);
      return verdict ? verdict : GeneralSurfaceStep();
    }
    case 3:
    case 19:
      return PerpendicularLineFit(l1);
    case 4:
      return ParallelLineFit(l1, &o1);
    case 5: {
      QORTPSOperatorPlaneOfDimOnFillet fillet;
      double offset = 0.0;
      QORMathPlane plane;
      if (FAILED(fillet.SetDimension(annotation_)) || FAILED(fillet.SetPlane(&candidate_)) ||
          FAILED(fillet.SetPosition(position_)) || FAILED(fillet.Compute()) || FAILED(fillet.GetOffset(&offset)) ||
          FAILED(fillet.GetPlane(&plane)))
        return 0;
      offset_ = offset;
      return Accept();
    }
    case 6:
      // The circular sweep data of a surface set is not given by this
      // platform's geometry services yet: no sweep plane, no fit.
      return 0;
    case 7: {
      offsetTo(p1);
      const QORMathPlane through(p1, candidateNormal_);
      // Both points must lie in one plane parallel to the candidate. With normal Z, heights 2 and
      // 2 pass, while 2 and 2.5 differ by 0.5 and fail.
      return std::fabs(SignedDistance(s2.point, through)) <= kPointInPlane;
    }
    case 8: {
      const bool first = c1 == 1 || c1 == 2;
      const QORMathPoint& x = first ? p1 : s2.point;
      const QORMathLine& line = first ? s2.line : l1;
      offsetTo(x);
      // Either the line is seen end on, or the plane through line and point is parallel to the
      // candidate. For a line along X through the origin and the point (0,3,0), the cross product
      // is (0,0,3), which fits a candidate with normal Z.
      return IsParallel(line.GetDirection()) || IsParallel(line.GetDirection() ^ (x - line.GetOrigin()));
    }
    case 9: {
      const bool first = c1 == 1 || c1 == 2;
      offsetTo(first ? p1 : s2.point);
      return IsPerpendicular((first ? s2.plane : q1).GetNormal());
    }
    case 10:
      return PerpendicularPlaneFit(q1) ? 1 : GeneralSurfaceStep();
    case 11: {
      const bool first = c1 == 9 || c1 == 10;
      const QORMathPlane& plane = first ? q1 : s2.plane;
      const QORMathLine& line = first ? s2.line : l1;
      const QORMathPoint origin = line.GetOrigin();
      // The line's origin is the first guess for the placement, which ties the offset to the line
      // as well as to the plane.
      if (!PerpendicularPlaneFit(plane, &origin)) return 0;
      return IsParallel(line.GetDirection()) || IsPerpendicular(line.GetDirection());
    }
    case 12: {
      unsigned char verdict = ParallelLineFit(l1);
      // The second chance is the plane that holds both lines, with normal d1 ^ (o2 - o1).
      // Coinciding origins would make that vector null, hence the distance test.
      if (!verdict && o1.DistanceTo(o2) > kPointInPlane) verdict = ParallelPlaneFit(QORMathPlane(o1, d1 ^ (o2 - o1)));
      return verdict ? verdict : GeneralSurfaceStep();
    }
    case 14:
      return IsPerpendicular(crossing());
    case 15: {
      const ElementSlot *five = nullptr, *other = nullptr;
      SplitByCode5(five, other);
      offsetTo(five->point);
      const QORMathVector normal = five->plane.GetNormal();
      return IsParallel(normal) || IsPerpendicular(normal);
    }
    case 16: {
      const ElementSlot *five = nullptr, *other = nullptr;
      SplitByCode5(five, other);
      offsetTo(five->point);
      const QORMathVector normal = five->plane.GetNormal();
      if (IsParallel(normal)) return 1;
      const QORMathVector direction = other->line.GetDirection();
      // The candidate must contain both the line's direction and the normal of the code 5 element,
      // so their cross product has to run along the candidate's normal. With direction X and
      // normal Z it is -Y, which fits a candidate with normal Y. If the two are parallel the
      // product vanishes, and the vector between the points takes the direction's place.
      QORMathVector w = direction ^ normal;
      if (direction.IsParallel(normal)) w = (five->point - other->point).Normalized() ^ normal;
      return IsParallel(w.Normalized());
    }
    case 17: {
      const ElementSlot *five = nullptr, *other = nullptr;
      SplitByCode5(five, other);
      const QORMathVector normal = five->plane.GetNormal();
      if (IsParallel(normal)) {
        offsetTo(five->point);
        return !normal.IsParallel(other->plane.GetNormal());
      }
      const unsigned char verdict = PerpendicularPlaneFit(q1);
      // The fit above leaves the offset of its own search in offset_; the offset of the code 5
      // point replaces it whatever the verdict.
      offsetTo(five->point);
      return verdict;
    }
    case 18: {
      offsetTo(p1);
      unsigned char verdict = IsParallel(q1.GetNormal()) || IsParallel(s2.plane.GetNormal());
      if (!verdict) {
        verdict = ParallelLineFit(l1);
        if (!verdict && o1.DistanceTo(o2) > kPointInPlane) verdict = ParallelPlaneFit(QORMathPlane(o1, d1 ^ (o2 - o1)));
      }
      if (!verdict) verdict = PerpendicularPlaneFit(q1);
      // The fits tried above overwrite offset_, so the offset of the first point is put back
      // before returning.
      offsetTo(p1);
      return verdict;
    }
    case 20:
    case 35: {
      QORMathLine line;
      // The two planes must meet in a single line. The candidate then has to stand square to that
      // line, where the angle between the planes shows in true size.
      if (q1.Intersect(s2.plane, line) != 1) return 0;
      return ParallelLineFit(line);
    }
    case 21: {
      const bool first = c1 == 3 || c1 == 4 || c1 == 6;
      const QORMathLine& line = first ? l1 : s2.line;
      const QORMathPlane& plane = first ? s2.plane : q1;
      if (line.GetDirection().IsParallel(plane.GetNormal())) return IsPerpendicular(line.GetDirection());
      return IsPerpendicular(plane.GetNormal()) && IsPerpendicular(line.GetDirection());
    }
    case 22:
      offsetTo(o1);
      // The cross product is the normal of the plane parallel to both lines, so the angle between
      // them shows undistorted only if it runs along the candidate's normal.
      return IsParallel(d1 ^ d2);
    case 23:
      offsetTo(o1);
      return IsParallel(crossing());
    case 24: {
      const ElementSlot *five = nullptr, *other = nullptr;
      SplitByCode5(five, other);
      offsetTo(five->point);
      return IsPerpendicular(five->plane.GetNormal()) && IsPerpendicular(other->line.GetDirection());
    }
    case 25: {
      const ElementSlot *five = nullptr, *other = nullptr;
      SplitByCode5(five, other);
      offsetTo(five->point);
      return IsPerpendicular(five->plane.GetNormal()) && IsPerpendicular(other->plane.GetNormal());
    }
    case 26:
      offsetTo(p1);
      return IsPerpendicular(q1.GetNormal()) && IsPerpendicular(s2.plane.GetNormal());
    case 27: {
      QORMathLine line;
      if (!TTRSGeometry(nullptr, &line, nullptr)) return 0;
      QORMathPoint point;
      // If no reference point is found the line keeps its own origin, and the candidate's origin
      // left in point is not used.
      if (ReferencePoint(point)) line.SetOrigin(point);
      // One code 8 among the three elements changes the demand: the line must then run along the
      // candidate plane instead of piercing it.
      const bool any8 = c1 == 8 || s2.code == 8 || slots_[2].code == 8;
      return any8 ? PerpendicularLineFit(line) : ParallelLineFit(line);
    }
    case 28:
      return FitCase28();
    case 29: {
      QORMathPoint point;
      if (!TTRSGeometry(&point, nullptr, nullptr)) return 0;
      return PointFit(point);
    }
    case 30: {
      QORMathLine line;
      if (!TTRSGeometry(nullptr, &line, nullptr)) return 0;
      QORMathPoint point;
      if (ReferencePoint(point)) line.SetOrigin(point);
      const unsigned char verdict = PerpendicularLineFit(line);
      return verdict ? verdict : ParallelLineFit(line);
    }
    case 31: {
      QORMathPlane plane;
      if (!TTRSGeometry(nullptr, nullptr, &plane)) return 0;
      QORMathPoint point;
      if (ReferencePoint(point)) plane.SetOrigin(point);
      const unsigned char verdict = ParallelPlaneFit(plane);
      return verdict ? verdict : PerpendicularPlaneFit(plane);
    }
    case 32: {
      QORMathPoint point;
      // The result can be ignored because the point is filled in any case, at worst with the
      // candidate's origin.
      ReferencePoint(point);
      return PointFit(point);
    }
    case 33:
      return FitCase33();
    case 34:
      return PerpendicularPlaneFit(q1);
    case 36:
      return FitCase36();
    case 37: {
      QORMathLine line;
      if (!NormalLineOfFirstFace(line)) return 0;
      return PerpendicularLineFit(line);
    }
    case 38: {
      // Without a surface set there is nothing to test, so each candidate fits. The result plane
      // keeps the reference orientation with its origin at the projection of the model origin, and
      // the offset is that of the annotation's position.
      QORMathPlane result = reference;
      result.SetOrigin(result.Project(QORMathPoint(0, 0, 0)));
      resultPlane_ = result;
      offset_ = SignedDistance(QORMathPoint(position_), result);
      ResetLeaderAnchor();
      return 1;
    }
    default:
      return 0;
  }
}

// Fits an annotation by its position and leader instead of by element geometry. The view code
// selects one of three separate treatments.
unsigned char QORTPSOperatorAnnotPlaneBase::FitCase28() {
  const int code = candidateViewCode_;
  const double nullLength = NullLength();
  if ((code >= 1 && code <= 6) || code == 16) {
    if (directionMode_ < 0 || directionMode_ > 2) return 0;
    offset_ = SignedDistance(QORMathPoint(position_), candidate_);
    unsigned char verdict = 1;
    // The candidate is refused only when everything goes against it: no anchor on the plane, an
    // extremity wanted with leader setting 2, no extremity computed, and the annotation farther
    // away than inLimits_. With a limit of 10, an offset of 12 is then refused and 8 still passes.
    // The extremity is computed only after the anchor has failed.
    if (!LeaderAnchorOnPlane(candidate_) && extremityWanted_ && leaderSetting_ == 2 &&
        ComputeLeaderExtremity(candidate_) != S_OK && std::fabs(offset_) > inLimits_)
      verdict = 0;
    // This may replace the offset just measured with 0. It comes before the reset because it
    // places the anchor again, and the anchor of this trial is not kept.
    if (zeroZMode_) ZeroZOnCandidate();
    ResetLeaderAnchor();
    return verdict;
  }
  if (code == 10) {
    // Code 10 leaves no room for an offset, so the candidate itself must meet the surface set with
    // an anchor mode from 0 to 2.
    if (LeaderAnchorOnPlane(candidate_) && anchorMode_ >= 0 && anchorMode_ <= 2) {
      offset_ = 0.0;
      return 1;
    }
    return 0;
  }
  if (code != 9) return 0;
  // Code 9 needs the depth of the surface set behind the plane, from the
  // bounding sphere of its 3D representation; this module's surface-set visu
  // does not give one yet, so the fit fails as for a set without that visu.
  (void)nullLength;
  return 0;
}

// Reduces the set to one line and hands it to LineFitInPlane. A first element of code 9 is a
// plane, so its line has to be constructed; otherwise the set's own line is used, moved to the
// reference point if there is one.
unsigned char QORTPSOperatorAnnotPlaneBase::FitCase33() {
  unsigned char verdict = 0;
  if (slots_[0].code == 9) {
    QORMathPlane plane;
    if (TTRSGeometry(nullptr, nullptr, &plane)) {
      QORMathLine crossing;
      const int meets = candidate_.Intersect(plane, crossing);
      bool decided = false;
      // In zero-Z mode the line where the candidate cuts the plane is tried first, since it
      // already lies on the candidate. If that fails, the constructed line below is still tried.
      if (zeroZMode_ && meets == 1) {
        verdict = LineFitInPlane(crossing);
        decided = verdict != 0;
      }
      if (!decided) {
        QORMathLine line;
        if (!zeroZMode_ && candidateViewCode_ == 10 && meets == 1) {
          line = crossing;
        } else {
          QORMathPoint point;
          if (!ReferencePoint(point)) point = plane.GetOrigin();
          // The candidate's first direction lies in the candidate, so LineFitInPlane finds it
          // perpendicular to the normal and the point alone determines the offset.
          line = QORMathLine(point, candidate_.GetFirstDirection());
        }
        verdict = LineFitInPlane(line);
      }
    }
  } else {
    QORMathLine line;
    if (TTRSGeometry(nullptr, &line, nullptr)) {
      QORMathPoint point;
      if (ReferencePoint(point)) line.SetOrigin(point);
      verdict = LineFitInPlane(line);
    }
  }
  if (!verdict) {
    QORITTRS_var ttrs = AnnotationTTRS();
    int setClass = 6;
    if (ttrs && SUCCEEDED(ttrs->GetClass(&setClass)) && setClass == 1 && slots_[0].code == 4 && slots_[1].code == 4) {
      // The case code is switched only for this second try as case 30 and then restored, so later
      // candidates start from 33 again. Case 30 does not lead back here, so the nesting stops at
      // one level.
      const int saved = caseCode_;
      caseCode_ = 30;
      verdict = FitByCase();
      caseCode_ = saved;
    }
  }
  return verdict;
}

// The point fits supply a starting offset and a verdict to fall back on. The bounded search
// decides if it succeeds, and then the same limits as in Accept apply to the offset it found.
unsigned char QORTPSOperatorAnnotPlaneBase::FitCase36() {
  QORMathPoint point;
  ReferencePoint(point);
  unsigned char verdict = PointFit(point);
  // The candidate's origin is the second choice, and it overwrites the offset of the refused
  // reference point.
  if (!verdict) verdict = PointFit(candidate_.GetOrigin());
  double low = 0.0, high = 0.0;
  ViewCodeBounds(low, high);
  if (PlaceWithinBounds(low, high, candidate_, offset_)) {
    if (candidateViewCode_ == 10) return std::fabs(offset_) <= kAcceptance;
    if (candidateViewCode_ == 9) return offset_ <= kAcceptance;
    return 1;
  }
  return verdict;
}
