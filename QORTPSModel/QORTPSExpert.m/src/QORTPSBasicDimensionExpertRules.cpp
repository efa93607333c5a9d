// The rules of the basic-dimension expert, one per pair of classes of the
// ordered pair: the records each association case gives, decided on the cases
// of the elements of the two element lists and of the edge lines and axis foot
// points built from them. Element names follow the element lists: the sphere,
// plane or cylinder of a simple set is its element 0; a revolute set gives its
// axis element A (0) and its plane element Q (1); a prismatic set its planes 0
// and 1; a complex set its planes 0, 1 and 2. V0, V1, V2 are the elements of
// the geometry provider.
#include <array>
#include <memory>
#include <optional>

#include "IsOneOf.h"
#include "QORMathCylindricalRGE.h"
#include "QORMathRGE.h"
#include "QORMathSphericalRGE.h"
#include "QORTPSBasicDimData.h"
#include "QORTPSBasicDimensionExpert.h"

namespace {

// Dimension types of the records: a distance and an angle.
constexpr int kDistance = 0, kAngle = 4;
// Types of construction geometry: an axis foot point, an edge line, the axis
// line of a cylinder.
constexpr int kFootPoint = 2, kEdgeLine = 11, kAxisLine = 14;

// The caller owns the geometry, and null stands for an element that is missing or has none.
std::unique_ptr<QORMathRGE> GeometryOf(QORITTRS* iElement) {
  QORMathRGE* geometry = nullptr;
  if (iElement) iElement->GetGeometry(&geometry);
  return std::unique_ptr<QORMathRGE>(geometry);
}

bool HasGeometry(std::initializer_list<QORITTRS*> iElements) {
  for (QORITTRS* element : iElements)
    if (!GeometryOf(element)) return false;
  return true;
}

// The edge line of two plane elements, when both planes can be read and meet
// in one line.
std::optional<QORMathLine> EdgeLineOf(QORITTRS* iFirst, QORITTRS* iSecond) {
  QORMathPlane first, second;
  QORMathLine line;
  if (FAILED(QORTPSBasicDimensionExpert::PlaneOf(iFirst, first)) ||
      FAILED(QORTPSBasicDimensionExpert::PlaneOf(iSecond, second)) ||
      FAILED(QORTPSBasicDimensionExpert::EdgeLine(first, second, line)))
    return std::nullopt;
  return line;
}

// The point where a line meets the plane of a plane element, when it meets it
// in one point.
std::optional<QORMathPoint> FootPointOf(const QORMathLine& iAxis, QORITTRS* iPlane) {
  QORMathPlane plane;
  QORMathPoint point;
  if (FAILED(QORTPSBasicDimensionExpert::PlaneOf(iPlane, plane)) ||
      FAILED(QORTPSBasicDimensionExpert::AxisFootPoint(iAxis, plane, point)))
    return std::nullopt;
  return point;
}

// The axis foot point of an axis element on a plane element.
std::optional<QORMathPoint> FootPointOf(QORITTRS* iAxis, QORITTRS* iPlane) {
  QORMathLine axis;
  if (FAILED(QORTPSBasicDimensionExpert::AxisOf(iAxis, axis))) return std::nullopt;
  return FootPointOf(axis, iPlane);
}

// The case of an element and a constructed line or point (0 without it).
int CaseWith(QORITTRS* iElement, const std::optional<QORMathLine>& iLine) {
  // The line is wrapped as a cylindrical geometry, so the codes are those of a cylinder: 231 or
  // 232 against a plane element, 333 to 335 against a cylinder. The overload below wraps a point
  // as a sphere in the same way, giving codes such as 121.
  return iLine ? QORTPSBasicDimensionExpert::ElementCase(iElement, QORMathCylindricalRGE(*iLine)) : 0;
}
int CaseWith(QORITTRS* iElement, const std::optional<QORMathPoint>& iPoint) {
  return iPoint ? QORTPSBasicDimensionExpert::ElementCase(iElement, QORMathSphericalRGE(*iPoint)) : 0;
}

template <std::size_t N>
int CountOf(const std::array<int, N>& iCases, int iCase) {
  int count = 0;
  for (int c : iCases) count += c == iCase;
  return count;
}

// The first index whose case is the one, or -1.
template <std::size_t N>
int FirstOf(const std::array<int, N>& iCases, int iCase) {
  for (std::size_t i = 0; i < N; ++i)
    if (iCases[i] == iCase) return static_cast<int>(i);
  return -1;
}

}  // namespace

// A missing provider element drops just the dimension that needed it, while the construction
// record that asks for it stays in its list. Appended records belong to the expert and are deleted
// by ClearRecords. The list itself is not tested here, since ReadRuleElements has done so.
void QORTPSBasicDimensionExpert::AddBasicDimension(QORITTRS* iFirst, QORITTRS* iSecond, int iType) {
  if (!iFirst || !iSecond) return;
  if (auto* record = new (std::nothrow) QORTPSBasicDimData(iFirst, iSecond, iType)) basicDimensions_->Append(record);
}

