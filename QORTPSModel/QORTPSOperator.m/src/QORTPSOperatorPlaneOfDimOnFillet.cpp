/*
 * Finds the radius of a fillet and a place on its surface where a circular cross-section of that
 * radius can be confirmed, then derives three 2D points on that circle in plane B. Compute runs
 * AnalyseFillet, SectionSearch and ComputePoints2D in that order, and each step relies on members
 * the one before has set. Surface work is done in the surface's own frame, so planes and positions
 * are moved by inverse_ on the way in and by transformation_ on the way out. CircleTest is the
 * final check of every search path and leaves the accepted centre and surface point for the 2D
 * step.
 */
#include "QORTPSOperatorPlaneOfDimOnFillet.h"

#include <cmath>
#include <new>

#include "DimensionPlaneSteps.h"
#include "QORCell.h"
#include "QORCurve.h"
#include "QORError.h"
#include "QORFace.h"
#include "QORIRGE.h"
#include "QORIRGETopology.h"
#include "QORITPSOperatorPlaneOfDimOnFillet.h"
#include "QORITTRSAdvanced.h"
#include "QORIntersectionCrvSur.h"
#include "QORMathConstants.h"
#include "QORMathLine.h"
#include "QORMathTransformation2D.h"
#include "QORPlaneSurface.h"
#include "QORPoint.h"
#include "QORProjectionPtSur.h"
#include "QORRGEGeometryServices.h"
#include "QORSoftwareConfiguration.h"
#include "QORTolerance.h"
#include "WQZTkCompatCtx.h"

QOR_DEFINE_CLASS(QORTPSOperatorPlaneOfDimOnFillet, QORComponent, QORBaseUnknown::MetaObject(), QORUntracked,
                 "QORTPSOperatorPlaneOfDimOnFillet")
QOR_DEFINE_CREATION_BY_NAME(QORTPSOperatorPlaneOfDimOnFillet)
QOR_DEFINE_TIE(QORITPSOperatorPlaneOfDimOnFillet, QORTPSOperatorPlaneOfDimOnFillet, QORTieNew)

namespace {

constexpr int kAdvancedClassFillet = 18;
// The normals are intersected as lines reaching this far both ways, so the centre is found on
// whichever side of the surface it lies.
constexpr double kLineBound = 1.0e12;
// Widens the parameter box on each side, so that a projection landing on the border is not lost to
// rounding. It is in surface parameters, not a length.
constexpr double kBoxMargin = 1.0e-6;
// W = N ^ D counts as null when the sine of the angle of N and D is below
// this: N and D are parallel.
constexpr double kParallelSine = 1.0e-9;

double Eps() { return QORGetDefaultTolerance().EpsgForLengthTest(); }

QORMathPoint Eval(const QORSurface& iSurface, double iU, double iV) {
  QORMathPoint point;
  iSurface.EvalPoint(QORSurParam(iU, iV), point);
  return point;
}

QORMathVector Normal(const QORSurface& iSurface, double iU, double iV) {
  QORMathVector normal;
  iSurface.EvalNormal(QORSurParam(iU, iV), normal);
  return normal;
}

QORMathPoint2D Params(const QORMathPlane& iPlane, const QORMathPoint& iPoint) {
  double x = 0.0, y = 0.0;
  iPlane.Project(iPoint, x, y);
  return QORMathPoint2D(x, y);
}

}  // namespace

QORTPSOperatorPlaneOfDimOnFillet::QORTPSOperatorPlaneOfDimOnFillet() = default;

QORTPSOperatorPlaneOfDimOnFillet::~QORTPSOperatorPlaneOfDimOnFillet() {
  ReleaseSurface();
  ForgetTransformations();
}

// surface_ stands for one held reference. It is nulled after the release, so a second call does
// nothing.
void QORTPSOperatorPlaneOfDimOnFillet::ReleaseSurface() {
  if (surface_) surface_->Release();
  surface_ = nullptr;
}

// Both matrices are owned here and are dropped together, since an inverse without its
// transformation would move the planes into the surface's frame with no way back.
void QORTPSOperatorPlaneOfDimOnFillet::ForgetTransformations() {
  delete transformation_;
  delete inverse_;
  transformation_ = nullptr;
  inverse_ = nullptr;
}

