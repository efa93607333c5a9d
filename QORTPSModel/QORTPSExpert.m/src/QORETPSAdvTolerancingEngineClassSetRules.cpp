// The advisor engine's rules against a reference frame that need no handler
// of their own: the class-set rules (a few flags when the association code
// belongs to the class set of a class), the centre rules of feature types 21
// and 46, and the short member and class rules of types 55, 59, 61 and 76 to
// 79. Also the rules of types 45 and 63 without a frame, which judge the set
// by its members.
#include "DRFElementLists.h"
#include "IsOneOf.h"
#include "QORETPSAdvTolerancingEngine.h"
#include "QORITTRS.h"
#include "QORITTRSAdvanced.h"
#include "QORTTRSUtility.h"

namespace {
constexpr int kSpherical = 0, kCylindrical = 1, kPlanar = 2, kPrismatic = 3, kRevolute = 4, kComplex = 5;

// True only when the class is prismatic or complex and the code lies in the set of that same
// class. A prismatic class with a code found only in the complex set does not match.
bool PrismaticOrComplex(int iClass, int iCode) {
  return (iClass == kPrismatic && QORETPSAdvTolerancingEngine::IsInClassSet(iCode, kPrismatic)) ||
         (iClass == kComplex && QORETPSAdvTolerancingEngine::IsInClassSet(iCode, kComplex));
}
}  // namespace

// Chooses flags from the feature type, the class and the code, without looking at the datums'
// geometry. The association fallback runs before the check on first_, so it takes place even when
// there is no record to write. Unlike the centre rules below, it does not call ReferenceFrameTail.
void QORETPSAdvTolerancingEngine::ApplyClassSetRule(int iFeatureType, QORIZEKTTRS* iTTRS, int iClass, int iSubtype,
                                                    int iAssociationCase,
                                                    const QORListValQORBaseUnknown_var& iOrientation,
                                                    QORListValQORBaseUnknown_var& iMembers) {
  ApplyAssociationFallback(iTTRS, iAssociationCase, iOrientation);
  if (!first_) return;
  const int code = iAssociationCase;
  auto inSet = [&](int iOfClass) { return IsInClassSet(code, iOfClass); };
  switch (iFeatureType) {
    case 29:
    case 30:
    case 31:
    case 33:
    case 34: {
      // Indexed by feature type minus 29, and not in the order of the class numbers: type 30 gives
      // index 1, planar, and type 33 gives index 4, prismatic. The revolute entry at index 3 keeps
      // the positions aligned, since type 32 has its own case. A new type label here needs a
      // matching entry.
      static const int classOf[] = {kSpherical, kPlanar, kCylindrical, kRevolute, kPrismatic, kComplex};
      if (inSet(classOf[iFeatureType - 29])) SetFirstFlags({62, 57});
      return;
    }
    case 32:
      if (!inSet(kRevolute)) return;
      if (iSubtype == 3)
        SetFirstFlags(57);
      else
        SetFirstFlags({62, 57});
      return;
    case 38:
    case 39:
    case 40:
    case 41:
      if (inSet(kPrismatic)) SetFirstFlags({65, 59});
      return;
    case 45:
      if (inSet(iClass)) SetFirstFlags({168, 166});
      return;
    case 56:
      if (PrismaticOrComplex(iClass, code)) SetFirstFlags({168, 166});
      return;
    case 57:
      if (PrismaticOrComplex(iClass, code)) SetFirstFlags({139, 168, 166});
      return;
    case 58:
    case 60:
      if (PrismaticOrComplex(iClass, code)) SetFirstFlags({169, 167});
      return;
    case 84:
      if (!standardMode_ || !inSet(kComplex)) return;
      if (Iso()) SetFirstFlags(61);
      SetFirstFlags({62, 57});
      return;
    case 86:
      if (!standardMode_ || !Iso() || iClass == kPlanar || !inSet(iClass)) return;
      SetFirstFlags({64, 60});
      return;
    case 48:
      if (!standardMode_) return;
      // For type 48 the planar codes with a refined result come first. Outside ISO both groups add
      // no position flag but still reach 168 and 166; a class or code in neither group returns
      // before them.
      if (iClass == kPlanar && IsOneOf(code, {121, 221, 231})) {
        if (Iso()) {
          SetFirstFlags(172);
          // The entry check covers the first record only, so the second has to be tested here.
          if (second_) SetSecondFlags(138);
        }
      } else if ((iClass == kPlanar &&
                  IsOneOf(code, {120, 220, 222, 223, 230, 232, 233, 250, 253, 260, 262, 263, 270})) ||
                 PrismaticOrComplex(iClass, code)) {
        if (Iso()) SetFirstFlags(138);
      } else {
        return;
      }
      SetFirstFlags({168, 166});
      return;
    case 63:
      if (inSet(iClass)) ComputeForTTRSList(iMembers);
      return;
    case 74:
    case 75:
      // Two prismatic codes have fixed flags, 260 giving 250 and 263 giving 251, and type 75 adds
      // 206 and 209 to them. Other codes of the prismatic set and those of the complex set are
      // computed from the members, with no such addition for type 75.
      if (iClass == kPrismatic && (code == 260 || code == 263)) {
        SetFirstFlags(code == 260 ? 250 : 251);
        if (iFeatureType == 75) SetFirstFlags({206, 209});
      } else if (PrismaticOrComplex(iClass, code)) {
        ComputeForTTRSList(iMembers);
      }
      return;
    default:
      return;
  }
}

