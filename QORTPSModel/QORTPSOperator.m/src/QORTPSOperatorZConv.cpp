/*
 * Decides whether an annotation may sit at offset Z along the normal of its support plane and, if
 * not, looks for an offset that is allowed. SetAnnotation reads the support plane and its type,
 * SetZ stores the offset, and both cancel an earlier result, so Compute has to run before IsZValid
 * or GetZ answers. Compute judges the given Z; GetZ returns it when valid and otherwise searches
 * with clash_, trying the given Z, then samples through the parts of the surface set's
 * representation, then a point of its geometry.
 */
#include "QORTPSOperatorZConv.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "QORIAnnEltWith3DLeader.h"
#include "QORIDibSupportPlane.h"
#include "QORIDrwDimDimension.h"
#include "QORIDrwEltWithLeader.h"
#include "QORISketch.h"
#include "QORITPS3DGeoVisu.h"
#include "QORITPSAnnotSetLayoutShuttle.h"
#include "QORITPSOperatorZConv.h"
#include "QORITTRSList.h"
#include "QORIZEKDrawable.h"
#include "QORIZEKSketchPlaneType.h"
#include "QOREBuildDim.h"
#include "QORMathConstants.h"
#include "QORMathRGE.h"
#include "QORMathSetOfPoints.h"
#include "QORTPSModelToolBox.h"
#include "QORTPSPurify.h"
#include "QORTTRSStructServices.h"
#include "QORTolerance.h"

QOR_DEFINE_CLASS(QORTPSOperatorZConv, QORComponent, QORBaseUnknown::MetaObject(), QORUntracked, "QORTPSOperatorZConv")
QOR_DEFINE_CREATION_BY_NAME(QORTPSOperatorZConv)
QOR_DEFINE_TIE(QORITPSOperatorZConv, QORTPSOperatorZConv, QORTieNew)

namespace {

// The plane types Compute takes: 1 to 6, 9, 10 and 16.
constexpr unsigned kAcceptedTypes = 0x1067E;
// Lies outside kAcceptedTypes, so Compute fails while the plane type is unread. Type 12 shifts the
// mask to 0x10, whose lowest bit is 0; type 9 shifts it to 0x83, whose lowest bit is 1.
constexpr int kUnknownType = 12;

double NullLength() { return QORGetDefaultTolerance().EpsgForLengthTest(); }
double DistanceTolerance() { return QORGetDefaultTolerance().EpsgForLengthTest(); }
double SquareTolerance() { return QORGetDefaultTolerance().EpsgForSquareLengthTest(); }

// A null vector becomes the X direction, so there is no division by zero. For (0, 3, 4) the square
// is 25 and the result (0, 0.6, 0.8).
QORMathVector UnitOr(const double iCoords[3]) {
  QORMathVector v(iCoords);
  const double square = v.SquareNorm();
  if (square == 1.0) return v;
  if (square == 0.0) return QORMathVector(1.0, 0.0, 0.0);
  return v * (1.0 / std::sqrt(square));
}

QORMathPlane MovedTo(const QORMathPlane& iPlane, const QORMathPoint& iOrigin) {
  QORMathPlane moved = iPlane;
  moved.SetOrigin(iOrigin);
  return moved;
}

QORMathPoint CentreOf(const QOR3DBoundingSphere& iSphere, double& oRadius) {
  float x = 0.f, y = 0.f, z = 0.f;
  iSphere.GetCenter(x, y, z);
  oRadius = static_cast<double>(iSphere.GetRadius());
  return QORMathPoint(static_cast<double>(x), static_cast<double>(y), static_cast<double>(z));
}

// The range of Z a plane type allows.
void RangeOf(int iType, double& oLow, double& oHigh) {
  // Types 1 to 6 and 16 are unbounded and type 9 allows Z up to 0; type 10, the accepted type left
  // for the last branch, allows Z = 0 alone.
  if ((iType >= 1 && iType <= 6) || iType == 16) {
    oLow = -QORMathInfinite;
    oHigh = QORMathInfinite;
  } else if (iType == 9) {
    oLow = -QORMathInfinite;
    oHigh = 0.0;
  } else {
    oLow = oHigh = 0.0;
  }
}

}  // namespace