HRESULT QORTPSOperatorPlaneOfDimOnFillet::SetDimension(QORITPS* iDimension) { return state_.SetDimension(iDimension); }

HRESULT QORTPSOperatorPlaneOfDimOnFillet::SetPlane(const QORMathPlane* iPlane) { return state_.SetPlane(iPlane); }

HRESULT QORTPSOperatorPlaneOfDimOnFillet::SetPosition(const double* iPosition) {
  if (!iPosition) return E_FAIL;
  // The position decides which face AnalyseFillet picks, so earlier results no longer hold:
  // GetValue and GetPoints2D fail until the next Compute.
  state_.bits = 0;
  position_ = QORMathPoint(iPosition);
  positionSet_ = 1;
  return S_OK;
}

HRESULT QORTPSOperatorPlaneOfDimOnFillet::GetFlag(unsigned char* oFlag) { return state_.GetFlag(oFlag); }

HRESULT QORTPSOperatorPlaneOfDimOnFillet::GetPlane(QORMathPlane* oPlane) { return state_.GetPlane(oPlane); }

HRESULT QORTPSOperatorPlaneOfDimOnFillet::GetOffset(double* oOffset) { return state_.GetOffset(oOffset); }

HRESULT QORTPSOperatorPlaneOfDimOnFillet::GetValue(double* oValue) {
  // The radius can be read even after a failed Compute when only the section search or the 2D
  // points failed, because its bit is set right after the analysis.
  if (!oValue || !(state_.bits & ValueComputed)) return E_FAIL;
  *oValue = value_;
  return S_OK;
}

HRESULT QORTPSOperatorPlaneOfDimOnFillet::GetPoints2D(QORMathPoint2D* oFirst, QORMathPoint2D* oSecond,
                                                      QORMathPoint2D* oThird) {
  if (!oFirst || !oSecond || !oThird || !(state_.bits & PointsComputed)) return E_FAIL;
  *oFirst = points_[0];
  *oSecond = points_[1];
  *oThird = points_[2];
  return S_OK;
}

HRESULT QORTPSOperatorPlaneOfDimOnFillet::Compute() {
  if (!state_.dimension) return E_FAIL;
  // The flag's bit is set at once, with the flag at 0, so the early failures below still leave a
  // definite flag.
  state_.bits = FlagComputed;
  value_ = 0.0;
  state_.flag = 0;
  DimensionPlaneSteps::PreparePlanes(state_.dimension, state_.planeSet != 0, state_.planeA, state_.planeB);
  QORITTRS_var ttrs;
  if (FAILED(DimensionPlaneSteps::GetTTRS(state_.dimension, ttrs))) return E_FAIL;
  QORITTRSAdvanced_var advanced = QORQuery<QORITTRSAdvanced>(ttrs.get());
  int advancedClass = 0;
  if (!advanced || FAILED(advanced->GetAdvancedClass(&advancedClass)) || advancedClass != kAdvancedClassFillet)
    return E_FAIL;
  int mainType = 0, subType = 0;
  if (!DimensionPlaneSteps::ReadTypes(state_.dimension, mainType, subType) || mainType != 1 || subType != 2) return E_FAIL;
  // From here the flag stays 1 even if the analysis or the search fails: it tells that the
  // dimension is of the fillet kind, not that a plane was found.
  state_.flag = 1;
  // The return code is kept rather than acted on at once, so that the planes are moved back below
  // on failure too.
  const HRESULT analysed = AnalyseFillet(ttrs.get());
  // The surface is evaluated in its own frame, so both planes are brought into it before they are
  // compared with surface points.
  if (inverse_) {
    state_.planeB = *inverse_ * state_.planeB;
    state_.planeA = *inverse_ * state_.planeA;
  }
  HRESULT result = E_FAIL;
  if (SUCCEEDED(analysed)) {
    state_.bits |= ValueComputed;
    bool found = false;
    if (SUCCEEDED(SectionSearch(found)) && found) {
      state_.bits |= PlaneFound;
      if (SUCCEEDED(ComputePoints2D())) {
        state_.bits |= PointsComputed;
        result = S_OK;
      }
    }
  }
  // Undoes the move above whether or not the search succeeded. The 2D points stay as they are,
  // being coordinates within plane B itself.
  if (transformation_) {
    state_.planeB = *transformation_ * state_.planeB;
    state_.planeA = *transformation_ * state_.planeA;
  }
  return result;
}

