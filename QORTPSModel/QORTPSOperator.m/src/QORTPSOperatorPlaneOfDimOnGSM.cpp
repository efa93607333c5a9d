/*
 * Works out the value and both ends of a dimension on one cylinder, two cylinders or two planes,
 * and decides whether plane A can carry it. Compute first recognises the elements, then
 * DimensionPoints builds the 3D ends and the middle, and PlaneCheck tests the plane and leaves the
 * ends as 2D coordinates in plane B. The result bits record how far this went, and the point
 * getters depend on them.
 */
#include "QORTPSOperatorPlaneOfDimOnGSM.h"

#include <cmath>

#include "DimensionPlaneSteps.h"
#include "QORIRGE.h"
#include "QORITPSOperatorPlaneOfDimOnGSM.h"
#include "QORITTRSAdvanced.h"
#include "QORIZEKDimOnGSMData.h"
#include "QORMathLine.h"
#include "QORRGEGeometryServices.h"
#include "QORTolerance.h"

QOR_DEFINE_CLASS(QORTPSOperatorPlaneOfDimOnGSM, QORComponent, QORBaseUnknown::MetaObject(), QORUntracked,
                 "QORTPSOperatorPlaneOfDimOnGSM")
QOR_DEFINE_CREATION_BY_NAME(QORTPSOperatorPlaneOfDimOnGSM)
QOR_DEFINE_TIE(QORITPSOperatorPlaneOfDimOnGSM, QORTPSOperatorPlaneOfDimOnGSM, QORTieNew)

namespace {

constexpr double kDefaultRatio = 0.1;

double Eps() { return QORGetDefaultTolerance().EpsgForLengthTest(); }

bool IsCylinder(int iKind) { return iKind == 1 || iKind == 3; }
bool IsPlane(int iKind) { return iKind == 2 || iKind == 4; }

}  // namespace

QORTPSOperatorPlaneOfDimOnGSM::QORTPSOperatorPlaneOfDimOnGSM() = default;

QORTPSOperatorPlaneOfDimOnGSM::~QORTPSOperatorPlaneOfDimOnGSM() = default;

HRESULT QORTPSOperatorPlaneOfDimOnGSM::SetDimension(QORITPS* iDimension) { return state_.SetDimension(iDimension); }

HRESULT QORTPSOperatorPlaneOfDimOnGSM::SetPlane(const QORMathPlane* iPlane) { return state_.SetPlane(iPlane); }

HRESULT QORTPSOperatorPlaneOfDimOnGSM::GetFlag(unsigned char* oFlag) { return state_.GetFlag(oFlag); }

HRESULT QORTPSOperatorPlaneOfDimOnGSM::GetPlane(QORMathPlane* oPlane) { return state_.GetPlane(oPlane); }

HRESULT QORTPSOperatorPlaneOfDimOnGSM::GetOffset(double* oOffset) { return state_.GetOffset(oOffset); }

HRESULT QORTPSOperatorPlaneOfDimOnGSM::GetPoint(int iIndex, double* oPoint) {
  if ((iIndex != 1 && iIndex != 2) || !oPoint || !(state_.bits & (iIndex == 1 ? FirstPoint : SecondPoint))) return E_FAIL;
  // The 2D coordinates are plane B's: the end is the point of plane A over
  // them (plane A's own origin has moved to the middle of the dimension).
  const QORMathPoint inB = iIndex == 1 ? state_.planeB.EvalPoint(x1_, y1_) : state_.planeB.EvalPoint(x2_, y2_);
  state_.planeA.Project(inB).GetCoord(oPoint);
  return S_OK;
}

HRESULT QORTPSOperatorPlaneOfDimOnGSM::GetPoint2D(int iIndex, double* oPoint) {
  if ((iIndex != 1 && iIndex != 2) || !oPoint || !(state_.bits & (iIndex == 1 ? FirstPoint : SecondPoint))) return E_FAIL;
  oPoint[0] = iIndex == 1 ? x1_ : x2_;
  oPoint[1] = iIndex == 1 ? y1_ : y2_;
  return S_OK;
}

// Stores the kind and axis of one element and returns false, with the kind left as None, when it
// is neither cylinder nor plane. The kind also records the search mode, which later decides how
// the plane is checked.
bool QORTPSOperatorPlaneOfDimOnGSM::Recognise(QORBaseUnknown* iElement, int iMode, int iIndex) {
  if (!QORQuery<QORIRGE>(iElement)) return false;
  QORRGEGeometryServices services;
  if (FAILED(services.SearchGeometry(iElement, iMode))) return false;
  const int found = services.GetFoundType();
  // Every odd type is treated as a cylinder and gives a radius; a plane leaves the radius at the 0
  // set by Compute.
  if (found % 2 == 1) {
    kinds_[iIndex] = iMode == 1 ? Cylinder : LateCylinder;
    services.GetCylinderRadius(radii_[iIndex]);
    services.GetSurfaceAxis(axes_[iIndex]);
    return true;
  }
  if (found == QORRGEGeometryServices::Plane) {
    kinds_[iIndex] = iMode == 1 ? Plane : LatePlane;
    services.GetPlaneAxis(axes_[iIndex]);
    return true;
  }
  return false;
}

