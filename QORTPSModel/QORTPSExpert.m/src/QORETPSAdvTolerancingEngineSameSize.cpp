// The same-size tests of the advisor engine over the members of a surface
// set: whether they are features of one kind with the same size (within the
// model precision), or, for AreCoplanar, lie in one plane.
#include <cmath>
#include <functional>
#include <vector>

#include "QORETPSAdvTolerancingEngine.h"
#include "QORITTRS.h"
#include "QORMathConstants.h"
#include "QORTTRSGeometryServices.h"
#include "QORTTRSUtility.h"

namespace {
using SizeReader = std::function<HRESULT(QORTTRSGeometryServices&, std::vector<double>&)>;

// The walk of the size tests, from the last member to the first. A member
// that is not a surface set, has the wrong class or composition, or whose
// sizes cannot be read stops the walk with the answer so far; a size that
// differs from the first member's by more than the precision answers 0.
int WalkSizes(QORListValQORBaseUnknown_var& iMembers, int iClass, bool iComposite, int iPrecisionType,
              const SizeReader& iRead) {
  // An empty list answers 0, so a caller cannot take "no members" for "all the same".
  if (iMembers.Size() == 0) return 0;
  int answer = 0;
  std::vector<double> reference;
  // The largest double marks a precision not read yet. The loop reads it once, at the second
  // member it visits, so a list of one member answers 1 without needing it.
  double precision = QORdoubleMax;
  // Positions start at 1, and the walk goes downwards, so the reference sizes are those of the
  // last member in the list. With three members, an unsuitable one at position 3 answers 0, while
  // an unsuitable one at position 2 answers 1 and position 1 is not looked at.
  for (int position = iMembers.Size(); position >= 1; --position) {
    QORITTRS_var member = QORITTRS_var::FromQuery(iMembers[position].get());
    if (!member) return answer;
    // The result of GetClass is not tested. The start value 6 matches none of the classes asked
    // for here, so a class left unwritten stops the walk.
    int cls = 6;
    member->GetClass(&cls);
    if (cls != iClass) return answer;
    if (iComposite) {
      int composite = 0;
      if (FAILED(member->IsComposite(&composite)) || composite != 1) return answer;
    }
    QORTTRSGeometryServices services;
    std::vector<double> sizes;
    if (FAILED(services.SetTTRS(member.get())) || FAILED(iRead(services, sizes))) return answer;
    // The answer doubles as the flag that a reference is held: it becomes 1 with the first sizes
    // read, and from then on members are compared.
    if (answer == 0) {
      reference = sizes;
      answer = 1;
      continue;
    }
    // Without a usable precision no comparison is possible, so this failure answers 0 rather than
    // the answer so far.
    if (precision == QORdoubleMax) {
      if (FAILED(services.GetModelPrecision(precision, iPrecisionType, nullptr)) || precision == QORdoubleMax) return 0;
    }
    // Sizes are compared pairwise in the order the reader stored them. With a precision of 0.001,
    // (20, 5) against (20, 6) passes on the first pair and answers 0 on the second, where the
    // difference is 1.
    for (size_t i = 0; i < sizes.size() && i < reference.size(); ++i)
      if (std::fabs(sizes[i] - reference[i]) > precision) return 0;
  }
  return 1;
}

// Surface set classes as GetClass reports them; each size test names the one its members must
// have.
constexpr int kPlanar = 2, kPrismatic = 3, kRevolute = 4;
// The kind of precision asked of the model: an angle has to be compared with the angular one, a
// length with the linear one.
constexpr int kLinear = 0, kAngular = 1;
}  // namespace

// Only the angle is handed to the walk, so cones with different apexes or heights still count as
// the same.
int QORETPSAdvTolerancingEngine::HaveSameConeAngle(QORListValQORBaseUnknown_var& iMembers) {
  return WalkSizes(iMembers, kRevolute, false, kAngular, [](QORTTRSGeometryServices& s, std::vector<double>& v) {
    double angle = 0.0, height = 0.0;
    QORMathPoint apex;
    HRESULT result = s.GetConeAngleAndApex(angle, apex, height);
    // The sizes are stored even when the read failed; the walk tests the result first and then
    // drops them.
    v = {angle};
    return result;
  });
}