// Stores the centre and the full extents, not the half ones: a U range of 2 to 6 gives u_ = 4 and
// du_ = 4.
void QORTPSOperatorPlaneOfDimOnFillet::ReadBox(const QORSurface& iSurface) {
  double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
  iSurface.GetParamBox(u0, u1, v0, v1);
  u_ = u0 + 0.5 * (u1 - u0);
  v_ = v0 + 0.5 * (v1 - v0);
  du_ = u1 - u0;
  dv_ = v1 - v0;
}

// Sets the radius, the tolerance, the surface, its box, the section direction and the frame
// change, on which the other steps depend. ComputeSectionPlane calls it as well, so these members
// always describe the latest analysis. The TTRS must lead to exactly one leaf element.
HRESULT QORTPSOperatorPlaneOfDimOnFillet::AnalyseFillet(QORITTRS* iTTRS) {
  if (!iTTRS) return E_FAIL;
  ReleaseSurface();
  QORListValQORBaseUnknown_var elements;
  DimensionPlaneSteps::CollectLeafElements(iTTRS, elements);
  if (elements.Size() != 1) return E_FAIL;
  QORBaseUnknown* element = elements[1].get();
  if (!QORQuery<QORIRGE>(element)) return E_FAIL;
  QORRGEGeometryServices services;
  services.SetSearchedType(QORRGEGeometryServices::Fillet);
  if (FAILED(services.SearchGeometry(element, 0)) || services.GetFoundType() != QORRGEGeometryServices::Fillet ||
      FAILED(services.GetRadiusOfFillet(value_)))
    return E_FAIL;
  // Lengths are compared to within one percent of the radius: a radius of 5 gives 0.05.
  distanceTolerance_ = 0.01 * value_;
  // With a position the nearest face is preferred; when none is chosen, or no position was given,
  // the surface found by the services is used.
  if (positionSet_) ChooseSurface(element);
  if (!surface_ && FAILED(services.GetSurface(&surface_))) return E_FAIL;
  if (!surface_) return E_FAIL;
  ReadBox(*surface_);
  // The section direction is the parameter along which the surface curves with the fillet's
  // radius. The three samples lie at the centre and at 0.24 and 0.48 of the extent beyond it, so
  // they stay inside the box: for V from 0 to 10 they are 5, 7.4 and 9.8. V is tried first and
  // wins when both directions would pass.
  if (SUCCEEDED(CircleTest(u_, v_, 0.0, 0.24 * dv_)))
    sectionAlongV_ = 1;
  else if (SUCCEEDED(CircleTest(u_, v_, 0.24 * du_, 0.0)))
    sectionAlongV_ = 0;
  else
    return E_FAIL;
  // The direction was found on the parameter box; for an element with topology the later searches
  // and their steps use a box rebuilt from the surface's limits.
  if (QORIRGETopology_var topology = QORQuery<QORIRGETopology>(element)) {
    QORSurLimits limits;
    surface_->GetLimits(limits);
    double lowU = 0, lowV = 0, highU = 0, highV = 0;
    limits.GetExtremities(lowU, lowV, highU, highV);
    u_ = (lowU + highU) / 2.0;
    v_ = (lowV + highV) / 2.0;
    du_ = highU - lowU;
    dv_ = highV - lowV;
    ForgetTransformations();
    topology->GetTransformation(&transformation_);
    // An identity, or a matrix that fails to invert, is dropped: null pointers stand for no change
    // of frame.
    if (transformation_ && !transformation_->IsIdentity()) {
      inverse_ = new (std::nothrow) QORMathTransformation();
      if (inverse_ && FAILED(transformation_->Inverse(*inverse_))) ForgetTransformations();
    } else {
      ForgetTransformations();
    }
  }
  return S_OK;
}