QORTPSOperatorZConv::QORTPSOperatorZConv() {
  if (QORTPSPurifyEnv) QORTPSPurifyPush(this);
}

QORTPSOperatorZConv::~QORTPSOperatorZConv() {
  if (QORTPSPurifyEnv) QORTPSPurifyPop(this);
  if (annotation_) annotation_->Release();
}

HRESULT QORTPSOperatorZConv::SetAnnotation(QORITPS* iAnnotation) {
  if (!iAnnotation) return E_FAIL;
  // The new reference is taken before the old one is dropped, so setting the same annotation again
  // cannot destroy it in between.
  iAnnotation->AddRef();
  if (annotation_) annotation_->Release();
  annotation_ = iAnnotation;
  annotationSet_ = 1;
  computed_ = 0;
  // ReadSupportPlane can return without setting a type, for example when there is no drawable; the
  // reset keeps the previous annotation's type from being used then.
  planeType_ = kUnknownType;
  ReadSupportPlane();
  return S_OK;
}

void QORTPSOperatorZConv::ReadSupportPlane() {
  QORIZEKDrawable_var drawable = QORQuery<QORIZEKDrawable>(annotation_);
  if (!drawable) return;
  QORBaseUnknown* found = nullptr;
  // A sketch takes precedence: once GetSketch succeeds the support plane is not asked for, even if
  // the sketch is null or has no plane type.
  if (SUCCEEDED(drawable->GetSketch(&found))) {
    QORBaseUnknown_var sketch = QORBaseUnknown_var::Adopt(found);
    if (!sketch) return;
    if (QORIZEKSketchPlaneType_var type = QORQuery<QORIZEKSketchPlaneType>(sketch.get()))
      type->GetPlaneType(&planeType_);
    if (QORISketch_var axis = QORQuery<QORISketch>(sketch.get())) {
      double origin[3] = {0.0, 0.0, 0.0}, first[3] = {1.0, 0.0, 0.0}, second[3] = {0.0, 1.0, 0.0};
      axis->GetAxis(origin, first, second);
      supportPlane_ = QORMathPlane(QORMathPoint(origin), UnitOr(first), UnitOr(second));
    }
    return;
  }
  QORIDibSupportPlane* plane = nullptr;
  if (FAILED(drawable->GetSupportPlane(&plane)) || !plane) {
    if (plane) plane->Release();
    return;
  }
  QORIDibSupportPlane_var support = QORIDibSupportPlane_var::Adopt(plane);
  QORMathPlane read;
  if (SUCCEEDED(support->GetPlane(read))) supportPlane_ = read;
  planeType_ = 1;
  if (QORITPSAnnotSetLayoutShuttle_var shuttle = QORQuery<QORITPSAnnotSetLayoutShuttle>(support.get())) {
    int mode = 0;
    if (SUCCEEDED(shuttle->GetLayoutMode(&mode))) {
      if (mode == 1) planeType_ = 9;
      if (mode == 2) planeType_ = 10;
      if (mode == 3) planeType_ = 16;
    }
  }
}

HRESULT QORTPSOperatorZConv::SetZ(double iZ) {
  z_ = iZ;
  zSet_ = 1;
  computed_ = 0;
  return S_OK;
}

bool QORTPSOperatorZConv::HasOnly3DLeaders() const {
  if (!annotation_) return false;
  QORIDrwEltWithLeader_var leaders = QORQuery<QORIDrwEltWithLeader>(annotation_);
  if (leaders && leaders->GetLeaderCount() != 0) return false;
  QORIAnnEltWith3DLeader_var leaders3D = QORQuery<QORIAnnEltWith3DLeader>(annotation_);
  return leaders3D && leaders3D->Operation17() != 0;
}

