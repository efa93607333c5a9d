// The rule of feature type 42 without a reference frame: from the surface
// set's own association case and its two members, the kinds 79 or 87 of the
// first record and, for some cases, 78 or 86 of the second.
#include <cmath>
#include <optional>

#include "QORETPSAdvTolerancingEngine.h"
#include "QORITTRS.h"
#include "QORITTRSAdvanced.h"
#include "QORIZEKTTRS.h"
#include "QORMathConstants.h"
#include "QORTTRSGeometryServices.h"

namespace {
// The class value that GetClass gives for the member the cases 250, 253 and 352 look for.
constexpr int kRevolute = 4;

// What the rule reads of a member.
struct Member {
  QORITTRS_var ttrs;
  // ReadMember does not check the result of GetClass, so a call that leaves this start value alone
  // makes the member count as not revolute.
  int cls = 6;
  // With 0 a member fails every comparison with 3 or 8 and falls outside the range 3 to 6 that
  // cases 253 and 551 test.
  int advancedClass = 0;
};

// Reads a member: its class and its advanced class (0 when the member does
// not answer QORITTRSAdvanced). Nothing when it is not a surface set.
std::optional<Member> ReadMember(QORListValQORBaseUnknown_var& iMembers, int iPosition) {
  Member member;
  member.ttrs = QORITTRS_var::FromQuery(iMembers[iPosition].get());
  if (!member.ttrs) return std::nullopt;
  member.ttrs->GetClass(&member.cls);
  QORITTRSAdvanced_var advanced = QORITTRSAdvanced_var::FromQuery(member.ttrs.get());
  if (advanced) advanced->GetAdvancedClass(&member.advancedClass);
  return member;
}

// The distance between two lines with a diagnostic: 1 when the lines are not
// parallel (one nearest pair of points), 2 when they are parallel, -1 when a
// line is degenerate.
double LineDistance(const QORMathLine& iFirst, const QORMathLine& iSecond, int& oDiagnostic) {
  const QORMathVector d1 = iFirst.GetDirection(), d2 = iSecond.GetDirection();
  // A null direction has no angle to compare and no normal to build, so it is turned away before
  // the parallel test. The 0.0 returned here means nothing without the diagnostic.
  if (d1.IsNull() || d2.IsNull()) {
    oDiagnostic = -1;
    return 0.0;
  }
  const QORMathVector cross = d1.CrossProduct(d2);
  // Parallel directions have a null cross product, which cannot be normalized, so they must leave
  // before the last formula. Points of one parallel line are all equally far from the other, which
  // is why its origin is enough.
  if (d1.IsParallel(d2)) {
    oDiagnostic = 2;
    return iFirst.DistanceTo(iSecond.GetOrigin());
  }
  oDiagnostic = 1;
  // Projects the vector between the origins on the common normal. For a line along x through
  // (0,0,0) and one along y through (3,4,5), the normal is (0,0,1) and the distance is 5; lines
  // that cross give 0.
  return std::fabs((iSecond.GetOrigin() - iFirst.GetOrigin()).DotProduct(cross.Normalized()));
}

// The plane or the line of a member's reference element.
bool ReferencePlane(const Member& iMember, QORMathPlane& oPlane) {
  QORIZEKTTRS_var zek = QORIZEKTTRS_var::FromQuery(iMember.ttrs.get());
  QORMathRGE* rge = nullptr;
  if (!zek || FAILED(zek->GetRGE(&rge)) || !rge) return false;
  // The outcome is kept before the element is deleted, since this function owns what GetRGE handed
  // out. The plane may be used only when the function returns true.
  const bool ok = SUCCEEDED(rge->GetMathPlane(oPlane));
  delete rge;
  return ok;
}

// Works as ReferencePlane does, with the same ownership of the element, but asks it for a line.
bool ReferenceLine(const Member& iMember, QORMathLine& oLine) {
  QORIZEKTTRS_var zek = QORIZEKTTRS_var::FromQuery(iMember.ttrs.get());
  QORMathRGE* rge = nullptr;
  if (!zek || FAILED(zek->GetRGE(&rge)) || !rge) return false;
  const bool ok = SUCCEEDED(rge->GetMathLine(oLine));
  delete rge;
  return ok;
}
}  // namespace