// Takes the face surface nearest to the position when the element has at least two cells. In the
// other cases surface_ stays null, which tells AnalyseFillet to use the surface from the services.
void QORTPSOperatorPlaneOfDimOnFillet::ChooseSurface(QORBaseUnknown* iElement) {
  QORIRGETopology_var topology = QORQuery<QORIRGETopology>(iElement);
  if (!topology) return;
  QORListValQORBaseUnknown_var* cells = nullptr;
  QORListValQORBaseUnknown_var* bodies = nullptr;
  if (FAILED(topology->GetCellsAndDomains(&cells, &bodies)) || !cells) {
    // Both lists belong to this method once the call returns, so they are deleted on the failing
    // path as well as at the end.
    delete cells;
    delete bodies;
    return;
  }
  if (cells->Size() >= 2) {
    QORMathTransformation* placement = nullptr;
    topology->GetTransformation(&placement);
    // The position is compared with points evaluated on the surfaces, so it is taken into their
    // frame first; without a placement it is used as given.
    QORMathPoint p = position_;
    if (placement) {
      QORMathTransformation inverse;
      if (SUCCEEDED(placement->Inverse(inverse))) p = inverse * position_;
    }
    delete placement;
    double best = QORMathInfinite;
    for (int position = 1; position <= cells->Size(); ++position) {
      auto* cell = dynamic_cast<QORCell*>((*cells)[position].get());
      // Only cells of dimension 2 are faces, which is what makes the cast to QORFace below valid.
      if (!cell || cell->GetDimension() != 2) continue;
      QORSurface* surface = static_cast<QORFace*>(cell)->GetSurface();
      if (!surface) continue;
      double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
      surface->GetParamBox(u0, u1, v0, v1);
      // The same centre and extents as ReadBox gives, but kept local: the members must describe
      // only the surface finally chosen.
      const Box box{u0 + 0.5 * (u1 - u0), v0 + 0.5 * (v1 - v0), u1 - u0, v1 - v0};
      QORSurParam param;
      if (FAILED(ProjectWithinBox(surface, p, nullptr, box, param))) continue;
      const double distance = p.SquareDistanceTo(Eval(*surface, param.GetX(), param.GetY()));
      // Squared distances suffice for a comparison. The strict test keeps the first face when two
      // are equally near.
      if (distance < best) {
        best = distance;
        // The reference is added before the old one is released, so the count cannot drop to zero
        // in between when two faces share one surface.
        surface->AddRef();
        ReleaseSurface();
        surface_ = surface;
      }
    }
  }
  delete cells;
  delete bodies;
}

// Projects a point on a surface and returns the parameters of the best solution inside the box.
// When none lies inside, it fails and leaves oParam untouched, so callers must check the result or
// supply their own default.
HRESULT QORTPSOperatorPlaneOfDimOnFillet::ProjectWithinBox(QORSurface* iSurface, const QORMathPoint& iPoint,
                                                           const QORMathPlane* iPlane, const Box& iBox,
                                                           QORSurParam& oParam) const {
  if (!iSurface) return E_FAIL;
  HRESULT result = E_FAIL;
  QORGeoFactory* factory = iSurface->GetContainer(1, 8);
  if (!factory) return E_FAIL;
  QORPoint* point = nullptr;
  try {
    WQZTkCompatCtx context;
    point = factory->CreatePoint(iPoint);
    auto* configuration = new QORSoftwareConfiguration();
    QORProjectionPtSur* projection = QORWQZCreateProjection(factory, configuration, point, iSurface, nullptr, 1);
    configuration->Release();
    if (projection) {
      projection->Run();
      // Each solution within the box (widened a little) is measured the same
      // way: by its distance to the plane when one is given, else by its
      // squared distance to the point; the first is kept unless a later one
      // measures less.
      const auto measure = [&](const QORSurParam& iParam) {
        const QORMathPoint at = Eval(*iSurface, iParam.GetX(), iParam.GetY());
        return iPlane ? std::fabs(iPlane->DistanceTo(at)) : iPoint.SquareDistanceTo(at);
      };
      double best = 0.0;
      int counted = 0;
      for (int index = 0; index < projection->GetNumberOfSolutions(); ++index) {
        QORSurParam param;
        projection->GetParam(index, param);
        const double u = param.GetX(), v = param.GetY();
        const bool inside = u > iBox.u - iBox.du / 2.0 - kBoxMargin && u < iBox.u + iBox.du / 2.0 + kBoxMargin &&
                            v > iBox.v - iBox.dv / 2.0 - kBoxMargin && v < iBox.v + iBox.dv / 2.0 + kBoxMargin;
        if (!inside) continue;
        ++counted;
        if (counted == 1) {
          oParam = param;
          result = S_OK;
          continue;
        }
        // The first solution is measured only when a second one turns up; a lone solution is kept
        // without any evaluation.
        if (counted == 2) best = measure(oParam);
        const double candidate = measure(param);
        if (candidate < best) {
          best = candidate;
          oParam = param;
        }
      }
      projection->Release();
    }
  } catch (QORError& error) {
    // An error thrown by the geometry code goes no further than this method; callers see only the
    // return code.
    error.Flush();
  }
  // The point served this one projection, so it is taken out of the container on the error path
  // too, and does not pile up there with repeated searches.
  if (point) {
    factory->Remove(point);
    point->Release();
  }
  return result;
}