HRESULT QORTPSOperatorZConv::Compute() {
  const bool typeAccepted = planeType_ >= 0 && planeType_ <= 16 && ((kAcceptedTypes >> planeType_) & 1u);
  if (!annotationSet_ || !zSet_ || !annotation_ || !typeAccepted) return E_FAIL;
  zValid_ = 0;
  bool planeTestWanted = true;
  if (QORQuery<QORIDrwDimDimension>(annotation_)) {
    zValid_ = 1;
    planeTestWanted = false;
  }
  if (HasOnly3DLeaders()) zValid_ = 1;
  // The range outranks the dimension and leader shortcuts above. Being out of range is an answer,
  // not a failure: S_OK is returned with zValid_ at 0, and GetZ can go on to search.
  if ((planeType_ == 9 && z_ > 0.0) || (planeType_ == 10 && std::fabs(z_) > NullLength())) {
    zValid_ = 0;
    computed_ = 1;
    return S_OK;
  }
  if (planeTestWanted) {
    // The support plane is moved by Z along its normal; one clash point is enough, and without
    // any, a coplanar element of the surface set.
    const QORMathPlane moved = MovedTo(supportPlane_, supportPlane_.GetOrigin() + z_ * supportPlane_.GetNormal());
    QORTPSOperatorClash test;
    test.SetAnnotation(annotation_);
    test.SetPlane(&moved);
    test.Compute();
    QORMathSetOfPoints* points = nullptr;
    if (SUCCEEDED(test.GetPoints(&points))) {
      if (points && points->GetNumberOfPoints() > 0)
        zValid_ = 1;
      else if (IsCoplanarWithTTRS(moved))
        zValid_ = 1;
      delete points;
    }
  }
  computed_ = 1;
  return S_OK;
}

// Looks at the annotation's first surface set alone. A composite one is opened and one coplanar
// component suffices; a simple one is tested itself through the same loop.
bool QORTPSOperatorZConv::IsCoplanarWithTTRS(const QORMathPlane& iPlane) const {
  QORITTRSList* list = nullptr;
  if (FAILED(annotation_->GetTTRS(&list)) || !list) return false;
  QORITTRS* first = nullptr;
  const HRESULT item = list->Item(0, &first);
  list->Release();
  if (FAILED(item) || !first) {
    if (first) first->Release();
    return false;
  }
  QORITTRS_var ttrs = QORITTRS_var::Adopt(first);
  int composite = 0;
  QORListValQORBaseUnknown_var elements;
  if (SUCCEEDED(ttrs->IsComposite(&composite)) && composite == 1) {
    if (FAILED(QORTTRSStructServices::GetComponentsList(ttrs.get(), 0, &elements))) return false;
  } else {
    elements.Append(QORBaseUnknown_var(ttrs.get()));
  }
  for (int position = 1; position <= elements.Size(); ++position) {
    QORITTRS_var element = QORQuery<QORITTRS>(elements[position].get());
    if (element && QORTPSModelToolBox::CheckIfCoplanerWithTTRS(&iPlane, element.get())) return true;
  }
  return false;
}

HRESULT QORTPSOperatorZConv::IsZValid(unsigned char* oValid) {
  if (!oValid || !computed_) return E_FAIL;
  *oValid = zValid_;
  return S_OK;
}

HRESULT QORTPSOperatorZConv::GetZ(double* oZ) {
  if (!oZ || !computed_) return E_FAIL;
  *oZ = z_;
  // z_ is not replaced by a Z found below, so IsZValid keeps describing the Z that was set. After
  // a failed search *oZ still holds the refused Z.
  if (zValid_) return S_OK;
  double low = 0.0, high = 0.0;
  RangeOf(planeType_, low, high);
  // Has to come before Search, whose tests hand clash_ nothing but planes.
  clash_.SetAnnotation(annotation_);
  double z = z_;
  if (!Search(low, high, z)) return E_FAIL;
  *oZ = z;
  return S_OK;
}