// Sets flags by the association case of the surface set itself. A member that cannot be read ends
// the rule where it stands, so flags set before that point stay and later ones are not set. The
// second record is touched in cases 222, 332, 220 and 223 only.
void QORETPSAdvTolerancingEngine::AnalyseFeatureType42(int iOwnCase, QORListValQORBaseUnknown_var& iMembers) {
  if (!first_ || !second_ || !standardMode_) return;
  const bool twoMembers = iMembers.Size() == 2;
  switch (iOwnCase) {
    case 110:
    case 120:
    case 130:
    case 232:
    case 150:
    case 151:
      SetFirstFlags(79);
      return;
    case 222:
      SetFirstFlags(79);
      SetSecondFlags(78);
      return;
    case 332: {
      // Set before the members are read, so 79 stays even when there are fewer than two members or
      // one cannot be read. Unlike the cases that ask for exactly two, this one accepts more and
      // looks at the first two.
      SetFirstFlags(79);
      if (iMembers.Size() < 2) return;
      std::optional<Member> first = ReadMember(iMembers, 1);
      if (!first) return;
      std::optional<Member> second = ReadMember(iMembers, 2);
      if (!second) return;
      if (first->advancedClass == 8 && second->advancedClass == 8) SetSecondFlags(78);
      return;
    }
    case 220:
    case 223:
      SetFirstFlags(87);
      SetSecondFlags(86);
      return;
    case 230:
    case 233:
    case 330:
    case 333:
    case 334:
    case 335:
    case 351:
      SetFirstFlags(87);
      return;
    case 250: {
      if (!twoMembers) return;
      // The second slot starts empty so that the second member is read only after the first proved
      // readable.
      std::optional<Member> members[2] = {ReadMember(iMembers, 1), std::nullopt};
      if (!members[0]) return;
      members[1] = ReadMember(iMembers, 2);
      if (!members[1]) return;
      int revolute = -1;
      // The first revolute member wins. If both are revolute, the second one is asked for a plane
      // below, and a refusal leads to 87.
      for (int i = 0; i < 2 && revolute < 0; ++i)
        if (members[i]->cls == kRevolute) revolute = i;
      if (revolute < 0) {
        SetFirstFlags(87);
        return;
      }
      const Member& r = *members[revolute];
      const Member& p = *members[1 - revolute];
      const bool notClass3 = r.advancedClass != 3;
      QORMathPlane plane;
      QORMathLine line;
      // The largest double marks a precision that was never written, so a call that succeeds
      // without giving a value is also caught.
      double precision = QORdoubleMax;
      QORTTRSGeometryServices services;
      if (!ReferencePlane(p, plane) || !ReferenceLine(r, line) ||
          FAILED(services.GetModelPrecision(precision, 1, this)) || precision == QORdoubleMax) {
        SetFirstFlags(87);
        return;
      }
      const QORMathVector n = plane.GetNormal().Normalized(), d = line.GetDirection().Normalized();
      // A right angle between normal and axis means that the axis runs parallel to the plane.
      // Normal (0,0,1) and axis (1,0,0) differ from the right angle by 0, giving 79 unless the
      // advanced class is 3; axis (0,0,1) differs by about 1.57, giving 87. Reversing either
      // vector does not change the outcome at a right angle.
      const bool square = std::fabs(QORPIBY2 - n.GetAngleTo(d)) <= precision;
      SetFirstFlags(square && notClass3 ? 79 : 87);
      return;
    }
    case 253:
    case 352: {
      if (!twoMembers) return;
      std::optional<Member> first = ReadMember(iMembers, 1);
      if (!first) return;
      std::optional<Member> second = ReadMember(iMembers, 2);
      if (!second) return;
      const Member* revolute = first->cls == kRevolute ? &*first : (second->cls == kRevolute ? &*second : nullptr);
      // The two cases read advanced class 3 in opposite ways: 79 for case 253, 87 for case 352. In
      // case 253 a revolute member outside 3 to 6 sets no flag, while case 352 has a flag for each
      // outcome.
      if (iOwnCase == 253) {
        if (!revolute) {
          SetFirstFlags(87);
        } else if (revolute->advancedClass == 3) {
          SetFirstFlags(79);
        } else if (revolute->advancedClass >= 4 && revolute->advancedClass <= 6) {
          SetFirstFlags(87);
        }
      } else {
        SetFirstFlags(revolute && revolute->advancedClass == 3 ? 87 : 79);
      }
      return;
    }
    case 350:
    case 550: {
      if (!twoMembers) return;
      QORMathLine lines[2];
      // Keeps the last member of advanced class 3. The count grows in case 550 only, so two such
      // members in case 350 go on to the plane test with the second as the planar one.
      int planar = -1, planarCount = 0;
      QORMathPlane planarPlane;
      for (int i = 0; i < 2; ++i) {
        std::optional<Member> member = ReadMember(iMembers, i + 1);
        if (!member) return;
        QORMathRGE* geometry = nullptr;
        if (FAILED(member->ttrs->GetGeometry(&geometry)) || !geometry) return;
        bool ok = true;
        if (member->advancedClass == 3) {
          planar = i;
          if (iOwnCase == 550) ++planarCount;
          ok = SUCCEEDED(geometry->GetMathPlane(planarPlane));
        }
        // Both members must give a line, and one of class 3 a plane as well. The element is
        // deleted before the outcome is tested, so the early return does not leak it.
        ok = ok && SUCCEEDED(geometry->GetMathLine(lines[i]));
        delete geometry;
        if (!ok) return;
      }
      double precision = QORdoubleMax;
      QORTTRSGeometryServices services;
      // Without a precision nothing is set, whereas case 250 falls back to 87.
      if (FAILED(services.GetModelPrecision(precision, 0, this)) || precision == QORdoubleMax) return;
      if (iOwnCase == 550 && planarCount == 2) {
        SetFirstFlags(87);
        return;
      }
      if (planar < 0) {
        int diagnostic = -1;
        const double distance = LineDistance(lines[0], lines[1], diagnostic);
        SetFirstFlags(distance > precision && diagnostic == 1 ? 79 : 87);
        return;
      }
      const QORMathLine& other = lines[1 - planar];
      if (lines[planar].GetDirection().IsOrthogonal(other.GetDirection())) {
        // When the directions are orthogonal but the other line's origin lies within the precision
        // of the plane, no flag is set.
        if (std::fabs(planarPlane.DistanceTo(other.GetOrigin())) > precision) SetFirstFlags(79);
      } else {
        SetFirstFlags(87);
      }
      return;
    }
    case 551: {
      if (!twoMembers) return;
      std::optional<Member> first = ReadMember(iMembers, 1);
      if (!first) return;
      std::optional<Member> second = ReadMember(iMembers, 2);
      if (!second) return;
      const int a = first->advancedClass, b = second->advancedClass;
      if (a < 3 || a > 6 || b < 3 || b > 6) return;
      // Classes 3 and 3 give 79, 3 and 5 give 87; the range test above has already dropped members
      // without an advanced class.
      SetFirstFlags(a == 3 && b == 3 ? 79 : 87);
      return;
    }
    case 552: {
      if (!twoMembers) return;
      std::optional<Member> first = ReadMember(iMembers, 1);
      if (!first) return;
      std::optional<Member> second = ReadMember(iMembers, 2);
      if (!second) return;
      const int count = (first->advancedClass == 3 ? 1 : 0) + (second->advancedClass == 3 ? 1 : 0);
      // Exactly one member of class 3 gives 87: 3 and 5 give 87, while 3 and 3, or 4 and 5, give
      // 79. There is no range test here, so a member with advanced class 0 simply counts as not 3.
      SetFirstFlags(count == 1 ? 87 : 79);
      return;
    }
    default:
      return;
  }
}