// One of the steps is always zero, so the three samples of CircleTest run along the section only.
// They start at the given point and reach 0.48 of the extent beyond it.
void QORTPSOperatorPlaneOfDimOnFillet::Steps(double& oStepU, double& oStepV) const {
  oStepU = sectionAlongV_ ? 0.0 : 0.24 * du_;
  oStepV = sectionAlongV_ ? 0.24 * dv_ : 0.0;
}

// Confirms a circular section: the surface normals at three samples must meet in one point that
// lies at the fillet's radius from each sample. With radius 5 and tolerance 0.05, distances of
// 4.97 and 5.04 pass while 5.06 fails. The centre and the first sample are stored only on success,
// so a failed try keeps the values of the last accepted one.
HRESULT QORTPSOperatorPlaneOfDimOnFillet::CircleTest(double iU, double iV, double iStepU, double iStepV) {
  if (!surface_) return E_FAIL;
  QORMathPoint p[3];
  QORMathLine lines[3];
  for (int k = 0; k < 3; ++k) {
    const double u = iU + k * iStepU, v = iV + k * iStepV;
    p[k] = Eval(*surface_, u, v);
    lines[k] = QORMathLine(p[k], Normal(*surface_, u, v));
  }
  const double tolerance = distanceTolerance_;
  double t = 0.0, s = 0.0;
  // Normals that do not meet in a single point, as along a straight direction of the surface, end
  // the test here.
  if (lines[0].Intersect(lines[1], -kLineBound, kLineBound, -kLineBound, kLineBound, tolerance, t, s) != 1)
    return E_FAIL;
  const QORMathPoint k = lines[0].EvalPoint(t);
  // Written as a negated "less than" so that a distance that is not a number is rejected too.
  if (!(std::fabs(k.DistanceTo(p[0]) - value_) < tolerance) || !(std::fabs(k.DistanceTo(p[1]) - value_) < tolerance))
    return E_FAIL;
  if (lines[0].Intersect(lines[2], -kLineBound, kLineBound, -kLineBound, kLineBound, tolerance, t, s) != 1)
    return E_FAIL;
  const QORMathPoint k2 = lines[0].EvalPoint(t);
  // The third normal must cross the first at the same centre; otherwise the curvature changes
  // along the samples and the section is no circle.
  if (!(k2.DistanceTo(k) < tolerance) || !(std::fabs(k.DistanceTo(p[2]) - value_) < tolerance)) return E_FAIL;
  centre_ = k;
  surfacePoint_ = p[0];
  return S_OK;
}

// The tangent of the section at a surface point. It is not normalised: its length depends on how
// the surface is parametrised.
QORMathVector QORTPSOperatorPlaneOfDimOnFillet::SectionDirectionVector(const QORSurParam& iParam) const {
  QORMathVector du, dv;
  surface_->EvalFirstDeriv(iParam, du, dv);
  return sectionAlongV_ ? dv : du;
}

// Gives in oW the unit normal of the section's plane, which is perpendicular to both the surface
// normal and the section's tangent.
HRESULT QORTPSOperatorPlaneOfDimOnFillet::SectionDirection(double iU, double iV, QORMathVector& oW,
                                                           QORMathVector& oN) const {
  if (!surface_) return E_FAIL;
  oN = Normal(*surface_, iU, iV);
  const QORMathVector d = SectionDirectionVector(QORSurParam(iU, iV));
  const QORMathVector w = oN ^ d;
  const double lengths = oN.Norm() * d.Norm();
  // The test is relative to both lengths, so the scale of the parametrisation does not matter.
  // Zero vectors fail the first condition, before anything is normalised.
  if (!(lengths > 0.0) || !(w.Norm() > kParallelSine * lengths)) return E_FAIL;
  oW = w.Normalized();
  return S_OK;
}