bool QORTPSOperatorZConv::ClashHasPoints(const QORMathPlane& iPlane) {
  clash_.SetPlane(&iPlane);
  if (FAILED(clash_.Compute())) return false;
  QORMathSetOfPoints* points = nullptr;
  const bool found = SUCCEEDED(clash_.GetPoints(&points)) && points && points->GetNumberOfPoints() > 0;
  delete points;
  return found;
}

int QORTPSOperatorZConv::PlaneTest(const QORMathPlane& iPlane) {
  if (ClashHasPoints(iPlane)) return 1;
  int kind = 0;
  // Asks about the plane that ClashHasPoints has just left in clash_, so the order of the two
  // matters. A kind other than 2 counts as nothing.
  clash_.ComputePlaneIntersectionKind(&kind);
  return kind == 2 ? 2 : 0;
}

bool QORTPSOperatorZConv::Search(double iLow, double iHigh, double& ioZ) {
  const double tolerance = DistanceTolerance();
  const auto inRange = [&](double iZ) { return iLow - tolerance <= iZ && iZ <= iHigh + tolerance; };
  if (HasOnly3DLeaders() && inRange(ioZ)) return true;
  if (!annotation_) return false;
  QORBaseUnknown* found = nullptr;
  if (FAILED(QOREBuildDim::GetTTRSFromTPS(annotation_, &found)) || !found) {
    if (found) found->Release();
    return false;
  }
  QORBaseUnknown_var held = QORBaseUnknown_var::Adopt(found);
  QORITTRS_var ttrs = QORQuery<QORITTRS>(held.get());
  QORITPS3DGeoVisu_var visu = QORQuery<QORITPS3DGeoVisu>(held.get());
  if (!ttrs || !visu) return false;
  // The visu's own representation: the visu keeps it, the search only reads it.
  QORRep* rep = visu->GetRep();
  if (!rep || !rep->IsAKindOf("QOR3DBagRep")) return false;
  auto* bag = static_cast<QOR3DBagRep*>(rep);

  const QORMathPoint origin = supportPlane_.GetOrigin();
  const QORMathVector normal = supportPlane_.GetNormal();
  double radius = 0.0;
  const QORMathPoint centre = CentreOf(bag->GetBoundingElement(), radius);
  const double d = (centre - origin) * normal;
  // The bounding sphere covers d - radius to d + radius along the normal; if that misses the
  // allowed range, no plane in the range can meet the set. With type 9, d = 5 and radius = 2, the
  // span starts at 3, above 0, and the search ends here.
  if (d - radius > iHigh + tolerance || d + radius < iLow - tolerance) return false;
  if (inRange(ioZ) && PlaneTest(MovedTo(supportPlane_, origin + ioZ * normal)) != 0) return true;
  if (SearchChildren(*bag, ttrs.get(), iLow, iHigh, ioZ)) return true;
  return Fallback(ttrs.get(), iLow, iHigh, ioZ);
}