int QORETPSAdvTolerancingEngine::HaveSameCylTabSlotDistance(QORListValQORBaseUnknown_var& iMembers) {
  return WalkSizes(iMembers, kPrismatic, false, kLinear, [](QORTTRSGeometryServices& s, std::vector<double>& v) {
    double distance = 0.0;
    HRESULT result = s.GetCylTabSlotDistance(distance);
    v = {distance};
    return result;
  });
}

// All three sizes must agree: two holes of equal length and width but different radius answer 0.
int QORETPSAdvTolerancingEngine::HaveSameElongPinHoleSize(QORListValQORBaseUnknown_var& iMembers) {
  return WalkSizes(iMembers, kPrismatic, false, kLinear, [](QORTTRSGeometryServices& s, std::vector<double>& v) {
    double length = 0.0, width = 0.0, radius = 0.0;
    HRESULT result = s.GetLengthWidthForElongPinHole(length, width, radius);
    v = {length, width, radius};
    return result;
  });
}

int QORETPSAdvTolerancingEngine::HaveSameRectPinHoleSize(QORListValQORBaseUnknown_var& iMembers) {
  return WalkSizes(iMembers, kPrismatic, false, kLinear, [](QORTTRSGeometryServices& s, std::vector<double>& v) {
    double length = 0.0, width = 0.0;
    HRESULT result = s.GetLengthWidthForRectPinHole(length, width);
    v = {length, width};
    return result;
  });
}

int QORETPSAdvTolerancingEngine::HaveSameRectRoundPinHoleSize(QORListValQORBaseUnknown_var& iMembers) {
  return WalkSizes(iMembers, kPrismatic, false, kLinear, [](QORTTRSGeometryServices& s, std::vector<double>& v) {
    double length = 0.0, width = 0.0, radius = 0.0;
    HRESULT result = s.GetLengthWidthRadiusForRectRoundPinHole(length, width, radius);
    v = {length, width, radius};
    return result;
  });
}

// The one size test here that also requires composite members, since it asks for the planar class;
// the other tab and slot tests rely on the prismatic class alone.
int QORETPSAdvTolerancingEngine::HaveSameTabSlotDistance(QORListValQORBaseUnknown_var& iMembers) {
  return WalkSizes(iMembers, kPlanar, true, kLinear, [](QORTTRSGeometryServices& s, std::vector<double>& v) {
    double distance = 0.0;
    HRESULT result = s.GetTabSlotDistance(distance);
    v = {distance};
    return result;
  });
}

int QORETPSAdvTolerancingEngine::HaveSameAngularTabSlotAngle(QORListValQORBaseUnknown_var& iMembers) {
  return WalkSizes(iMembers, kPrismatic, false, kAngular, [](QORTTRSGeometryServices& s, std::vector<double>& v) {
    double angle = 0.0;
    HRESULT result = s.GetAngleForPrismaticAngTabSlot(angle);
    v = {angle};
    return result;
  });
}

