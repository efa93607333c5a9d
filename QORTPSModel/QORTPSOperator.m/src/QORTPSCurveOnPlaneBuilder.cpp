/*
 * Collects where surface sets touch or cross a plane by walking each set's elements down to their
 * vertices and edges. Compute picks the starting set, ProcessTTRS recurses through nested and
 * linked sets, and ProcessComponent passes points and curves to the Examine methods, which apply
 * the element's placement before measuring against plane_. Hits go through RecordPoint and
 * RecordSegment into points_ and reps_, which the whole walk shares. Inputs must be set before
 * Compute, and Compute must run before a getter hands a result over.
 */
#include "QORTPSCurveOnPlaneBuilder.h"

#include <cmath>
#include <new>

#include "QOR3DLineRep.h"
#include "QOR3DPointRep.h"
#include "QORComponentFactory.h"
#include "QORCurve.h"
#include "QORCurveTessellator.h"
#include "QOREdge.h"
#include "QORIMfGeom.h"
#include "QORIMfPoint.h"
#include "QORIRGE.h"
#include "QORIRGETopology.h"
#include "QORITPSTTRSElementServices.h"
#include "QORITTRSCanonicityRespec.h"
#include "QORITTRSList.h"
#include "QORIUnknownList.h"
#include "QORMathConstants.h"
#include "QORPoint.h"
#include "QORTolerance.h"

namespace {

// A vertex or a curve end this close to the plane lies in it.
constexpr double kPointOnPlane = 0.001;
// A tessellation point this close to the plane lies in it (the chords of the
// tessellation stray from the curve by up to its sag).
constexpr double kChordOnPlane = 0.0011;
// Change this together with kChordOnPlane: the 0.0011 there covers this 0.001 with 0.0001 to
// spare.
constexpr double kTessellationSag = 0.001;
constexpr int kMarkerSymbol = 13;
// Composite surface sets nest; deeper than this is a loop in the model.
constexpr int kMaxDepth = 32;

}  // namespace

// Gives up the references held on the inputs and whichever results no getter has handed over.
QORTPSCurveOnPlaneBuilder::~QORTPSCurveOnPlaneBuilder() {
  if (annotation_) annotation_->Release();
  if (ttrs_) ttrs_->Release();
  ClearResults();
}

// Handed-over results are already null here, so the caller's copies stay untouched. Nulling both
// pointers lets Compute and the destructor call this repeatedly.
void QORTPSCurveOnPlaneBuilder::ClearResults() {
  if (reps_) reps_->Destroy();
  reps_ = nullptr;
  delete points_;
  points_ = nullptr;
}

HRESULT QORTPSCurveOnPlaneBuilder::SetAnnotation(QORITPS* iAnnotation) {
  // Results of the previous input stay in memory until the next Compute or destruction, but
  // clearing computed_ makes the getters refuse them.
  QORReplaceHeld(annotation_, iAnnotation);
  computed_ = false;
  return S_OK;
}

HRESULT QORTPSCurveOnPlaneBuilder::SetPlane(const QORMathPlane& iPlane) {
  plane_ = iPlane;
  computed_ = false;
  return S_OK;
}

HRESULT QORTPSCurveOnPlaneBuilder::SetTTRS(QORITTRS* iTTRS) {
  QORReplaceHeld(ttrs_, iTTRS);
  computed_ = false;
  return S_OK;
}

HRESULT QORTPSCurveOnPlaneBuilder::Compute() {
  // Set before any early return, so the getters accept a call even after Compute returned E_FAIL;
  // GetReps can then give an empty bag.
  computed_ = true;
  ClearResults();
  reps_ = QOR3DBagRep::CreateRep();
  points_ = new (std::nothrow) QORMathSetOfPoints();
  // An explicitly set surface set takes precedence; the annotation is then not consulted.
  if (ttrs_) {
    ProcessTTRS(ttrs_, 0);
    return S_OK;
  }
  if (!annotation_) return E_FAIL;
  QORITTRSList* list = nullptr;
  if (FAILED(annotation_->GetTTRS(&list)) || !list) return E_FAIL;
  int count = 0;
  QORITTRS* first = nullptr;
  // Only the first set of the annotation's list is used. Item returns a reference that is released
  // after the walk.
  const HRESULT read = SUCCEEDED(list->Count(&count)) && count > 0 ? list->Item(0, &first) : E_FAIL;
  list->Release();
  if (FAILED(read) || !first) return E_FAIL;
  ProcessTTRS(first, 0);
  first->Release();
  return S_OK;
}