void QORTPSBasicDimensionExpert::AddConstruction(QORITTRS* iFirst, QORITTRS* iSecond, int iType) {
  if (auto* record = new (std::nothrow) QORTPSCGData(iFirst, iSecond, iType)) constructions_->Append(record);
}

// In the rules, index i stands for the construction that the same branch records as its i-th,
// counted from 0. Reordering or inserting AddConstruction calls therefore means renumbering the
// Provided calls of that branch. The returned handle lives to the end of the calling statement,
// long enough for AddBasicDimension to use its raw pointer.
QORITTRS_var QORTPSBasicDimensionExpert::Provided(int iIndex) const {
  QORITTRS_var element;
  if (provider_) provider_->GetTTRS(iIndex, element.Out());
  return element;
}

// ---- direct pairs -----------------------------------------------------------

HRESULT QORTPSBasicDimensionExpert::DirectPairRule(std::initializer_list<int> iAngle,
                                                   std::initializer_list<int> iDistance,
                                                   std::initializer_list<int> iNone) {
  // Both vectors are indexed at 0 without a size test, which relies on the dispatch having matched
  // the classes to the rule: each simple class has exactly one element.
  RuleElements e;
  if (FAILED(ReadRuleElements(false, e))) return E_FAIL;
  if (IsOneOf(associationCase_, iAngle))
    AddBasicDimension(e.first[0].get(), e.second[0].get(), kAngle);
  else if (IsOneOf(associationCase_, iDistance))
    AddBasicDimension(e.first[0].get(), e.second[0].get(), kDistance);
  else if (!IsOneOf(associationCase_, iNone))
    return E_FAIL;
  return S_OK;
}

HRESULT QORTPSBasicDimensionExpert::BuildSphereSphere() { return DirectPairRule({}, {110}, {}); }
HRESULT QORTPSBasicDimensionExpert::BuildSphereCylinder() { return DirectPairRule({}, {130}, {}); }
HRESULT QORTPSBasicDimensionExpert::BuildSpherePlane() { return DirectPairRule({}, {120}, {}); }
// Case 220 records an angle and 222 a distance, while 221 and 223 succeed without a record. Any
// other case, including the 1 stored for a pair that could not be computed, gives E_FAIL.
HRESULT QORTPSBasicDimensionExpert::BuildPlanePlane() { return DirectPairRule({220}, {222}, {221, 223}); }
HRESULT QORTPSBasicDimensionExpert::BuildPlaneCylinder() { return DirectPairRule({230}, {232}, {231, 233}); }

// DirectPairRule does not fit here, because case 330 needs two records, a distance and an angle,
// between the same two elements.
HRESULT QORTPSBasicDimensionExpert::BuildCylinderCylinder() {
  RuleElements e;
  if (FAILED(ReadRuleElements(false, e))) return E_FAIL;
  QORITTRS *y1 = e.first[0].get(), *y2 = e.second[0].get();
  switch (associationCase_) {
    case 330:
      AddBasicDimension(y1, y2, kDistance);
      AddBasicDimension(y1, y2, kAngle);
      return S_OK;
    case 331:
    case 335:
      return S_OK;
    case 332:
    case 333:
      AddBasicDimension(y1, y2, kDistance);
      return S_OK;
    case 334:
      AddBasicDimension(y1, y2, kAngle);
      return S_OK;
  }
  return E_FAIL;
}

HRESULT QORTPSBasicDimensionExpert::BuildSphereRevolute() {
  RuleElements e;
  if (FAILED(ReadRuleElements(false, e))) return E_FAIL;
  QORITTRS *s = e.first[0].get(), *a = e.second[0].get(), *q = e.second[1].get();
  // The case is checked before anything is appended, so E_FAIL leaves no records behind.
  if (associationCase_ != 150 && associationCase_ != 151) return E_FAIL;
  if (associationCase_ == 150) AddBasicDimension(s, a, kDistance);
  // The axis distance belongs to case 150 alone, while the plane distance depends on the element
  // case in both. In case 150 with the sphere at 121 to the plane, only the axis distance is
  // recorded; in case 151 with 121, nothing is.
  if (ElementCase(s, q) != 121) AddBasicDimension(s, q, kDistance);
  return S_OK;
}