// Measures the signed angle from iA to iB in the plane they span, with iG choosing which side
// counts as positive.
HRESULT QORTPSOperatorPlaneOfDimOnFillet::SectionAngle(const QORMathVector& iA, const QORMathVector& iB,
                                                       const QORMathVector& iG, double& oAngle) {
  if (iA.IsParallel(iB)) {
    oAngle = 0.0;
    return S_OK;
  }
  // This is the part of iB perpendicular to iA, so iA and y form the axes in which iB is measured.
  QORMathVector y = (iA ^ iB) ^ iA;
  if (y.Norm() > 0.0) y = y.Normalized();
  if (!(y.SquareNorm() > Eps())) return E_FAIL;
  double s = y * iG;
  // When iG is perpendicular to y it cannot tell the side, so its cross product with iA decides
  // instead.
  if (std::fabs(s) < Eps()) s = y * (iG ^ iA);
  if (s < 0.0) y = -1.0 * y;
  const QORMathPlane plane(QORMathPoint(0, 0, 0), iA, y);
  double a = 0.0, b = 0.0;
  plane.GetParams(QORMathPoint(0, 0, 0) + iB, a, b);
  // iB is square to iA, so b / a cannot be used and the sign of b alone gives the quarter turn.
  if (std::fabs(a) < Eps()) {
    oAngle = b > 0.0 ? QORPI / 2.0 : -QORPI / 2.0;
    return S_OK;
  }
  oAngle = std::atan(b / a);
  // The arctangent covers only half a turn, so half a turn is added or taken off when a is
  // negative: a = -1, b = 1 gives -45 degrees and then 135, while a = -1, b = -1 gives 45 and then
  // -135.
  if (a < 0.0) oAngle += oAngle > 0.0 ? -QORPI : QORPI;
  return S_OK;
}

// Tries the starting places in a fixed order and stops at the first that passes CircleTest: the
// annotation's own plane, plane B, the probing of the surface and last the parameters (0, 0).
// Success therefore always means that centre_ and surfacePoint_ are those of the accepted section.
HRESULT QORTPSOperatorPlaneOfDimOnFillet::SectionSearch(bool& oFound) {
  oFound = false;
  if (!surface_ || !state_.dimension) return E_FAIL;
  bool originOnB = false;
  QORMathPlane own;
  if (DimensionPlaneSteps::AnnotationPlane(state_.dimension, own)) {
    // Compute has already moved planes A and B; this one comes straight from the dimension and
    // still needs the same move.
    if (inverse_) own = *inverse_ * own;
    if (SUCCEEDED(PlaneCrossing(own, oFound)) && oFound) return S_OK;
    // When the origin of the annotation's plane lies on plane B within the tolerance, plane B is
    // not tried after the first crossing has failed.
    originOnB = std::fabs(state_.planeB.DistanceTo(own.GetOrigin())) < distanceTolerance_;
  }
  if (!originOnB && SUCCEEDED(PlaneCrossing(state_.planeB, oFound)) && oFound) return S_OK;
  double stepU = 0.0, stepV = 0.0;
  Steps(stepU, stepV);
  bool candidate = false;
  // The probing checks only directions, so the candidate must still show the right radius here.
  if (SUCCEEDED(ProbeSearch(state_.planeA.GetNormal(), candidate)) && candidate &&
      SUCCEEDED(CircleTest(candidateU_, candidateV_, stepU, stepV))) {
    oFound = true;
    return S_OK;
  }
  if (SUCCEEDED(CircleTest(0.0, 0.0, stepU, stepV))) {
    oFound = true;
    return S_OK;
  }
  return E_FAIL;
}