HRESULT QORTPSOperatorPlaneOfDimOnGSM::Compute() {
  if (!state_.dimension) return E_FAIL;
  state_.bits = 0;
  radii_[0] = radii_[1] = 0.0;
  kinds_[0] = kinds_[1] = None;
  DimensionPlaneSteps::PreparePlanes(state_.dimension, state_.planeSet != 0, state_.planeA, state_.planeB);
  QORITTRS_var ttrs;
  if (FAILED(DimensionPlaneSteps::GetTTRS(state_.dimension, ttrs))) return E_FAIL;
  QORITTRSAdvanced_var advanced = QORQuery<QORITTRSAdvanced>(ttrs.get());
  int advancedClass = 0;
  if (!advanced || FAILED(advanced->GetAdvancedClass(&advancedClass)) ||
      (advancedClass != 8 && advancedClass != 10 && advancedClass != 14))
    return E_FAIL;
  QORListValQORBaseUnknown_var elements;
  DimensionPlaneSteps::CollectLeafElements(ttrs.get(), elements);
  // No more than two elements are used, since the kinds, radii and axes are kept in pairs. The
  // list itself counts from 1.
  count_ = elements.Size() < 2 ? elements.Size() : 2;
  for (int index = 0; index < count_; ++index) Recognise(elements[index + 1].get(), 1, index);
  state_.flag = kinds_[0] != None || kinds_[1] != None;
  // An element missed in mode 1 gets a second search in mode 0, but only when the other one was
  // found. At most one of the two is therefore of a late kind.
  if (state_.flag && count_ == 2 && (kinds_[0] == None || kinds_[1] == None)) {
    const int late = kinds_[0] == None ? 0 : 1;
    Recognise(elements[late + 1].get(), 0, late);
  }
  if (FAILED(DimensionPoints(advancedClass))) return E_FAIL;
  state_.bits |= FlagComputed;
  bool found = false;
  // A plane that does not fit is no failure: Compute still returns S_OK and only the PlaneFound
  // bit stays off.
  PlaneCheck(advancedClass, found);
  if (found) {
    state_.bits |= PlaneFound;
    if (state_.flag) state_.bits |= FirstPoint | SecondPoint;
  }
  return S_OK;
}

// Builds the ends, the middle and the value from the axes and radii. Class 8 needs a single
// cylinder, class 14 two cylinders and class 10 two planes; other combinations fail.
HRESULT QORTPSOperatorPlaneOfDimOnGSM::DimensionPoints(int iAdvancedClass) {
  const QORMathVector d0 = axes_[0].GetThirdDirection();
  const double r1 = radii_[0], r2 = radii_[1];
  point1_ = axes_[0].GetOrigin();
  if (count_ == 1) {
    if (kinds_[0] != Cylinder || iAdvancedClass != 8) return E_FAIL;
    // This direction is square to the axis and lies in plane A. When the axis is along the plane's
    // normal the product vanishes, and the first direction of the cylinder's axis system is used.
    QORMathVector v = d0 ^ state_.planeA.GetNormal();
    v = v.Norm() < Eps() ? axes_[0].GetFirstDirection() : v.Normalized();
    middle_ = point1_;
    value_ = r1;
    point2_ = middle_ + r1 * v;
    int mainType = 0, subType = 0;
    DimensionPlaneSteps::ReadTypes(state_.dimension, mainType, subType);
    // These types measure across the whole cylinder: for a radius of 5 the first end moves from
    // the centre to the opposite side and the value goes from 5 to 10.
    if ((mainType == 1 || mainType == 5) && subType == 1) {
      point1_ = middle_ - r1 * v;
      value_ = 2.0 * r1;
    }
    return S_OK;
  }
  if (count_ != 2) return E_FAIL;
  point2_ = axes_[1].GetOrigin();
  middle_ = point1_ + 0.5 * (point2_ - point1_);
  const QORMathVector delta = point2_ - point1_;
  // Turned where needed to point from the first element to the second, so that the ends keep the
  // order of the elements.
  const QORMathVector d = d0 * delta < 0.0 ? -d0 : d0;
  if (iAdvancedClass == 14) {
    if (!IsCylinder(kinds_[0]) || !IsCylinder(kinds_[1])) return E_FAIL;
    // Slides the middle along the axis until it is level with the cylinder found in mode 1.
    if (state_.flag) middle_ = QORMathLine(middle_, d).Project(kinds_[0] == Cylinder ? point1_ : point2_);
    const QORMathPlane across(point1_, d);
    QORMathVector w = across.Project(point2_) - across.Project(point1_);
    // The distance is taken square to the axis and includes both radii: axes 20 apart with radii 3
    // and 4 give 27. The ends move outwards by the same radii to match.
    value_ = w.Norm() + r1 + r2;
    if (w.Norm() > 0.0) w = w.Normalized();
    point1_ = point1_ - r1 * w;
    point2_ = point2_ + r2 * w;
    return S_OK;
  }
  if (iAdvancedClass == 10) {
    if (!IsPlane(kinds_[0]) || !IsPlane(kinds_[1])) return E_FAIL;
    // Puts the middle on the normal line through the plane found in mode 1, so one end coincides
    // with that plane's own origin.
    if (state_.flag) middle_ = QORMathLine(kinds_[0] == Plane ? point1_ : point2_, d).Project(middle_);
    value_ = std::fabs(d * delta);
    point1_ = middle_ - (value_ / 2.0) * d;
    point2_ = middle_ + (value_ / 2.0) * d;
    return S_OK;
  }
  return E_FAIL;
}