HRESULT QORTPSBasicDimensionExpert::BuildSpherePrismatic() {
  RuleElements e;
  if (FAILED(ReadRuleElements(false, e))) return E_FAIL;
  if (associationCase_ != 160) return E_FAIL;
  // Each of the two planes is judged by itself, so the rule gives zero, one or two distances.
  // BuildSphereComplex does the same with three planes.
  QORITTRS* s = e.first[0].get();
  for (const QORITTRS_var& plane : e.second)
    if (ElementCase(s, plane.get()) != 121) AddBasicDimension(s, plane.get(), kDistance);
  return S_OK;
}

HRESULT QORTPSBasicDimensionExpert::BuildSphereComplex() {
  RuleElements e;
  if (FAILED(ReadRuleElements(false, e))) return E_FAIL;
  if (associationCase_ != 170) return E_FAIL;
  QORITTRS* s = e.first[0].get();
  for (const QORITTRS_var& plane : e.second)
    if (ElementCase(s, plane.get()) != 121) AddBasicDimension(s, plane.get(), kDistance);
  return S_OK;
}

HRESULT QORTPSBasicDimensionExpert::BuildCylinderComplex() {
  RuleElements e;
  if (FAILED(ReadRuleElements(true, e))) return E_FAIL;
  if (associationCase_ != 370) return E_FAIL;
  QORITTRS* y = e.first[0].get();
  // The plane goes first and the cylinder second, although the cylinder is the first set, because
  // the codes 231 and 232 tested below are those of a plane against a cylinder.
  const std::array<int, 3> c = {ElementCase(e.second[0].get(), y), ElementCase(e.second[1].get(), y),
                                ElementCase(e.second[2].get(), y)};
  // Each plane at 231 takes away the need for a distance. Cases {232, 231, 230} give one distance,
  // to plane 0; {232, 230, 232} give two, to planes 0 and 2; two or more planes at 231 give none.
  const int on = CountOf(c, 231);
  if (on == 1) {
    const int j = FirstOf(c, 232);
    if (j >= 0) AddBasicDimension(y, e.second[j].get(), kDistance);
  } else if (on == 0 && CountOf(c, 232) >= 2) {
    int added = 0;
    // Stops after two distances, so when all three planes are at 232 the planes 0 and 1 are taken.
    for (int i = 0; i < 3 && added < 2; ++i)
      if (c[i] == 232) {
        AddBasicDimension(y, e.second[i].get(), kDistance);
        ++added;
      }
  }
  return S_OK;
}

// ---- a cylinder or a plane with a revolute, prismatic or complex set --------

HRESULT QORTPSBasicDimensionExpert::BuildCylinderPrismatic() {
  RuleElements e;
  if (FAILED(ReadRuleElements(true, e))) return E_FAIL;
  QORITTRS *y = e.first[0].get(), *p0 = e.second[0].get(), *p1 = e.second[1].get();
  const int a = ElementCase(p0, y), b = ElementCase(p1, y);
  // Case 362 needs no angle: each plane that is not at 231 gets its own distance.
  if (associationCase_ == 362) {
    if (a != 231) AddBasicDimension(y, p0, kDistance);
    if (b != 231) AddBasicDimension(y, p1, kDistance);
    return S_OK;
  }
  if (associationCase_ != 360) return E_FAIL;
  // Both planes are tried for 231 before either is tried for 232, so the cheaper answer wins. With
  // a = 232 and b = 231 the rule records only the angle to p0, and the distance to p0 is not
  // added.
  if (a == 231) {
    AddBasicDimension(y, p1, kAngle);
  } else if (b == 231) {
    AddBasicDimension(y, p0, kAngle);
  } else if (a == 232) {
    AddBasicDimension(y, p0, kDistance);
    AddBasicDimension(y, p1, kAngle);
  } else if (b == 232) {
    AddBasicDimension(y, p1, kDistance);
    AddBasicDimension(y, p0, kAngle);
  } else if (HasGeometry({y})) {
    const std::optional<QORMathLine> edge = EdgeLineOf(p0, p1);
    // Planes without a common edge line give success with no records, not a failure.
    if (!edge) return S_OK;
    // Neither plane is at 231 or 232 here, so the cylinder is judged against the edge line
    // instead. Case 335 needs only an angle, 333 a distance to the edge as well, and 334 two
    // angles.
    const int k = CaseWith(y, edge);
    if (k == 335) {
      AddBasicDimension(y, p0, kAngle);
    } else if (k == 333) {
      AddConstruction(p0, p1, kEdgeLine);
      AddBasicDimension(y, Provided(0).get(), kDistance);
      AddBasicDimension(y, p0, kAngle);
    } else if (k == 334) {
      // The edge line is recorded first and the axis line second, so Provided(0) is the edge and
      // Provided(1) the axis line.
      AddConstruction(p0, p1, kEdgeLine);
      AddConstruction(nullptr, y, kAxisLine);
      AddBasicDimension(y, Provided(0).get(), kAngle);
      AddBasicDimension(p0, Provided(1).get(), kAngle);
    }
  }
  return S_OK;
}