// Looks for a section where the plane meets the fillet's spine direction. Each crossing is
// projected back on the surface to get its parameters, and the first that passes all the checks is
// taken.
HRESULT QORTPSOperatorPlaneOfDimOnFillet::PlaneCrossing(const QORMathPlane& iPlane, bool& oFound) {
  oFound = false;
  if (!surface_) return E_FAIL;
  std::vector<QORMathPoint> points;
  if (FAILED(SpineCrossings(iPlane, points)) || points.empty()) return E_FAIL;
  double stepU = 0.0, stepV = 0.0;
  Steps(stepU, stepV);
  for (const QORMathPoint& point : points) {
    QORSurParam param;
    // One crossing that falls outside the box or gives no usable direction does not end the
    // search; the next one is tried.
    if (FAILED(ProjectWithinBox(surface_, point, nullptr, CurrentBox(), param))) continue;
    const QORMathVector n = Normal(*surface_, param.GetX(), param.GetY());
    const QORMathVector w = n ^ SectionDirectionVector(param);
    double angle = 0.0;
    if (FAILED(SectionAngle(state_.planeB.GetNormal(), w, n, angle))) continue;
    if (SUCCEEDED(CircleTest(param.GetX(), param.GetY(), stepU, stepV))) {
      oFound = true;
      return S_OK;
    }
  }
  return E_FAIL;
}

// Collects starting points for PlaneCrossing and, given a surface, always returns at least one. If
// the intersection yields nothing, the point where the plane's origin projects on the surface is
// used, and failing that the two extreme corners.
HRESULT QORTPSOperatorPlaneOfDimOnFillet::SpineCrossings(const QORMathPlane& iPlane,
                                                         std::vector<QORMathPoint>& oPoints) {
  if (!surface_) return E_FAIL;
  QORGeoFactory* factory = surface_->GetContainer(1, 8);
  if (factory) {
    try {
      WQZTkCompatCtx context;
      // The iso curve along the spine through the box's centre: along U
      // (kind 2) when the section runs along V, else along V (kind 1).
      QORCurve* curve = surface_->CreateIsoCurve(factory, sectionAlongV_ ? 2 : 1, QORSurParam(u_, v_));
      if (curve) {
        QORPlaneSurface* plane = QORWQZCreatePlane(factory, iPlane);
        if (plane) {
          QORIntersectionCrvSur* intersection = QORPGMCreateIntersection(factory, curve, plane, 1);
          if (intersection) {
            if (SUCCEEDED(intersection->Run())) {
              for (int index = 0; index < intersection->GetNumberOfSolutions(); ++index) {
                QORMathPoint2D param;
                intersection->GetSurfaceParam(index, param);
                // The solutions come as parameters of the plane, so they are evaluated there to
                // get 3D points.
                oPoints.push_back(plane->GetPlane().EvalPoint(param.GetX(), param.GetY()));
              }
            }
            intersection->Release();
          }
          // The plane and the curve are construction geometry for this intersection, so both are
          // removed from the container before their references are dropped.
          factory->Remove(plane);
          plane->Release();
        }
        factory->Remove(curve);
        curve->Release();
      }
    } catch (QORError& error) {
      error.Flush();
    }
  }
  if (!oPoints.empty()) return S_OK;
  QORSurParam param;
  // Passing the plane makes the projection prefer, among several solutions, the one closest to the
  // plane rather than to its origin.
  if (SUCCEEDED(ProjectWithinBox(surface_, iPlane.GetOrigin(), &iPlane, CurrentBox(), param))) {
    oPoints.push_back(Eval(*surface_, param.GetX(), param.GetY()));
  } else {
    const QORSurParam low = surface_->GetLowParam(), high = surface_->GetHighParam();
    oPoints.push_back(Eval(*surface_, low.GetX(), low.GetY()));
    oPoints.push_back(Eval(*surface_, high.GetX(), high.GetY()));
  }
  return S_OK;
}