HRESULT QORTPSCurveOnPlaneBuilder::GetReps(QOR3DBagRep** oReps) {
  if (!oReps || !computed_) return E_FAIL;
  // Once the bag has been handed over reps_ is null, so another call recomputes. That rebuilds
  // both results and deletes a point set not yet fetched.
  if (!reps_) Compute();
  if (!reps_) return E_FAIL;
  *oReps = reps_;
  reps_ = nullptr;
  return S_OK;
}

HRESULT QORTPSCurveOnPlaneBuilder::GetPoints(QORMathSetOfPoints** oPoints) {
  if (!oPoints || !computed_) return E_FAIL;
  if (!points_) Compute();
  // An empty set stays owned by the builder, so a later Compute or the destructor deletes it.
  if (!points_ || points_->GetNumberOfPoints() == 0) return E_FAIL;
  *oPoints = points_;
  points_ = nullptr;
  return S_OK;
}

void QORTPSCurveOnPlaneBuilder::ProcessTTRS(QORITTRS* iTTRS, int iDepth) {
  // The depth grows by one for a nested element and for a linked set alike, so one limit ends
  // loops through either. Depths 0 to 32 are processed, 33 is not. Visited sets aren't remembered:
  // one reached by two paths contributes twice.
  if (!iTTRS || iDepth > kMaxDepth) return;
  int composite = 0;
  if (SUCCEEDED(iTTRS->IsComposite(&composite)) && composite) {
    // The component surface sets, through the host's element service.
    QORITPSTTRSElementServices* service = nullptr;
    if (SUCCEEDED(QORTPSInstantiateComponent(1, IID_QORITPSTTRSElementServices, reinterpret_cast<void**>(&service))) &&
        service) {
      QORIUnknownList* elements = nullptr;
      if (SUCCEEDED(service->ListElements(iTTRS, 0, &elements, 0)) && elements) {
        unsigned count = 0;
        elements->Count(&count);
        for (unsigned index = 0; index < count; ++index) {
          QORBaseUnknown* element = nullptr;
          if (FAILED(elements->Item(index, &element)) || !element) continue;
          // Elements that are not surface sets themselves are passed over.
          if (QORITTRS_var inner = QORQuery<QORITTRS>(element)) ProcessTTRS(inner.get(), iDepth + 1);
          element->Release();
        }
        elements->Release();
      }
      service->Release();
    }
  } else {
    // A set whose IsComposite call fails also comes here and is read as a simple one.
    ProcessComponents(iTTRS);
  }
  // The linked surface set, unless the set was re-specified with its link replaced.
  int linkState = -1;
  // With these starting values a failed state query cannot satisfy the skip test below, so the
  // link is still followed.
  int respecState = 0;
  iTTRS->GetLinkState(&linkState);
  if (QORITTRSCanonicityRespec_var respec = QORQuery<QORITTRSCanonicityRespec>(iTTRS))
    respec->GetRespecState(&respecState);
  if (respecState == 2 && linkState == 0) return;
  QORBaseUnknown* linked = nullptr;
  if (SUCCEEDED(iTTRS->GetLinkedTTRS(&linked)) && linked) {
    if (QORITTRS_var linkedTTRS = QORQuery<QORITTRS>(linked)) ProcessTTRS(linkedTTRS.get(), iDepth + 1);
    linked->Release();
  }
}