HRESULT QORTPSBasicDimensionExpert::BuildCylinderRevolute() {
  RuleElements e;
  if (FAILED(ReadRuleElements(true, e))) return E_FAIL;
  QORITTRS *y = e.first[0].get(), *axis = e.second[0].get(), *q = e.second[1].get();
  if (associationCase_ == 352) {
    AddBasicDimension(y, axis, kDistance);
    return S_OK;
  }
  if (associationCase_ != 350) return E_FAIL;
  const int a = ElementCase(q, y), b = ElementCase(y, axis);
  // Success with nothing to record; both 231 and 335 are taken as needing no dimension.
  if (a == 231 && b == 335) return S_OK;
  if (a == 231 && b == 333) {
    AddBasicDimension(y, axis, kDistance);
  } else if (a == 232 && b == 335) {
    AddBasicDimension(y, q, kDistance);
  } else if (a == 232 && b == 333) {
    AddBasicDimension(y, axis, kDistance);
    AddBasicDimension(y, q, kDistance);
  } else if (const std::optional<QORMathPoint> foot = FootPointOf(axis, q)) {
    // Reached when the plane and axis cases fit none of the pairs above. With b = 334 and the foot
    // point at 131 to the cylinder, the angle between the axes is enough.
    const int k = ElementCase(QORMathSphericalRGE(*foot), y);
    if (b == 334 && k == 131) {
      AddBasicDimension(y, axis, kAngle);
    } else {
      AddConstruction(axis, q, kFootPoint);
      AddBasicDimension(Provided(0).get(), y, kDistance);
      // The distance to the plane is left out only for b = 334. With a = 230 and b = 330, the
      // branch gives the foot point distance, the distance to q and the angle.
      if (b != 334) AddBasicDimension(y, q, kDistance);
      AddBasicDimension(y, axis, kAngle);
    }
  }
  return S_OK;
}

HRESULT QORTPSBasicDimensionExpert::BuildPlaneComplex() {
  RuleElements e;
  if (FAILED(ReadRuleElements(true, e))) return E_FAIL;
  if (associationCase_ != 270) return E_FAIL;
  QORITTRS *p = e.first[0].get(), *k0 = e.second[0].get(), *k1 = e.second[1].get(), *k2 = e.second[2].get();
  const std::array<int, 3> a = {ElementCase(p, k0), ElementCase(p, k1), ElementCase(p, k2)};
  // One plane at 221 settles the pair without records; failing that, the first plane at 222
  // settles it with a single distance. Only when neither occurs are the edge lines built.
  if (CountOf(a, 221) > 0) return S_OK;
  if (const int i = FirstOf(a, 222); i >= 0) {
    AddBasicDimension(p, e.second[i].get(), kDistance);
    return S_OK;
  }
  if (!HasGeometry({p})) return S_OK;
  const std::optional<QORMathLine> e01 = EdgeLineOf(k0, k1), e02 = EdgeLineOf(k0, k2), e12 = EdgeLineOf(k1, k2);
  // All three edge lines are needed, even where one would decide; if any is missing the rule
  // succeeds without records.
  if (!e01 || !e02 || !e12) return S_OK;
  const int d = CaseWith(p, e01), ec = CaseWith(p, e02), f = CaseWith(p, e12);
  // The edges e01 and e02 both lie in k0, so either of them at 231 leaves the angle to k0. The
  // edge e12 does not lie in k0, so its angle is taken to k1.
  if (d == 231 || ec == 231) {
    AddBasicDimension(p, k0, kAngle);
  } else if (f == 231) {
    AddBasicDimension(p, k1, kAngle);
  } else if (d == 232 || ec == 232 || f == 232) {
    // Picks the two planes of the edge at 232, looking at e01, then e02, then e12. With d at
    // another case and ec = 232 the record is (k0, k2); with only f = 232 it is (k1, k2).
    QORITTRS* first = d == 232 || ec == 232 ? k0 : k1;
    AddConstruction(first, d == 232 ? k1 : k2, kEdgeLine);
    AddBasicDimension(Provided(0).get(), p, kDistance);
    AddBasicDimension(p, first, kAngle);
  } else if (const std::optional<QORMathPoint> x = FootPointOf(*e01, k2)) {
    // The point x is the corner of the complex set, where the edge of k0 and k1 meets k2. At 121
    // to the plane it needs no distance, and two angles remain.
    if (CaseWith(p, x) == 121) {
      AddConstruction(p, k0, kEdgeLine);
      AddBasicDimension(p, k0, kAngle);
      AddBasicDimension(Provided(0).get(), k1, kAngle);
    } else {
      // Three constructions are recorded in a fixed order: the edge (0), the corner point (1), and
      // the line where p meets k0 (2). The dimensions use 1 and 2. The corner has no first set
      // because its line is the edge recorded just before it, not an element of either list.
      AddConstruction(k0, k1, kEdgeLine);
      AddConstruction(nullptr, k2, kFootPoint);
      AddConstruction(p, k0, kEdgeLine);
      AddBasicDimension(Provided(1).get(), p, kDistance);
      AddBasicDimension(p, k0, kAngle);
      AddBasicDimension(Provided(2).get(), k1, kAngle);
    }
  }
  return S_OK;
}