// A walk of its own, because threads are read through the utility and no class is required. Unlike
// the shared walk, a member whose thread data cannot be read answers 0 even after a reference was
// found; a member that is not a surface set still stops with the answer so far.
int QORETPSAdvTolerancingEngine::HaveSameThreadSize(QORListValQORBaseUnknown_var& iMembers) {
  if (iMembers.Size() == 0) return 0;
  int answer = 0;
  double reference = 0.0;
  double precision = QORdoubleMax;
  for (int position = iMembers.Size(); position >= 1; --position) {
    QORITTRS_var member = QORITTRS_var::FromQuery(iMembers[position].get());
    if (!member) return answer;
    QORUnicodeString name, designation;
    double pitch = 0.0, diameter = 0.0, depth = 0.0;
    bool rightHanded = false;
    int kind = 0;
    if (FAILED(QORTTRSUtility::GetThreadDimCharacteristics(member.get(), &name, &pitch, &diameter, &depth, &rightHanded,
                                                           &kind, &designation, nullptr)))
      return 0;
    // Only the diameter is kept and compared; the other values are filled by the call but do not
    // affect the answer.
    if (answer == 0) {
      reference = diameter;
      answer = 1;
      continue;
    }
    QORTTRSGeometryServices services;
    if (FAILED(services.SetTTRS(member.get()))) return 0;
    if (precision == QORdoubleMax) {
      if (FAILED(services.GetModelPrecision(precision, kLinear, nullptr)) || precision == QORdoubleMax) return 0;
    }
    if (std::fabs(diameter - reference) > precision) return 0;
  }
  return 1;
}

int QORETPSAdvTolerancingEngine::HaveSameThreadDesignation(QORListValQORBaseUnknown_var& iMembers) {
  if (iMembers.Size() == 0) return 0;
  int answer = 0;
  QORUnicodeString referenceDesignation, referenceStandard;
  for (int position = iMembers.Size(); position >= 1; --position) {
    QORITTRS_var member = QORITTRS_var::FromQuery(iMembers[position].get());
    if (!member) return answer;
    ThreadCGInfo info;
    if (FAILED(QORTTRSUtility::GetThreadDimCharacteristics(member.get(), info))) return 0;
    if (referenceDesignation.IsEmpty()) {
      referenceDesignation = info.designation;
      referenceStandard = info.standard;
      answer = 1;
    } else if (info.designation.Compare(referenceDesignation) != 2 || info.standard.Compare(referenceStandard) != 2) {
      return 0;
    }
  }
  return answer;
}

// Walks from the first member to the last, unlike the size tests. The answer turns to 1 only once
// a second plane has been read, so a single member answers 0. An unsuitable member after two
// coplanar ones stops the walk with 1.
int QORETPSAdvTolerancingEngine::AreCoplanar(QORListValQORBaseUnknown_var& iMembers) {
  int answer = 0;
  bool haveReference = false, havePrecision = false;
  QORMathPlane reference;
  double precision = QORdoubleMax;
  for (int position = 1; position <= iMembers.Size(); ++position) {
    QORITTRS_var member = QORITTRS_var::FromQuery(iMembers[position].get());
    if (!member) return answer;
    int cls = 6, composite = 0;
    member->GetClass(&cls);
    if (cls != kPlanar || FAILED(member->IsComposite(&composite)) || composite != 1) return answer;
    QORMathRGE* geometry = nullptr;
    if (FAILED(member->GetGeometry(&geometry)) || !geometry) return answer;
    QORMathPlane plane;
    const HRESULT planeResult = geometry->GetMathPlane(plane);
    // The geometry belongs to this method once GetGeometry returns it. Deleting it before the
    // result is tested covers the failing path as well; the plane was already filled in
    // separately.
    delete geometry;
    if (FAILED(planeResult)) return answer;
    if (!haveReference) {
      reference = plane;
      haveReference = true;
      continue;
    }
    // The precision is read once, from the second member, and serves for the rest of the walk.
    if (!havePrecision) {
      QORTTRSGeometryServices services;
      if (FAILED(services.SetTTRS(member.get())) || FAILED(services.GetModelPrecision(precision, kLinear, nullptr)) ||
          precision == QORdoubleMax)
        return 0;
      havePrecision = true;
      answer = 1;
    }
    // Both tests are needed: a tilted plane through the reference's origin has distance 0 but
    // fails on the normals, and a parallel plane 5 units away passes on the normals but fails on
    // the distance.
    if (std::fabs(plane.DistanceTo(reference.GetOrigin())) > precision ||
        !plane.GetNormal().IsParallel(reference.GetNormal()))
      return 0;
  }
  return answer;
}