// Finds a parameter pair where a section direction exists and can be measured against iA, and
// leaves it in candidateU_ and candidateV_ for SectionSearch. Two opposite corners of the box come
// first, then points spread ever more finely along the spine.
HRESULT QORTPSOperatorPlaneOfDimOnFillet::ProbeSearch(const QORMathVector& iA, bool& oFound) {
  oFound = false;
  if (!surface_) return E_FAIL;
  const auto accepted = [&](double iU, double iV) {
    QORMathVector w, n;
    double angle = 0.0;
    // Success of both calls is what counts; the size of the angle plays no part.
    if (FAILED(SectionDirection(iU, iV, w, n)) || FAILED(SectionAngle(iA, w, n, angle))) return false;
    candidateU_ = iU;
    candidateV_ = iV;
    oFound = true;
    return true;
  };
  if (accepted(u_ - du_ / 2.0, v_ - dv_ / 2.0) || accepted(u_ + du_ / 2.0, v_ + dv_ / 2.0)) return S_OK;
  // Along the spine, the other parameter at the box's centre.
  const bool spineIsU = sectionAlongV_ != 0;
  const double centre = spineIsU ? u_ : v_, extent = spineIsU ? du_ : dv_;
  // Each pass halves the cells and probes their middles, so no point is tried twice. For a range
  // of 0 to 10 the first passes give 5, then 2.5 and 7.5, then 1.25, 3.75, 6.25 and 8.75; five
  // passes make 31 points at most.
  for (int pass = 1; pass <= 5; ++pass) {
    const int cells = 1 << (pass - 1);
    const double cell = extent / cells;
    for (int i = 0; i < cells; ++i) {
      const double at = centre - extent / 2.0 + (i + 0.5) * cell;
      if (spineIsU ? accepted(at, v_) : accepted(u_, at)) return S_OK;
    }
  }
  return E_FAIL;
}

// Projects the section's centre and surface point into plane B and spreads three points on the
// circle there. Both points are in the surface's frame, so this must run before Compute moves
// plane B back.
HRESULT QORTPSOperatorPlaneOfDimOnFillet::ComputePoints2D() {
  if (!surface_ || !(state_.bits & PlaneFound)) return E_FAIL;
  const QORMathPoint2D c = Params(state_.planeB, centre_);
  QORMathPoint2D p = Params(state_.planeB, surfacePoint_);
  QORMathVector2D vector = p - c;
  const double length = std::hypot(vector.GetX(), vector.GetY());
  // Projection into a plane that is tilted to the section shortens the radius, so the point is
  // pushed out along the same direction to the full length. With the centre at (0, 0), the point
  // at (3, 0) and a radius of 5, it becomes (5, 0).
  if (std::fabs(length - value_) > Eps()) {
    double x = vector.GetX(), y = vector.GetY();
    if (length > Eps()) {
      x /= length;
      y /= length;
    } else {
      // The centre and the point project to the same spot and leave no direction, so the plane's
      // second axis is used.
      y = 1.0;
    }
    p = QORMathPoint2D(c.GetX() + value_ * x, c.GetY() + value_ * y);
  }
  // The platform's 2D rotation takes its angle in degrees.
  points_[0] = QORMathTransformation2D(c, -45.0, 2) * p;
  points_[1] = p;
  points_[2] = QORMathTransformation2D(c, 45.0, 2) * p;
  return S_OK;
}

// Works without a previous Compute but needs a dimension and a position. It repeats the analysis,
// so the surface, box and frame change are replaced by those for the current position.
HRESULT QORTPSOperatorPlaneOfDimOnFillet::ComputeSectionPlane(QORMathPlane& oPlane) {
  if (!positionSet_) return E_FAIL;
  QORITTRS_var ttrs;
  if (FAILED(DimensionPlaneSteps::GetTTRS(state_.dimension, ttrs))) return E_FAIL;
  if (FAILED(AnalyseFillet(ttrs.get())) || !surface_) return E_FAIL;
  const QORMathPoint p = inverse_ ? *inverse_ * position_ : position_;
  QORSurParam param(u_, v_);
  // When the position does not project inside the box, the section is taken at the box's centre.
  if (FAILED(ProjectWithinBox(surface_, p, nullptr, CurrentBox(), param))) param = QORSurParam(u_, v_);
  const QORMathPoint q = Eval(*surface_, param.GetX(), param.GetY());
  const QORMathVector n = Normal(*surface_, param.GetX(), param.GetY());
  QORMathVector w = n ^ SectionDirectionVector(param);
  // Where the normal and the section tangent give no direction, the X axis is used so that the
  // plane still has a unit normal.
  w = w.Norm() > 0.0 ? w.Normalized() : QORMathVector(1, 0, 0);
  QORMathPlane plane(q, w);
  // The plane was built in the surface's frame and goes back to the frame in which the position
  // was given.
  if (transformation_) plane = *transformation_ * plane;
  oPlane = plane;
  return S_OK;
}