void QORTPSCurveOnPlaneBuilder::ProcessComponents(QORITTRS* iTTRS) {
  QORListValQORBaseUnknown_var components;
  if (FAILED(iTTRS->GetComponents(&components))) return;
  // These lists count from 1, hence the inclusive upper bound.
  for (int position = 1; position <= components.Size(); ++position) ProcessComponent(components[position].get());
}

void QORTPSCurveOnPlaneBuilder::ProcessComponent(QORBaseUnknown* iComponent) {
  QORIRGE_var element = QORQuery<QORIRGE>(iComponent);
  QORIRGETopology_var topology = QORQuery<QORIRGETopology>(iComponent);
  if (!element || !topology) return;
  QORListPtrQORCell* cells = nullptr;
  if (FAILED(topology->GetCells(&cells)) || !cells) return;
  QORMathTransformation* placement = nullptr;
  // placement may stay null, in which case the Examine methods use the coordinates as they are.
  topology->GetTransformation(&placement);

  // Edge limits come from the edge when the element's geometry is a B-rep one.
  QORBaseUnknown* geometry = nullptr;
  element->GetGeometry(&geometry);
  const bool brep = geometry && QORQuery<QORIMfGeom>(geometry);

  for (int position = 1; position <= cells->Size(); ++position) {
    QORCell* cell = (*cells)[position];
    if (!cell) continue;
    const int dimension = cell->GetDimension();
    QORBaseUnknown* cellGeometry = nullptr;
    // Cells of other dimensions, such as faces, are skipped; a face counts only through edges and
    // vertices listed as cells.
    if ((dimension == 0 || dimension == 1) && SUCCEEDED(cell->GetFirstGeometry(&cellGeometry)) && cellGeometry) {
      if (dimension == 0) {
        if (cellGeometry->IsAKindOf(QORPoint::ClassName()))
          ExaminePoint(static_cast<QORPoint*>(cellGeometry)->GetPoint(), placement);
      } else if (cellGeometry->IsAKindOf(QORCurve::ClassName())) {
        auto* curve = static_cast<QORCurve*>(cellGeometry);
        QORCrvParam low, high;
        if (brep && cell->IsAKindOf(QOREdge::ClassName())) {
          QORCrvParam first, last;
          static_cast<QOREdge*>(cell)->GetParams(first, last);
          // The edge may give its parameters in descending order; sorting turns first = 5, last =
          // 2 into low = 2, high = 5.
          low = first < last ? first : last;
          high = first < last ? last : first;
        } else {
          curve->GetLimits(low, high);
        }
        ExamineCurve(*curve, low, high, placement);
      }
      cellGeometry->Release();
    }
    cell->Release();
  }

  // Tests the list's size, not what was found: cells that yielded no usable geometry do not bring
  // the element here.
  if (cells->Size() == 0 && geometry) {
    // An element without cells: its own geometry is a curve or a point.
    if (!geometry->IsAKindOf(QORCurve::ClassName())) {
      if (geometry->IsAKindOf(QORPoint::ClassName())) {
        ExaminePoint(static_cast<QORPoint*>(geometry)->GetPoint(), placement);
      } else if (QORIMfPoint_var point = QORQuery<QORIMfPoint>(geometry)) {
        double position[3] = {0.0, 0.0, 0.0};
        QORBaseUnknown* orientation = nullptr;
        if (SUCCEEDED(point->GetPosition(position, &orientation))) ExaminePoint(QORMathPoint(position), placement);
        if (orientation) orientation->Release();
      }
    } else {
      auto* curve = static_cast<QORCurve*>(geometry);
      QORCrvParam low, high;
      curve->GetLimits(low, high);
      // The range comes from the element's curve, the shape from the curve it designates.
      if (QORCurve* designated = curve->GetCurve()) {
        if (designated->IsAKindOf(QORCurve::ClassName())) ExamineCurve(*designated, low, high, placement);
        designated->Release();
      }
    }
  }
  if (geometry) geometry->Release();
  delete placement;
  // The cells were released one by one in the loop, so only the list itself is left to empty and
  // delete.
  cells->RemoveAll();
  delete cells;
}

double QORTPSCurveOnPlaneBuilder::Distance(const QORMathPoint& iPoint) const {
  return std::fabs(plane_.DistanceTo(iPoint));
}