bool QORTPSOperatorZConv::SearchChildren(QOR3DBagRep& iBag, QORITTRS* iTTRS, double iLow, double iHigh,
                                         double& ioZ) {
  const double tolerance = DistanceTolerance();
  const QORMathPoint origin = supportPlane_.GetOrigin();
  const QORMathVector normal = supportPlane_.GetNormal();

  // Transverse mode: a planar surface set whose plane P does not cut in one
  // line is sampled with planes square to it, through each part's centre.
  bool transverse = false;
  QORMathPlane ttrsPlane;
  int ttrsClass = 6;
  if (SUCCEEDED(iTTRS->GetClass(&ttrsClass)) && ttrsClass == 2) {
    QORMathRGE* geometry = nullptr;
    if (SUCCEEDED(iTTRS->GetGeometry(&geometry)) && geometry) {
      if (SUCCEEDED(geometry->GetMathPlane(ttrsPlane))) {
        QORMathLine line;
        // Planes parallel to a planar set would meet it at a single offset, which regular samples
        // easily miss.
        transverse = supportPlane_.Intersect(ttrsPlane, line) != 1;
      }
      delete geometry;
    }
  }

  const int count = iBag.GetChildCount();
  for (int index = 0; index < count; ++index) {
    QORRep* child = iBag.GetChild(index);
    if (!child || !child->IsAKindOf("QOR3DBagRep")) continue;
    double radius = 0.0;
    const QORMathPoint centre = CentreOf(static_cast<QOR3DBagRep*>(child)->GetBoundingElement(), radius);
    // The child's sphere reaches from di to di + 2 * radius. With centre offset 1, radius 3 and
    // type 9, the span -2 to 4 is cut to low = -2 and high = 0.
    const double di = (centre - origin) * normal - radius;
    const double low = std::max(iLow, di);
    const double high = std::min(iHigh, di + 2.0 * radius);
    if (high < low) continue;
    const double extent = high - low;
    // The sampling gets finer by halves: 2 steps take k = 0 and 1, and 4, 8 and 16 add the odd k
    // alone, since even ones repeat earlier offsets. From low = -2 over an extent of 2 this gives
    // -2, -1, then -1.5, -0.5 and so on, at most 16 samples.
    for (int steps = 2; steps <= 16; steps *= 2) {
      for (int k = 0; k < steps; ++k) {
        if (k % 2 == 0 && !(steps == 2 && k == 0)) continue;
        const double t = low + k * (extent / steps);
        const QORMathPoint x = origin + t * normal;
        if (!transverse) {
          if (ClashHasPoints(MovedTo(supportPlane_, x))) {
            ioZ = t;
            return true;
          }
          continue;
        }
        // v runs within P from the projection of the centre to that of x. Spanned with P's normal
        // and placed at x, the sample plane also holds the centre. When the projections coincide v
        // has no direction and P's first direction replaces it.
        QORMathVector v = ttrsPlane.Project(x) - ttrsPlane.Project(centre);
        if (v.SquareNorm() <= SquareTolerance()) v = ttrsPlane.GetFirstDirection();
        QORMathPlane sample;
        if (FAILED(sample.SetVectors(v, ttrsPlane.GetNormal()))) continue;
        sample.SetOrigin(x);
        if (PlaneTest(sample) == 0) continue;
        // The Z given back is the centre's offset, not t, so it needs a range check of its own.
        const double ti = (centre - origin) * normal;
        if (iLow - tolerance <= ti && ti <= iHigh + tolerance) {
          ioZ = ti;
          return true;
        }
      }
    }
  }
  return false;
}

bool QORTPSOperatorZConv::Fallback(QORITTRS* iTTRS, double iLow, double iHigh, double& ioZ) {
  QORMathRGE* geometry = nullptr;
  if (FAILED(iTTRS->GetGeometry(&geometry)) || !geometry) return false;
  std::unique_ptr<QORMathRGE> owned(geometry);
  QORMathPoint point;
  if (FAILED(geometry->GetMathPoint(point))) return false;
  const QORMathPoint origin = supportPlane_.GetOrigin();
  const QORMathVector normal = supportPlane_.GetNormal();
  const double z = (point - origin) * normal;
  // Like every other way of finding a Z, the fallback keeps to the range of
  // the plane type (widened by the distance tolerance): a Z outside it is one
  // that Compute refuses.
  const double tolerance = DistanceTolerance();
  if (z < iLow - tolerance || z > iHigh + tolerance) return false;
  if (PlaneTest(MovedTo(supportPlane_, point)) == 0) return false;
  ioZ = z;
  return true;
}
