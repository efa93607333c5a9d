/*
 * Measures the minimum distance between two surfaces. The object keeps a reference to both from
 * construction to destruction, and Run builds a face from each and stores distance and status.
 */
#include "QORPGMDistance.h"

#include <new>

namespace {
// Half the side of the square that stands for an unbounded plane.
constexpr double kPlaneHalfSide = 1e4;
}  // namespace

QORPGMDistance::QORPGMDistance(QORSurface* iFirst, QORSurface* iSecond, int iType, int iSkill)
    : first_(iFirst), second_(iSecond), type_(iType), skill_(iSkill) {
  first_->AddRef();
  second_->AddRef();
}

QORPGMDistance::~QORPGMDistance() {
  first_->Release();
  second_->Release();
}

QORGeomShape QORPGMDistance::MeasuredShape(const QORSurface& iSurface) {
  double u0, u1, v0, v1;
  iSurface.GetParamBox(u0, u1, v0, v1);
  if (iSurface.GetKind() == QORSurface::Kind::Plane) {
    // A plane's own parameter box is replaced by -1e4 to 1e4 in both directions, a square of side
    // 2e4. Other kinds keep their box.
    u0 = v0 = -kPlaneHalfSide;
    u1 = v1 = kPlaneHalfSide;
  }
  return QORGeomShape::MakeAnalyticFace(iSurface.GetGeomSurface(), iSurface.GetOrigin(), iSurface.GetAxis(),
                                        iSurface.GetReference(), iSurface.GetRadius(), iSurface.GetMinorRadius(),
                                        iSurface.GetHalfAngle(), u0, u1, v0, v1);
}

HRESULT QORPGMDistance::Run() {
  // Reset first, so a failed rerun leaves distance 0 and status 1, not the earlier result. Status
  // 2 is set only after success.
  distance_ = 0.0;
  status_ = 1;
  if (type_ != 0) return E_FAIL;
  double distance = 0.0;
  if (FAILED(MeasuredShape(*first_).MinDistance(MeasuredShape(*second_), distance))) return E_FAIL;
  distance_ = distance;
  status_ = 2;
  return S_OK;
}

QORPGMDistance* QORPGMCreateDistance(QORGeoFactory* iFactory, QORSurface* iFirst, QORSurface* iSecond, int iType,
                                     int iSkill) {
  // The constructor adds references unchecked, so null surfaces must stop here.
  if (!iFactory || !iFirst || !iSecond) return nullptr;
  return new (std::nothrow) QORPGMDistance(iFirst, iSecond, iType, iSkill);
}