HRESULT QORTPSBasicDimensionExpert::BuildPlanePrismatic() {
  RuleElements e;
  if (FAILED(ReadRuleElements(true, e))) return E_FAIL;
  QORITTRS *p = e.first[0].get(), *p0 = e.second[0].get(), *p1 = e.second[1].get();
  if (associationCase_ == 260) {
    AddBasicDimension(p, p0, kAngle);
    AddBasicDimension(p, p1, kAngle);
    return S_OK;
  }
  if (associationCase_ != 262) return E_FAIL;
  const int a = ElementCase(p, p0), b = ElementCase(p, p1);
  // Either plane at 221 ends the rule without records, so this is tested before the distances for
  // 222.
  if (a == 221 || b == 221) return S_OK;
  if (a == 222) {
    AddBasicDimension(p, p0, kDistance);
  } else if (b == 222) {
    AddBasicDimension(p, p1, kDistance);
  } else if (HasGeometry({p})) {
    if (const std::optional<QORMathLine> edge = EdgeLineOf(p0, p1)) {
      // The angle to p0 is recorded whatever the edge case is. The edge line and the distance from
      // it are added unless the edge is already at 231 to the plane.
      const int k = CaseWith(p, edge);
      AddBasicDimension(p, p0, kAngle);
      if (k != 231) {
        AddConstruction(p0, p1, kEdgeLine);
        AddBasicDimension(Provided(0).get(), p, kDistance);
      }
    }
  }
  return S_OK;
}

HRESULT QORTPSBasicDimensionExpert::BuildPlaneRevolute() {
  RuleElements e;
  if (FAILED(ReadRuleElements(true, e))) return E_FAIL;
  QORITTRS *p = e.first[0].get(), *axis = e.second[0].get(), *q = e.second[1].get();
  if (associationCase_ == 253) {
    if (ElementCase(p, q) != 221) AddBasicDimension(p, q, kDistance);
    return S_OK;
  }
  if (associationCase_ != 250) return E_FAIL;
  const std::optional<QORMathPoint> foot = FootPointOf(axis, q);
  // A foot point that cannot be built is a failure here, and it is found before any record is
  // appended. BuildPlanePrismatic, by contrast, succeeds without records when its edge line is
  // missing.
  if (!foot || !HasGeometry({p})) return E_FAIL;
  AddBasicDimension(p, axis, kAngle);
  // At 121 the foot point needs no distance, so neither the construction nor the dimension that
  // uses it is recorded and the angle stands alone.
  if (CaseWith(p, foot) != 121) {
    AddConstruction(axis, q, kFootPoint);
    AddBasicDimension(Provided(0).get(), p, kDistance);
  }
  return S_OK;
}

// ---- revolute and prismatic pairs --------------------------------------------

HRESULT QORTPSBasicDimensionExpert::BuildRevoluteRevolute() {
  RuleElements e;
  if (FAILED(ReadRuleElements(false, e))) return E_FAIL;
  QORITTRS *a1 = e.first[0].get(), *q1 = e.first[1].get(), *a2 = e.second[0].get(), *q2 = e.second[1].get();
  if (associationCase_ == 550) {
    // The plane of each set is compared with the axis of the other: ra is q2 against a1, and qb is
    // q1 against a2.
    const int ra = ElementCase(q2, a1), qb = ElementCase(q1, a2), ab = ElementCase(a1, a2);
    // All three cases must be among those listed, or nothing is recorded. With ab = 333, ra = 232
    // and qb = 231 the rule gives two distances, a1 to a2 and a1 to q2.
    if (!IsOneOf(ra, {231, 232}) || !IsOneOf(qb, {231, 232}) || !IsOneOf(ab, {333, 335})) return S_OK;
    if (ab == 333) AddBasicDimension(a1, a2, kDistance);
    if (ra == 232) AddBasicDimension(a1, q2, kDistance);
    if (qb == 232) AddBasicDimension(a2, q1, kDistance);
    return S_OK;
  }
  if (associationCase_ != 551 && associationCase_ != 552) return E_FAIL;
  // Cases 551 and 552 share the plane distance, left out at 221; 552 adds the distance between the
  // axes.
  if (ElementCase(q1, q2) != 221) AddBasicDimension(q1, q2, kDistance);
  if (associationCase_ == 552) AddBasicDimension(a1, a2, kDistance);
  return S_OK;
}