void QORTPSCurveOnPlaneBuilder::ExaminePoint(QORMathPoint iPoint, const QORMathTransformation* iPlacement) {
  if (iPlacement) iPoint = *iPlacement * iPoint;
  // The bound is strict: a point 0.0005 away is recorded, one exactly 0.001 away is not.
  if (Distance(iPoint) < kPointOnPlane) RecordPoint(iPoint);
}

void QORTPSCurveOnPlaneBuilder::ExamineCurve(const QORCurve& iCurve, const QORCrvParam& iLow, const QORCrvParam& iHigh,
                                             const QORMathTransformation* iPlacement) {
  // The second argument is an angle of 45 degrees, given in radians.
  QORCurveTessellator* tessellator = QORWQZCreateCurveTessellator(kTessellationSag, QORPI * 0.25);
  if (!tessellator) return;
  std::vector<QORMathPoint> points;
  tessellator->Tessellate(&iCurve, iLow, iHigh, points);
  if (iPlacement)
    for (QORMathPoint& point : points) point = *iPlacement * point;
  const QORTolerance& tolerance = QORGetDefaultTolerance();
  const double resolution = tolerance.EpsgForLengthTest();
  // Writing i + 1 on the left keeps the unsigned comparison right for an empty list, where size()
  // - 1 would wrap around.
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const QORMathPoint& a = points[i];
    const QORMathPoint& b = points[i + 1];
    // A chord this short has no dependable direction to normalize, so it is treated as the single
    // point a.
    if (a.DistanceTo(b) <= resolution) {
      if (Distance(a) <= kChordOnPlane) RecordPoint(a);
      continue;
    }
    if (Distance(a) <= kChordOnPlane && Distance(b) <= kChordOnPlane) {
      RecordSegment(a, b);
      continue;
    }
    // The chord's length is the line's scale, so t runs from 0 at a to 1 at b. With a 3 above the
    // plane and b 1 below, t is 0.75 and the point is recorded; t = 1.5 would lie beyond b and is
    // dropped. The resolution margin keeps crossings at the chord's ends.
    const QORMathLine line(a, (b - a).Normalized(), a.DistanceTo(b));
    double t = 0.0, u = 0.0, v = 0.0;
    const int crossing = plane_.Intersect(line, t, u, v, tolerance.EpsgForLengthTest());
    if (crossing == 1 && t > -resolution && t < 1.0 + resolution)
      RecordPoint(line.EvalPoint(t));
    else if (crossing == 2)
      RecordSegment(a, b);
  }
  // An end touching the plane, when nothing else was found.
  if (points_ && points_->GetNumberOfPoints() == 0) {
    for (const QORCrvParam& end : {iLow, iHigh}) {
      QORMathPoint point;
      if (FAILED(iCurve.Eval(end, point))) continue;
      if (iPlacement) point = *iPlacement * point;
      if (Distance(point) <= kPointOnPlane) RecordPoint(point);
    }
  }
  tessellator->Release();
}

void QORTPSCurveOnPlaneBuilder::RecordPoint(const QORMathPoint& iPoint) {
  if (!reps_ || !points_) return;
  // Added twice to keep the set readable in pairs: one segment followed by one point gives four
  // entries, the last two equal.
  points_->AddPoint(iPoint);
  points_->AddPoint(iPoint);
  if (QOR3DPointRep* marker = QOR3DPointRep::CreateRep(iPoint, kMarkerSymbol)) reps_->AddChild(marker);
}

void QORTPSCurveOnPlaneBuilder::RecordSegment(const QORMathPoint& iStart, const QORMathPoint& iEnd) {
  // Both results must exist or nothing is recorded, so neither is filled without the other having
  // been allocated.
  if (!reps_ || !points_) return;
  points_->AddPoint(iStart);
  points_->AddPoint(iEnd);
  if (QOR3DLineRep* line = QOR3DLineRep::CreateRep(iStart, iEnd)) reps_->AddChild(line);
}