// Must follow each change of the 3D ends, because GetPoint and GetPoint2D both read the 2D
// coordinates.
void QORTPSOperatorPlaneOfDimOnGSM::Reproject() {
  state_.planeB.Project(point1_, x1_, y1_);
  state_.planeB.Project(point2_, x2_, y2_);
}

// When every element was found in mode 1, the length seen in plane B is compared with the value.
// Otherwise the direction of plane A's normal relative to the first axis decides.
void QORTPSOperatorPlaneOfDimOnGSM::PlaneCheck(int iAdvancedClass, bool& oFound) {
  oFound = false;
  state_.planeA.SetOrigin(middle_);
  Reproject();
  const bool firstPass = (kinds_[0] == Cylinder || kinds_[0] == Plane) &&
                         (count_ == 1 || kinds_[1] == Cylinder || kinds_[1] == Plane);
  if (firstPass) {
    const double d = std::hypot(x2_ - x1_, y2_ - y1_);
    // Half the difference, to be shared by both ends. With value 100 and a projected length of 94,
    // e is 3 and 0.03 is within the default ratio of 0.1, so each end moves out by 3. As the ratio
    // applies to half the difference, the default admits a length off by a fifth of the value.
    const double e = (value_ - d) / 2.0;
    double ratio = kDefaultRatio;
    if (QORIZEKDimOnGSMData_var data = QORQuery<QORIZEKDimOnGSMData>(QORBaseUnknown_var(state_.dimension).get()))
      data->GetRelativeTolerance(&ratio);
    // The length must be above the tolerance because it divides the direction below.
    if (d > Eps() && value_ > Eps() && std::fabs(e) / value_ <= ratio) {
      oFound = true;
      if (std::fabs(e) > Eps()) {
        const double ux = (x2_ - x1_) / d, uy = (y2_ - y1_) / d;
        x1_ -= e * ux;
        y1_ -= e * uy;
        x2_ += e * ux;
        y2_ += e * uy;
      }
    }
    return;
  }
  const QORMathVector n = state_.planeA.GetNormal();
  const QORMathVector d0 = axes_[0].GetThirdDirection();
  QORMathVector v(0, 0, 0);
  if (iAdvancedClass == 8) {
    oFound = n.IsParallel(d0) || n.IsOrthogonal(d0);
  } else if (iAdvancedClass == 10) {
    oFound = n.IsOrthogonal(d0);
    v = d0;
  } else if (iAdvancedClass == 14) {
    // Seen along the axis, the ends already stand correctly, so v stays zero and they are kept.
    if (n.IsParallel(d0)) {
      oFound = true;
    } else {
      const QORMathVector delta = point2_ - point1_;
      if (delta.Norm() > Eps()) {
        // Otherwise plane A must contain both the axis and the line between the ends. The second
        // product is the part of that line square to the axis, along which the value is measured.
        const QORMathVector x = d0 ^ delta;
        oFound = n.IsParallel(x);
        v = x ^ d0;
      }
    }
  }
  // The ends are laid out afresh, half the value on each side of the middle, so their distance
  // equals the value exactly.
  if (oFound && v.Norm() > Eps()) {
    v = (value_ / 2.0) * v.Normalized();
    point1_ = middle_ - v;
    point2_ = middle_ + v;
    Reproject();
  }
}