HRESULT QORTPSBasicDimensionExpert::BuildRevolutePrismatic() {
  RuleElements e;
  if (FAILED(ReadRuleElements(true, e))) return E_FAIL;
  QORITTRS *axis = e.first[0].get(), *q = e.first[1].get(), *p0 = e.second[0].get(), *p1 = e.second[1].get();
  const int a0 = ElementCase(axis, p0), a1 = ElementCase(axis, p1);
  if (associationCase_ == 562) {
    if (a0 != 231) AddBasicDimension(axis, p0, kDistance);
    if (a1 != 231) AddBasicDimension(axis, p1, kDistance);
    return S_OK;
  }
  if (associationCase_ != 560) return E_FAIL;
  // These stay 0 when the foot point or the edge line cannot be built. The branches that ask for
  // 121, 131 or 335 are then passed over, and those that test only a0 or a1 can still apply.
  int t0 = 0, t1 = 0, u = 0, v = 0;
  const std::optional<QORMathPoint> foot = FootPointOf(axis, q);
  const std::optional<QORMathLine> edge = EdgeLineOf(p0, p1);
  if (foot && edge) {
    const QORMathSphericalRGE f(*foot);
    const QORMathCylindricalRGE line(*edge);
    t0 = ElementCase(f, p0);
    t1 = ElementCase(f, p1);
    u = CaseOf(f, line);
    v = ElementCase(axis, line);
  }
  // The plane the axis stands square to (P1 when it lies in P0) and the other.
  auto onePlane = [&](QORITTRS* iAngle, QORITTRS* iOther, bool iWithFoot, bool iWithDistance) {
    // The foot point is the only construction of these branches, so it is Provided(0).
    if (iWithFoot) AddConstruction(axis, q, kFootPoint);
    AddBasicDimension(axis, iAngle, kAngle);
    if (iWithFoot) AddBasicDimension(Provided(0).get(), iAngle, kDistance);
    if (iWithDistance) AddBasicDimension(axis, iOther, kDistance);
  };
  // The order of the tests matters: 231 comes before 232, and within each the tests that find the
  // foot point already at 121 come first. With a0 = a1 = 231, t1 other than 121 and t0 = 121, the
  // second branch records one angle to p0 and no foot point. With a0 = 232, a1 = 230 and t1 other
  // than 121, the rule records the foot point, the angle to p1 and two distances.
  if (a0 == 231 && t1 == 121) {
    onePlane(p1, p0, false, false);
  } else if (a1 == 231 && t0 == 121) {
    onePlane(p0, p1, false, false);
  } else if (a0 == 231) {
    onePlane(p1, p0, true, false);
  } else if (a1 == 231) {
    onePlane(p0, p1, true, false);
  } else if (a0 == 232 && t1 == 121) {
    onePlane(p1, p0, false, true);
  } else if (a1 == 232 && t0 == 121) {
    onePlane(p0, p1, false, true);
  } else if (a0 == 232) {
    onePlane(p1, p0, true, true);
  } else if (a1 == 232) {
    onePlane(p0, p1, true, true);
  } else if (v == 335 && u == 131) {
    // No foot point is recorded here, so the axis line is Provided(1). In the next branch the foot
    // point comes first and moves the edge to 1 and the axis line to 2.
    AddConstruction(p0, p1, kEdgeLine);
    AddConstruction(nullptr, axis, kAxisLine);
    AddBasicDimension(p0, Provided(1).get(), kAngle);
  } else if (v == 335) {
    AddConstruction(axis, q, kFootPoint);
    AddConstruction(p0, p1, kEdgeLine);
    AddConstruction(nullptr, axis, kAxisLine);
    AddBasicDimension(p0, Provided(2).get(), kAngle);
    AddBasicDimension(Provided(0).get(), Provided(1).get(), kDistance);
  }
  return S_OK;
}