// Rule of type 21. The code either settles the result or calls for the lists of points, lines and
// planes, against which the sphere's centre is tested. A refined result puts 52 or 54 in the first
// record and 45 in the second.
void QORETPSAdvTolerancingEngine::ApplyCentreRule21(QORIZEKTTRS* iTTRS, int iAssociationCase,
                                                    QORListValQORBaseUnknown_var& iLocation,
                                                    QORRawCollint& iVariants) {
  if (!first_ || !second_) return;
  const int code = iAssociationCase;
  auto refined = [&](int iFlag) {
    SetFirstFlags(iFlag);
    SetSecondFlags(45);
  };
  if (IsOneOf(code, {110, 120, 130, 150})) {
    SetFirstFlags(45);
  } else if (Asme() && IsOneOf(code, {111, 121, 131, 160})) {
    SetFirstFlags(45);
  } else if (code == 111) {
    refined(52);
  } else if (code == 121 || code == 131) {
    refined(54);
  } else if (code == 151 || code == 160 || code == 170) {
    BuildDRFElementLists(iLocation);
    const DRFElementLists* lists = drfElements_;
    if (!lists) {
      // Without lists 160 keeps the plain 45, while 151 and 170 end with no flag. This check must
      // stay ahead of the tests below it, which read through the pointer.
      if (code == 160) SetFirstFlags(45);
    } else if (Asme()) {
      // 45 is set first and stays. A code 151 centre that passes the tests below ends with 45 and
      // 54 both in the first record.
      SetFirstFlags(45);
      // Against a frame of an earlier revision without material modifier
      // the centre on a line and a plane (and on no point) is refined too.
      if (code == 151 && asme2018_ && *asme2018_ == 0 && PassesMaterialModifierTest() &&
          IsCenterOnDRFLineAndPlane(iTTRS, lists->lines, lists->planes) && !IsCenterOnDRFPoint(iTTRS, lists->points))
        SetFirstFlags(54);
    } else if (code == 160) {
      if (IsCenterOnDRFLine(iTTRS, lists->lines) || IsCenterOnTwoDRFPlanes(iTTRS, lists->planes))
        refined(54);
      else
        SetFirstFlags(45);
    } else if (IsCenterOnDRFPoint(iTTRS, lists->points)) {
      refined(52);
    } else if (IsCenterOnDRFLineAndPlane(iTTRS, lists->lines, lists->planes) ||
               (code == 170 &&
                (IsCenterOnTwoDRFLines(iTTRS, lists->lines) || IsCenterOnThreeDRFPlanes(iTTRS, lists->planes)))) {
      refined(54);
    } else {
      SetFirstFlags(45);
    }
  }
  ReferenceFrameTail(iVariants);
}

// Rule of type 46, which also requires the standard mode to be known. The spherical class is
// judged by the centre; a revolute or complex class with a code of its set gets 138, 168 and 166
// directly.
void QORETPSAdvTolerancingEngine::ApplyCentreRule46(QORIZEKTTRS* iTTRS, int iClass, int iAssociationCase,
                                                    QORListValQORBaseUnknown_var& iLocation,
                                                    QORRawCollint& iVariants) {
  if (!first_ || !standardMode_ || !second_) return;
  const int code = iAssociationCase;
  if (iClass == kSpherical && IsInClassSet(code, kSpherical)) {
    auto refined = [&](int iFlag) {
      SetFirstFlags(iFlag);
      SetSecondFlags(138);
    };
    // Turns false in one situation, when the lists can't be built and the code is not 160. Nothing
    // was decided then, so 168 and 166 must not be added.
    bool constants = true;
    if (Asme() || IsOneOf(code, {110, 120, 130, 150})) {
      SetFirstFlags(138);
    } else if (code == 111) {
      refined(165);
    } else if (code == 121 || code == 131) {
      refined(172);
    } else {
      BuildDRFElementLists(iLocation);
      const DRFElementLists* lists = drfElements_;
      if (!lists) {
        if (code == 160)
          SetFirstFlags(138);
        else
          constants = false;
      } else if (code == 160) {
        if (IsCenterOnDRFLine(iTTRS, lists->lines) || IsCenterOnTwoDRFPlanes(iTTRS, lists->planes))
          refined(172);
        else
          SetFirstFlags(138);
      } else if (IsCenterOnDRFPoint(iTTRS, lists->points)) {
        refined(165);
      } else if (IsCenterOnDRFLineAndPlane(iTTRS, lists->lines, lists->planes) ||
                 (code == 170 &&
                  (IsCenterOnTwoDRFLines(iTTRS, lists->lines) || IsCenterOnThreeDRFPlanes(iTTRS, lists->planes)))) {
        refined(172);
      } else {
        SetFirstFlags(138);
      }
    }
    if (constants) SetFirstFlags({168, 166});
  } else if ((iClass == kRevolute && IsInClassSet(code, kRevolute)) ||
             (iClass == kComplex && IsInClassSet(code, kComplex))) {
    SetFirstFlags({138, 168, 166});
  }
  ReferenceFrameTail(iVariants);
}

