/*
 * Measures from a point to the nearest of the segments a clash operator returns, and tells whether
 * the annotation's surface set is cut at all. Compute needs both the annotation and the point; it
 * has SectionSegments fetch the segments and keeps the closest candidate in the members, which the
 * two getters read. A new annotation closes the getters until the next Compute. The cut test needs
 * just the annotation, makes a clash operator of its own and leaves the distance results alone.
 */
#include "QORTPSOperatorDistPtTTRS.h"

#include "QORComponentFactory.h"
#include "QORITPSDrawable.h"
#include "QORITPSOperatorClash.h"
#include "QORITPSOperatorDistPtTTRS.h"
#include "QORITPSOperatorZConv.h"
#include "QORMathConstants.h"
#include "QORMathLine.h"
#include "QORMathPlane.h"
#include "QORTolerance.h"

QOR_DEFINE_CLASS(QORTPSOperatorDistPtTTRS, QORComponent, QORBaseUnknown::MetaObject(), QORTracked,
                 "QORTPSOperatorDistPtTTRS")
QOR_DEFINE_CREATION_BY_NAME(QORTPSOperatorDistPtTTRS)
QOR_DEFINE_TIE(QORITPSOperatorDistPtTTRS, QORTPSOperatorDistPtTTRS, QORTieNew)

namespace {

// A section point this near the point ends the search.
constexpr double kOnSection = 0.001;

QORITPSOperatorClash_var NewClash() {
  QORITPSOperatorClash_var clash;
  QORTPSInstantiateComponent(5, IID_QORITPSOperatorClash, clash.OutPointer());
  return clash;
}

}  // namespace

QORTPSOperatorDistPtTTRS::~QORTPSOperatorDistPtTTRS() {
  if (annotation_) annotation_->Release();
}

HRESULT QORTPSOperatorDistPtTTRS::SetAnnotation(QORITPS* iAnnotation) {
  if (!iAnnotation) return E_FAIL;
  // The new reference is taken before the old one is dropped, so that setting the annotation
  // already held cannot destroy it in between.
  iAnnotation->AddRef();
  if (annotation_) annotation_->Release();
  annotation_ = iAnnotation;
  annotationSet_ = 1;
  computed_ = 0;
  return S_OK;
}

HRESULT QORTPSOperatorDistPtTTRS::SetPoint(const double* iPoint) {
  if (!iPoint) return E_FAIL;
  for (int i = 0; i < 3; ++i) point_[i] = iPoint[i];
  pointSet_ = 1;
  return S_OK;
}

// One clash operator serves both attempts: the annotation stays set and the second attempt adds a
// plane. An empty first set counts as no section, but the second set is handed over as it comes,
// so the caller must cope with null and with zero points.
QORMathSetOfPoints* QORTPSOperatorDistPtTTRS::SectionSegments() {
  if (!annotation_) return nullptr;
  QORITPSOperatorClash_var clash = NewClash();
  if (!clash) return nullptr;
  clash->SetAnnotation(annotation_);
  if (FAILED(clash->Compute())) return nullptr;

  // The annotation's own plane first.
  QORMathSetOfPoints* points = nullptr;
  const HRESULT handed = clash->GetPoints(&points);
  if (SUCCEEDED(handed) && points && points->GetNumberOfPoints() == 0) {
    delete points;
    points = nullptr;
  }
  if (points) return points;

  // Then the plane through the point, perpendicular to the annotation's
  // plane and holding its first direction.
  QORITPSDrawable_var drawable = QORQuery<QORITPSDrawable>(annotation_);
  if (!drawable) return nullptr;
  QORMathPlane* own = nullptr;
  if (FAILED(drawable->GetPlane(&own)) || !own) {
    delete own;
    return nullptr;
  }
  // The annotation's normal becomes a direction lying in the new plane. For an annotation plane z
  // = 0 with first direction x and the point (2, 5, 7), the cut is the plane y = 5.
  const QORMathPlane cut(QORMathPoint(point_), own->GetNormal(), own->GetFirstDirection());
  delete own;
  clash->SetPlane(&cut);
  clash->Compute();
  clash->GetPoints(&points);
  return points;
}