HRESULT QORTPSBasicDimensionExpert::BuildRevoluteComplex() {
  RuleElements e;
  if (FAILED(ReadRuleElements(false, e))) return E_FAIL;
  if (associationCase_ != 570) return E_FAIL;
  QORITTRS *axis = e.first[0].get(), *q = e.first[1].get();
  auto k = [&](int i) { return e.second[i].get(); };
  std::array<int, 3> a{}, s{};
  for (int i = 0; i < 3; ++i) {
    // The a cases compare the axis with each plane, and the s cases compare the revolute set's own
    // plane with it. A plane at s = 221 needs no distance from q.
    a[i] = ElementCase(axis, k(i));
    s[i] = ElementCase(q, k(i));
  }
  const int inPlane = CountOf(a, 231), distant = CountOf(a, 232);
  if (inPlane >= 2) {
    // The pairs of indexes with their third: (0, 1; 2), (0, 2; 1), (1, 2; 0).
    constexpr int kPairs[3][3] = {{0, 1, 2}, {0, 2, 1}, {1, 2, 0}};
    int first = -1;
    // With two planes at 231, only the third can need a distance. When all three are at 231 each
    // takes its turn as the third, and one at s = 221 ends the rule without records. Otherwise the
    // first pair decides: plane 2 is measured from q. At least one pair matches, so first is not
    // negative after the loop.
    for (const auto& pair : kPairs) {
      if (a[pair[0]] != 231 || a[pair[1]] != 231) continue;
      if (s[pair[2]] == 221) return S_OK;
      if (first < 0) first = pair[2];
    }
    AddBasicDimension(q, k(first), kDistance);
  } else if (inPlane == 1) {
    const int m = FirstOf(a, 231);
    if (distant == 2) {
      // The two indexes other than m, in rising order: 1 and 2 for m = 0, 0 and 2 for m = 1, 0 and
      // 1 for m = 2.
      const int i = m == 0 ? 1 : 0, j = m == 2 ? 1 : 2;
      // The order in which the two are looked at: 2 then 1 for m = 0, 0 then 2
      // for m = 1, 0 then 1 for m = 2.
      const int looked[2] = {m == 0 ? 2 : 0, m == 1 ? 2 : 1};
      // A plane at 221 to q needs no distance, so the axis is measured to the other one. For m = 0
      // and s[2] = 221 the only record is the distance to plane 1.
      for (int l : looked)
        if (s[l] == 221) {
          AddBasicDimension(axis, k(l == i ? j : i), kDistance);
          return S_OK;
        }
      AddBasicDimension(axis, k(i), kDistance);
      AddBasicDimension(q, k(j), kDistance);
    } else if (distant == 1) {
      // The three indexes add up to 3, so the remaining one follows by subtraction: m = 0 and d =
      // 2 leave o = 1.
      const int d = FirstOf(a, 232), o = 3 - m - d;
      AddBasicDimension(axis, k(d), kDistance);
      if (s[o] != 221) AddBasicDimension(q, k(o), kDistance);
    }
  } else if (distant == 3) {
    int last = -1;
    // Looks from plane 2 down, so the highest plane at 221 is the one left out. When none is, the
    // axis is measured to planes 0 and 1, and q to plane 2.
    for (int l = 2; l >= 0 && last < 0; --l)
      if (s[l] == 221) last = l;
    if (last < 0) {
      AddBasicDimension(axis, k(0), kDistance);
      AddBasicDimension(axis, k(1), kDistance);
      AddBasicDimension(q, k(2), kDistance);
    } else {
      for (int i = 0; i < 3; ++i)
        if (i != last) AddBasicDimension(axis, k(i), kDistance);
    }
  } else if (distant == 2) {
    // Exactly two of the three cases are 232 here, so the search stops at the remaining plane
    // within the array.
    int o = 0;
    while (a[o] == 232) ++o;
    for (int i = 0; i < 3; ++i)
      if (i != o) AddBasicDimension(axis, k(i), kDistance);
    if (s[o] != 221) AddBasicDimension(q, k(o), kDistance);
  }
  return S_OK;
}

HRESULT QORTPSBasicDimensionExpert::BuildPrismaticPrismatic() {
  RuleElements e;
  if (FAILED(ReadRuleElements(true, e))) return E_FAIL;
  QORITTRS *m0 = e.first[0].get(), *m1 = e.first[1].get(), *n0 = e.second[0].get(), *n1 = e.second[1].get();
  // The four plane pairs in order: (M0, N0), (M0, N1), (M1, N0), (M1, N1).
  QORITTRS* const pairs[4][2] = {{m0, n0}, {m0, n1}, {m1, n0}, {m1, n1}};
  std::array<int, 4> c{};
  for (int i = 0; i < 4; ++i) c[i] = ElementCase(pairs[i][0], pairs[i][1]);
  auto distanceOf = [&](int i) { AddBasicDimension(pairs[i][0], pairs[i][1], kDistance); };
  if (associationCase_ == 660) {
    // Case 660 gives at most one distance, and only when some plane pair is at 223 and none is at
    // 221.
    if (CountOf(c, 223) == 0 || CountOf(c, 221) > 0) return S_OK;
    if (const int i = FirstOf(c, 222); i >= 0) distanceOf(i);
    return S_OK;
  }
  if (associationCase_ != 662) return E_FAIL;
  if (CountOf(c, 221) == 4) return S_OK;
  // The tests run from the least to the most to record: nothing with all four pairs at 221, one
  // distance when 221 and 222 both occur, then one distance for each plane of the first set.
  if (CountOf(c, 221) > 0 && CountOf(c, 222) > 0) {
    distanceOf(FirstOf(c, 222));
  } else if ((c[0] == 222 || c[1] == 222) && (c[2] == 222 || c[3] == 222)) {
    // Takes one pair for m0 (index 0 or 1) and one for m1 (index 2 or 3). Cases {220, 222, 222,
    // 220} give the distances m0 to n1 and m1 to n0.
    distanceOf(c[0] == 222 ? 0 : 1);
    distanceOf(c[2] == 222 ? 2 : 3);
  } else {
    const std::optional<QORMathLine> edge = EdgeLineOf(m0, m1);
    const int ec = CaseWith(n0, edge), f = CaseWith(n1, edge);
    if (ec == 231 && f == 231) {
      AddBasicDimension(m0, n0, kAngle);
      return S_OK;
    }
    AddConstruction(m0, m1, kEdgeLine);
    // The distance to n0 is left out when n0 is at 231 to the edge and n1 at 232, and the distance
    // to n1 in the mirrored case. Other combinations record both. The angle follows either way.
    if (!(f == 232 && ec == 231)) AddBasicDimension(Provided(0).get(), n0, kDistance);
    if (!(ec == 232 && f == 231)) AddBasicDimension(Provided(0).get(), n1, kDistance);
    AddBasicDimension(m0, n0, kAngle);
  }
  return S_OK;
}