void QORETPSAdvTolerancingEngine::HandleFeatureType55(int iClass, int iAssociationCase) {
  if (!HandlerRecordsPresent()) return;
  const int code = iAssociationCase;
  if (iClass == kPlanar) {
    if (IsOneOf(code, {120, 220, 222, 223, 230, 232, 233, 250, 253, 260, 262, 263, 270})) {
      SetFirstFlags(139);
    } else if (code == 121 || code == 221 || code == 231) {
      if (Iso()) {
        SetFirstFlags(173);
        SetSecondFlags(139);
      } else {
        SetFirstFlags(139);
        // In the ASME reading 173 joins 139 in the first record, for 221 and 231 only. Code 121
        // stays plain there, although ISO refines all three alike.
        if (code != 121 && PassesMaterialModifierTest2018()) SetFirstFlags(173);
      }
    }
  } else if (iClass == kPrismatic && IsInClassSet(code, kPrismatic)) {
    SetFirstFlags(139);
  } else if (iClass == kComplex && IsInClassSet(code, kComplex)) {
    SetFirstFlags(50);
  }
}

void QORETPSAdvTolerancingEngine::HandleFeatureTypes59And61(int iClass, int iAssociationCase) {
  if (!first_) return;
  if (PrismaticOrComplex(iClass, iAssociationCase)) SetFirstFlags({169, 167});
}

void QORETPSAdvTolerancingEngine::HandleFeatureTypes76To79(int iClass, int iAssociationCase,
                                                           QORListValQORBaseUnknown_var& iMembers) {
  // The list counts from 1, and the first entry is read next, so an empty list has to be turned
  // away here.
  if (!first_ || iMembers.Size() == 0) return;
  QORITTRS_var member = QORITTRS_var::FromQuery(iMembers[1].get());
  if (!member || !PrismaticOrComplex(iClass, iAssociationCase)) return;
  int composite = 0;
  // A failed query counts as not composite and gives 211 and 208. The first member alone is asked
  // and stands for the whole set.
  if (FAILED(member->IsComposite(&composite))) composite = 0;
  if (composite == 0)
    SetFirstFlags({211, 208});
  else
    SetFirstFlags({210, 207});
}

// Rule of type 45 without a frame. It sets a base group of flags, lets the bits and the members'
// sizes add more, and then runs the chamfer test for prismatic or revolute sets. The order matters
// for 159, which the circle branch takes back.
void QORETPSAdvTolerancingEngine::HandleFeatureType45(QORIZEKTTRS* iTTRS, int iClass, int iBits,
                                                      QORListValQORBaseUnknown_var& iMembers) {
  if (!first_ || !second_) return;
  SetFirstFlags({129, 159, 157});
  auto same = [&] {
    SetFirstFlags(132);
    SetSecondFlags(131);
  };
  // The first size test that the bits select and the members pass decides.
  if ((iBits & 0x8) && QORTTRSUtility::AreSpheresWithSameRadius(iMembers, 1) &&
      QORTTRSUtility::AreSameGender(iMembers)) {
    same();
  } else if ((iBits & 0x80) && QORTTRSUtility::AreCylindersWithSameDiameter(iMembers, 1) &&
             QORTTRSUtility::AreSameGender(iMembers)) {
    same();
  } else if (iBits & 0x1000) {
    if (QORTTRSUtility::AreCirclesWithSameDiameter(iMembers, 1)) same();
    // Clears the flag set at the start of the method, whether or not the circles have the same
    // diameter.
    first_->Set(159, 0);
  } else if ((iBits & 0x80000) && QORTTRSUtility::AreSameGender(iMembers)) {
    // The minor and the high diameter are tested independently, so tori that agree in both get 149
    // and 151 in the first record and 148 and 150 in the second.
    if (QORTTRSUtility::AreToriWithSameMinorDiameter(iMembers, 1)) {
      SetFirstFlags(149);
      SetSecondFlags(148);
    }
    if (QORTTRSUtility::AreToriWithSameHighDiameter(iMembers, 1)) {
      SetFirstFlags(151);
      SetSecondFlags(150);
    }
  }
  if ((iClass == kPrismatic || iClass == kRevolute) && iTTRS) ChamferTest(iTTRS);
  SetFirstFlags({128, 124, 126});
}