HRESULT QORTPSOperatorDistPtTTRS::Compute() {
  if (!annotationSet_ || !pointSet_) return E_FAIL;
  distance_ = QORMathInfinite;
  found_ = 0;
  QORMathSetOfPoints* points = SectionSegments();
  // No section is still a finished computation: the distance stays at QORMathInfinite and found_
  // at 0, so GetDistance answers while GetNearestPoint fails.
  if (!points) {
    computed_ = 1;
    return S_OK;
  }
  const double epsilon = QORGetDefaultTolerance().EpsgForLengthTest();
  const QORMathPoint point(point_);
  const int segments = points->GetNumberOfPoints() / 2;
  for (int k = 0; k < segments; ++k) {
    const QORMathPoint a = points->GetPoint(2 * k);
    const QORMathPoint b = points->GetPoint(2 * k + 1);
    QORMathVector d = b - a;
    double length = d.Norm();
    if (length <= epsilon) {
      // A degenerate segment: a short line from its first end.
      length = 2.0 * epsilon;
      d.SetX(1.0);
    } else {
      d.Normalize();
    }
    QORMathLine line;
    line.SetOrigin(a);
    line.SetDirection(d);
    // With the length as scale, t runs from 0 at a to 1 at b, and values outside fall back to an
    // end. For a = (0, 0, 0), b = (4, 0, 0) and the point (6, 3, 0), t is 1.5, the candidate is b
    // and the distance about 3.606.
    line.SetScale(length);
    double t = 0.0;
    line.Project(point, t);
    const QORMathPoint candidate = t < 0.0 ? a : t > 1.0 ? b : line.EvalPoint(t);
    const double distance = point.DistanceTo(candidate);
    if (distance < distance_) {
      distance_ = distance;
      candidate.GetCoord(nearest_);
      found_ = 1;
      if (distance < kOnSection) break;
    }
  }
  delete points;
  computed_ = 1;
  return S_OK;
}

HRESULT QORTPSOperatorDistPtTTRS::GetDistance(double* oDistance) {
  if (!oDistance || !computed_) return E_FAIL;
  *oDistance = distance_;
  return S_OK;
}

HRESULT QORTPSOperatorDistPtTTRS::GetNearestPoint(double* oPoint) {
  if (!oPoint || !computed_ || !found_) return E_FAIL;
  for (int i = 0; i < 3; ++i) oPoint[i] = nearest_[i];
  return S_OK;
}

HRESULT QORTPSOperatorDistPtTTRS::IsCutByPlane(unsigned char* oCut) {
  if (oCut) *oCut = 0;
  if (!annotation_) return E_FAIL;
  if (!oCut) return E_FAIL;
  QORITPSOperatorClash_var clash = NewClash();
  if (!clash) return S_OK;

  clash->SetAnnotation(annotation_);
  QORMathSetOfPoints* points = nullptr;
  if (SUCCEEDED(clash->Compute()) && SUCCEEDED(clash->GetPoints(&points)) && points &&
      points->GetNumberOfPoints() > 0)
    *oCut = 1;
  delete points;
  if (*oCut) return S_OK;

  // A planar set the plane does not cross: cut when the planes meet, or,
  // for parallel planes, when the Z operator finds a valid Z.
  int kind = 0;
  clash->ComputePlaneIntersectionKind(&kind);
  if (kind == 2) {
    *oCut = 1;
  } else if (kind == 1) {
    QORITPSOperatorZConv_var z;
    QORTPSInstantiateComponent(6, IID_QORITPSOperatorZConv, z.OutPointer());
    if (z) {
      double offset = 0.0;
      if (QORITPSDrawable_var drawable = QORQuery<QORITPSDrawable>(annotation_)) drawable->GetOffset(&offset);
      z->SetAnnotation(annotation_);
      z->SetZ(offset);
      z->Compute();
      double found = 0.0;
      // Getting a Z is the whole test; its value is not used.
      if (SUCCEEDED(z->GetZ(&found))) *oCut = 1;
    }
  }
  return S_OK;
}