HRESULT QORTPSBasicDimensionExpert::BuildPrismaticComplex() {
  RuleElements e;
  if (FAILED(ReadRuleElements(true, e))) return E_FAIL;
  if (associationCase_ != 670) return E_FAIL;
  QORITTRS *m0 = e.first[0].get(), *m1 = e.first[1].get();
  auto k = [&](int i) { return e.second[i].get(); };
  // The six plane pairs in order: (M0, K0..K2), then (M1, K0..K2).
  std::array<int, 6> c{};
  for (int i = 0; i < 3; ++i) {
    c[i] = ElementCase(m0, k(i));
    c[3 + i] = ElementCase(m1, k(i));
  }
  auto pairOf = [&](int i) { return i < 3 ? m0 : m1; };
  // The index into c carries both planes: below 3 it means m0, otherwise m1, and i % 3 is the
  // plane of the complex set. Index 4 is m1 with plane 1.
  if (CountOf(c, 221) == 6) return S_OK;
  if (CountOf(c, 221) > 0 && CountOf(c, 222) > 0) {
    const int i = FirstOf(c, 222);
    AddBasicDimension(pairOf(i), k(i % 3), kDistance);
    return S_OK;
  }
  const std::array<int, 3> a = {c[0], c[1], c[2]}, b = {c[3], c[4], c[5]};
  // Each plane of the prismatic set has a plane at 222 of its own, so two distances are enough and
  // no edge line is needed.
  if (FirstOf(a, 222) >= 0 && FirstOf(b, 222) >= 0) {
    AddBasicDimension(m0, k(FirstOf(a, 222)), kDistance);
    AddBasicDimension(m1, k(FirstOf(b, 222)), kDistance);
    return S_OK;
  }
  const std::optional<QORMathLine> edge = EdgeLineOf(m0, m1);
  const std::array<int, 3> onEdge = {CaseWith(k(0), edge), CaseWith(k(1), edge), CaseWith(k(2), edge)};
  // Only planes 0 and 1 are tested here. Another pair of planes at 231 goes on to the loop below.
  if (onEdge[0] == 231 && onEdge[1] == 231) {
    AddBasicDimension(m0, k(0), kAngle);
    return S_OK;
  }
  for (int i = 0; i < 3; ++i) {
    // The remainder wraps around to the other two planes: for i = 2 they are 0 and 1. One of them
    // at 231 leaves a single distance, from the edge to plane i, besides the angle.
    const bool otherInPlane = onEdge[(i + 1) % 3] == 231 || onEdge[(i + 2) % 3] == 231;
    if (onEdge[i] == 232 && otherInPlane) {
      AddConstruction(m0, m1, kEdgeLine);
      AddBasicDimension(Provided(0).get(), k(i), kDistance);
      AddBasicDimension(m0, k(0), kAngle);
      return S_OK;
    }
  }
  // No plane at 232 has a partner at 231 here, so two distances from the edge are needed. Cases
  // {232, 230, 232} give planes 0 and 2; three at 232 give planes 0 and 1. With fewer than two at
  // 232 the rule succeeds without records.
  if (CountOf(onEdge, 232) >= 2) {
    AddConstruction(m0, m1, kEdgeLine);
    int added = 0;
    for (int i = 0; i < 3 && added < 2; ++i)
      if (onEdge[i] == 232) {
        AddBasicDimension(Provided(0).get(), k(i), kDistance);
        ++added;
      }
    AddBasicDimension(m0, k(0), kAngle);
  }
  return S_OK;
}