// Rule of type 63 without a frame. Each member's own engine is run, and a flag is kept for the set
// only if the members share it. The bits then have the last word on 183. With an empty list the
// loop does not run and the starting values stand, so 220, 223 and 183 are set before that.
void QORETPSAdvTolerancingEngine::HandleFeatureType63(int iClass, int iBits, QORListValQORBaseUnknown_var& iMembers) {
  if (!first_ || !standardMode_) return;
  bool allFillets = true, allWith20 = true, allWith25 = true;
  bool walked = true;
  QORTPSExpertTolerances record;
  for (int position = iMembers.Size(); position >= 1; --position) {
    QORBaseUnknown* entry = iMembers[position].get();
    QORITPSAdvisorTolerancingEngine_var engine =
        entry ? QORITPSAdvisorTolerancingEngine_var::FromQuery(entry) : QORITPSAdvisorTolerancingEngine_var();
    if (!engine) {
      walked = false;
      break;
    }
    // Only the complex class can lose allFillets here. For another class it stays true, so 183 is
    // set after the loop and may then be changed by the bits. A member without the advanced
    // interface leaves the value as it is.
    if (allFillets && iClass == kComplex) {
      QORITTRSAdvanced_var advanced = QORITTRSAdvanced_var::FromQuery(entry);
      int advancedClass = 0;
      if (advanced && SUCCEEDED(advanced->GetAdvancedClass(&advancedClass))) allFillets = advancedClass == 18;
    }
    // The member's engine gets this engine's standard mode and a null context before it computes,
    // so its result does not depend on settings left from earlier use. The change stays on the
    // member's engine after the loop.
    if (FAILED(engine->SetStandardMode(*standardMode_)) || FAILED(engine->SetContext(nullptr)) ||
        FAILED(engine->ComputeTolerances(nullptr))) {
      walked = false;
      break;
    }
    // One record serves all members and must be emptied for each, or flags 20 and 25 of an earlier
    // member could count for a later one.
    record.Reset();
    if (FAILED(engine->GetTolerances(&record, true))) {
      walked = false;
      break;
    }
    allWith20 = allWith20 && record.Get(20);
    allWith25 = allWith25 && record.Get(25);
    // Nothing is left to find once all three are false. As allFillets can fall only for the
    // complex class, other classes walk the whole list unless a call fails.
    if (!allFillets && !allWith20 && !allWith25) {
      walked = false;
      break;
    }
  }
  // A member that could not be computed makes 220 and 223 unprovable, so both are dropped. The
  // flag 183 does not depend on the completed walk.
  if (walked) {
    if (allWith20) SetFirstFlags(220);
    if (allWith25) SetFirstFlags(223);
  }
  if (allFillets) SetFirstFlags(183);

  // Overrides 183 in both directions: a failed size or gender test clears the flag even when it
  // was set just before.
  auto decide = [&](bool iSame) {
    if (iSame)
      first_->Set(183);
    else
      first_->Set(183, 0);
  };
  // The first bit found decides alone. Unlike type 45, a failed test does not go on to the next
  // one: with iBits 0x88 and unequal spheres, 183 is cleared and the cylinders are not tried.
  if (iBits & 0x8) {
    decide(QORTTRSUtility::AreSpheresWithSameRadius(iMembers, 1) && QORTTRSUtility::AreSameGender(iMembers));
  } else if (iBits & 0x80) {
    decide(QORTTRSUtility::AreCylindersWithSameDiameter(iMembers, 1) && QORTTRSUtility::AreSameGender(iMembers));
  } else if (iBits & 0x1000) {
    decide(QORTTRSUtility::AreCirclesWithSameDiameter(iMembers, 1));
  } else if (iBits & 0x80000) {
    // Tori never keep 183. Those of the same gender can get 192 for equal minor diameters and 194
    // for equal high diameters, or both.
    first_->Set(183, 0);
    if (QORTTRSUtility::AreSameGender(iMembers)) {
      if (QORTTRSUtility::AreToriWithSameMinorDiameter(iMembers, 1)) SetFirstFlags(192);
      if (QORTTRSUtility::AreToriWithSameHighDiameter(iMembers, 1)) SetFirstFlags(194);
    }
  }
  SetFirstFlags({242, 236, 239});
}
