// The advisor engine's handlers against a reference frame that judge a
// sphere's centre or a pattern's axis: feature types 20, 47, 51 to 54, 64
// and 65, and the handler of feature type 48 (a planar set of coplanar
// faces), the only one that writes the third result record.
#include "DRFElementLists.h"
#include "IsOneOf.h"
#include "QORETPSAdvTolerancingEngine.h"
#include "QORITPSMaterialCondition.h"

namespace {
constexpr int kSpherical = 0, kCylindrical = 1, kPrismatic = 3, kRevolute = 4, kComplex = 5;
}  // namespace

// Runs a handler again through iRun with the orientation datums in the place of the location
// datums and an empty orientation list. The return value tells the caller whether that happened,
// so that it can leave its direction flags to the nested run. The lists passed to iRun are locals
// and end with this call.
bool QORETPSAdvTolerancingEngine::RunSecondListPass(QORIZEKTTRS* iTTRS, int iAssociationCase,
                                                    const QORListValQORBaseUnknown_var& iLocation,
                                                    const QORListValQORBaseUnknown_var& iOrientation,
                                                    const SecondListRun& iRun) {
  int passCase = 0;
  if (!NeedsSecondListPass(iTTRS, iAssociationCase, iLocation, iOrientation, &passCase)) return false;
  QORListValQORBaseUnknown_var passLocation = iOrientation, passOrientation;
  QORRawCollint passVariants;
  for (int variant : {8, 7, 3, 2, 1}) passVariants.Append(variant);
  iRun(passCase, passLocation, passOrientation, passVariants);
  return true;
}

// Builds the lists of the datums' points, lines and planes into drfElements_ and tells whether
// they exist. The member is shared by the handlers, so a caller takes its reference after its own
// call and only when the result is true.
bool QORETPSAdvTolerancingEngine::BuildLists(const QORListValQORBaseUnknown_var& iLocation) {
  BuildDRFElementLists(iLocation);
  return drfElements_ != nullptr;
}

// Rule of type 47 for the spherical, revolute and complex classes. Codes that settle the matter
// set flags at once; 151, 160 and 170 need the datum geometry. The tail runs for an unmatched
// class or code too, and is skipped only when the records are absent.
void QORETPSAdvTolerancingEngine::HandleFeatureType47(QORIZEKTTRS* iTTRS, int iClass, int iAssociationCase,
                                                      QORListValQORBaseUnknown_var& iLocation,
                                                      QORListValQORBaseUnknown_var&, QORRawCollint& iVariants) {
  if (!HandlerRecordsPresent()) return;
  const int code = iAssociationCase;
  // A refined result has two parts: the specific flag goes to the first record and the general 138
  // to the second. A plain result puts 138 in the first record and leaves the second alone.
  auto refined = [&](int iFlag) {
    SetFirstFlags(iFlag);
    SetSecondFlags(138);
  };
  if (iClass == kSpherical) {
    // When Asme() holds, each code of the spherical set ends here with the plain 138. The branches
    // below must therefore stay after this one, or the refined flags would reach that reading.
    if (IsOneOf(code, {110, 120, 130, 150}) || (Asme() && IsInClassSet(code, kSpherical))) {
      SetFirstFlags(138);
    } else if (code == 111) {
      refined(165);
    } else if (code == 121 || code == 131) {
      refined(172);
    } else if (IsOneOf(code, {151, 160, 170})) {
      // Without lists code 160 still gets the plain 138, while 151 and 170 get no flag.
      if (!BuildLists(iLocation)) {
        if (code == 160) SetFirstFlags(138);
      } else {
        const DRFElementLists& l = *drfElements_;
        // Code 160 asks for a centre on a datum line or on two planes. Codes 151 and 170 try a
        // datum point first, giving 165, then a line with a plane, giving 172; 170 also accepts
        // two lines or three planes. A centre on a point under 151 thus ends as 165 in the first
        // record and 138 in the second.
        if (code == 160) {
          if (IsCenterOnDRFLine(iTTRS, l.lines) || IsCenterOnTwoDRFPlanes(iTTRS, l.planes))
            refined(172);
          else
            SetFirstFlags(138);
        } else if (IsCenterOnDRFPoint(iTTRS, l.points)) {
          refined(165);
        } else if (IsCenterOnDRFLineAndPlane(iTTRS, l.lines, l.planes) ||
                   (code == 170 &&
                    (IsCenterOnTwoDRFLines(iTTRS, l.lines) || IsCenterOnThreeDRFPlanes(iTTRS, l.planes)))) {
          refined(172);
        } else {
          SetFirstFlags(138);
        }
      }
    }
  } else if ((iClass == kRevolute && IsInClassSet(code, kRevolute)) ||
             (iClass == kComplex && IsInClassSet(code, kComplex))) {
    SetFirstFlags(138);
  }
  ReferenceFrameTail(iVariants);
}

// Rule of type 51, which judges an axis where type 47 judges a centre. The cylindrical class has
// refined results; the prismatic and complex classes get the plain 138 when the code belongs to
// their set.
void QORETPSAdvTolerancingEngine::HandleFeatureType51(QORIZEKTTRS* iTTRS, int iClass, int iAssociationCase,
                                                      QORListValQORBaseUnknown_var& iLocation,
                                                      QORListValQORBaseUnknown_var&, QORRawCollint& iVariants) {
  if (!HandlerRecordsPresent()) return;
  const int code = iAssociationCase;
  auto refined = [&](int iFlag) {
    SetFirstFlags(iFlag);
    SetSecondFlags(138);
  };
  if (iClass == kCylindrical) {
    if (IsOneOf(code, {130, 230, 232, 233, 330, 332, 333, 334, 335, 350, 352, 360}) ||
        (Asme() && IsOneOf(code, {131, 231, 331, 351, 362, 370}))) {
      SetFirstFlags(138);
    } else if (code == 131 || code == 231) {
      refined(172);
    } else if (code == 331 || code == 351) {
      // For 331 and 351 the code alone decides, without geometry. For 362 and 370 below, failed
      // lists make the whole condition false, so no flag is set and only the tail follows.
      refined(165);
    } else if ((code == 362 || code == 370) && BuildLists(iLocation)) {
      const DRFElementLists& l = *drfElements_;
      if (IsAxisOnDRFLine(iTTRS, l.lines))
        refined(165);
      else if (IsAxisOnTwoDRFPlanes(iTTRS, l.planes) ||
               (code == 370 && IsAxisThroughTwoDRFPoints(iTTRS, l.points)))
        refined(172);
      else
        SetFirstFlags(138);
    }
  } else if ((iClass == kPrismatic && IsInClassSet(code, kPrismatic)) ||
             (iClass == kComplex && IsInClassSet(code, kComplex))) {
    SetFirstFlags(138);
  }
  ReferenceFrameTail(iVariants);
}

// Tells whether code 250 deserves 172 in place of 138. The checks run from reading to geometry, so
// the lists are built only in ISO and after PlaneAndAxisTest has passed. Failed lists count as
// false, which sends the callers to 138.
bool QORETPSAdvTolerancingEngine::RevoluteAxisInPlaneIso(QORIZEKTTRS* iTTRS,
                                                         const QORListValQORBaseUnknown_var& iLocation) {
  if (!Iso() || !PlaneAndAxisTest(iTTRS, iLocation)) return false;
  return BuildLists(iLocation) && IsRevoluteAxisInDRFPlane(iTTRS, drfElements_->planes);
}

void QORETPSAdvTolerancingEngine::HandleFeatureType52(QORIZEKTTRS* iTTRS, int iClass, int iAssociationCase,
                                                      QORListValQORBaseUnknown_var& iLocation,
                                                      QORListValQORBaseUnknown_var&, QORRawCollint& iVariants) {
  if (!HandlerRecordsPresent()) return;
  const int code = iAssociationCase;
  if (iClass == kRevolute) {
    if (IsOneOf(code, {150, 253, 350, 352, 550, 552, 560, 562, 570, 170, 270, 370, 670, 770})) {
      SetFirstFlags({138, 166});
    } else if (IsOneOf(code, {151, 351, 551})) {
      if (Iso()) {
        SetFirstFlags(172);
        SetSecondFlags(138);
      } else {
        SetFirstFlags(138);
      }
      // 166 belongs to these codes in both readings, so it stands outside the choice. In ISO the
      // first record ends with 172 and 166 and the second with 138; otherwise the first holds 138
      // and 166.
      SetFirstFlags(166);
    } else if (code == 250) {
      // Here 172 replaces 138 and nothing goes to the second record, unlike the codes 151, 351 and
      // 551 above.
      SetFirstFlags(RevoluteAxisInPlaneIso(iTTRS, iLocation) ? 172 : 138);
      SetFirstFlags(166);
    }
  } else if (iClass == kComplex && IsInClassSet(code, kComplex)) {
    SetFirstFlags({138, 166});
  }
  ReferenceFrameTail(iVariants);
}

// Rule of types 53 and 54, close to that of type 52 but with other flags: 351 and 551 give 165 in
// ISO where type 52 gives 172, and the revolute codes other than these two set neither 168 nor
// 166.
void QORETPSAdvTolerancingEngine::HandleFeatureTypes53And54(QORIZEKTTRS* iTTRS, int iClass, int iAssociationCase,
                                                            QORListValQORBaseUnknown_var& iLocation,
                                                            QORListValQORBaseUnknown_var&, QORRawCollint& iVariants) {
  if (!HandlerRecordsPresent()) return;
  const int code = iAssociationCase;
  if (iClass == kRevolute) {
    if (IsOneOf(code, {150, 253, 350, 352, 550, 552, 560, 562, 570})) {
      SetFirstFlags(138);
    } else if (code == 151) {
      if (Iso()) {
        SetFirstFlags(172);
        SetSecondFlags(138);
      } else {
        SetFirstFlags(138);
      }
    } else if (code == 250) {
      SetFirstFlags(RevoluteAxisInPlaneIso(iTTRS, iLocation) ? 172 : 138);
    } else if (code == 351 || code == 551) {
      // This rule serves these two codes only.
      if (Iso()) {
        SetFirstFlags(165);
        SetSecondFlags(138);
      } else {
        SetFirstFlags(138);
      }
      SetFirstFlags({168, 166});
    }
  } else if (iClass == kComplex && IsInClassSet(code, kComplex)) {
    SetFirstFlags({138, 168, 166});
  }
  ReferenceFrameTail(iVariants);
}

// Rule of type 48. A nested run on the orientation datums comes first if needed, then the code
// picks position flags, mostly for ISO, and direction flags 161, 162, 163 or 34 for either
// reading. Both runs write into the same records.
void QORETPSAdvTolerancingEngine::HandleFeatureType48(QORIZEKTTRS* iTTRS, int iAssociationCase,
                                                      QORListValQORBaseUnknown_var& iLocation,
                                                      QORListValQORBaseUnknown_var& iOrientation,
                                                      QORRawCollint& iVariants) {
  if (!HandlerRecordsPresent()) return;
  // The third record is created on first need in ISO and then kept, so the nested run finds it in
  // place. The allocation doesn't throw, so third_ can still be null, which setC allows for.
  if (Iso() && !third_) third_ = new (std::nothrow) QORTPSExpertTolerances();
  const bool reRun = RunSecondListPass(
      iTTRS, iAssociationCase, iLocation, iOrientation,
      [&](int iCase, QORListValQORBaseUnknown_var& iL, QORListValQORBaseUnknown_var& iO, QORRawCollint& iV) {
        HandleFeatureType48(iTTRS, iCase, iL, iO, iV);
      });
  auto setC = [&](int iFlag) {
    if (third_) third_->Set(iFlag);
  };
  // Direction flags go through here: once the nested run has judged the orientation datums, the
  // outer run must not add a direction drawn from the location code.
  auto notReRun = [&](int iFlag) {
    if (!reRun) SetFirstFlags(iFlag);
  };
  const int code = iAssociationCase;
  // Plain position result, named for code 120: 138 in the first record and 46 in the third.
  // Outside ISO it sets nothing, so a code such as 222 then keeps just its direction flag and the
  // closing ones.
  auto as120 = [&] {
    if (Iso()) {
      SetFirstFlags(138);
      setC(46);
    }
  };
  // Refined position result, named for code 121: 172 in the first record, 138 in the second and 55
  // in the third. It too acts in ISO alone.
  auto as121 = [&] {
    if (Iso()) {
      SetFirstFlags(172);
      SetSecondFlags(138);
      setC(55);
    }
  };
  auto isoA138 = [&] {
    if (Iso()) SetFirstFlags(138);
  };
  switch (code) {
    case 120:
      as120();
      break;
    case 121:
      as121();
      break;
    case 220:
    case 230:
    case 260:
      notReRun(161);
      isoA138();
      break;
    case 221:
    case 231:
      notReRun(163);
      as121();
      break;
    case 222:
    case 232:
      notReRun(163);
      as120();
      break;
    case 223:
    case 263:
      notReRun(162);
      isoA138();
      break;
    case 233:
    case 253:
      notReRun(162);
      // The two codes share the direction flag 162 and differ in ISO: 253 also writes 46 to the
      // third record, 233 does not. The modifier test after them applies in both readings.
      if (code == 233) {
        isoA138();
      } else {
        as120();
      }
      if (PassesMaterialModifierTest()) SetFirstFlags({71, 69});
      break;
    case 250:
      // Code 250 doesn't fix the direction by itself. If the test passes, the direction flag is
      // 163 and the position may be refined; if not, it is 161 with the plain position result.
      if (PlaneAndAxisTestReversed(iTTRS, iLocation)) {
        notReRun(163);
        if (Iso()) {
          if (BuildLists(iLocation) && (IsDRFPointInTTRSPlane(iTTRS, drfElements_->points) ||
                                        IsDRFLineInTTRSPlane(iTTRS, drfElements_->lines)))
            SetFirstFlags({172, 138});
          else
            as120();
        }
      } else {
        notReRun(161);
        as120();
      }
      break;
    case 262:
    case 270: {
      // This break leaves the switch, not the handler. Without lists the position and direction
      // flags are skipped, but the closing flags below it and the tail still follow.
      if (!BuildLists(iLocation)) break;
      const DRFElementLists& l = *drfElements_;
      if (Iso()) {
        // A datum plane on the face plane or two datum lines in it are enough for both codes. Code
        // 270 gets two more chances, a point with a line or three points. Success puts 172 next to
        // 138 in the first record; otherwise 46 goes to the third.
        bool inPlane = IsDRFPlaneOnTTRSPlane(iTTRS, l.planes) || AreTwoDRFLinesInTTRSPlane(iTTRS, l.lines);
        if (!inPlane && code == 270)
          inPlane = AreDRFPointAndLineInTTRSPlane(iTTRS, l.points, l.lines) ||
                    AreThreeDRFPointsInTTRSPlane(iTTRS, l.points);
        if (inPlane)
          SetFirstFlags(172);
        else
          setC(46);
        SetFirstFlags(138);
      }
      if (!reRun) {
        // Code 262 knows two outcomes, 163 when parallel and 161 otherwise. Code 270 goes on to
        // test for perpendicular, so a frame that is neither gives 34 in the first record. The
        // second record gets 161 in each of these outcomes.
        if (IsDRFParallelToTTRSPlane(iTTRS, l.lines, l.planes))
          SetFirstFlags(163);
        else if (code == 262)
          SetFirstFlags(161);
        else if (IsDRFPerpendicularToTTRSPlane(iTTRS, l.lines, l.planes))
          SetFirstFlags(162);
        else
          SetFirstFlags(34);  // neither all parallel nor all perpendicular
        SetSecondFlags(161);
      }
      break;
    }
    default:
      break;
  }
  // Set for each code, the unknown ones included, because the default case also arrives here.
  SetFirstFlags({166, 168});
  setC(58);
  setC(63);
  ReferenceFrameTail(iVariants);
}

// Rule of type 20, judged by the sphere's centre, with flag numbers shifted by the bits as for the
// axis types. Some cases leave 45 out on purpose of order: the steps after the code check whether
// the first record holds it and fill it in where the reading needs it.
void QORETPSAdvTolerancingEngine::HandleFeatureType20(QORIZEKTTRS* iTTRS, int iBits, int iAssociationCase,
                                                      QORListValQORBaseUnknown_var& iLocation,
                                                      QORListValQORBaseUnknown_var&, QORRawCollint& iVariants) {
  if (!HandlerRecordsPresent()) return;
  const int offset = FlagOffsetOfBits(iBits);
  if (offset < 0) {
    ReferenceFrameTail(iVariants);
    return;
  }
  auto setA = [&](int iFlag) { SetFirstFlags(iFlag + offset); };
  auto setB = [&](int iFlag) { SetSecondFlags(iFlag + offset); };
  // Y: the 2018 revision is not known to apply (the cell is kept from the
  // last ASME reading, so it counts in the ISO reading too).
  const bool y = !asme2018_ || *asme2018_ == 0;
  // The versioning cell is read on first use and then kept. A cell that is still missing after the
  // read counts like zero, so 70 is set along with 68; a nonzero cell gives 68 alone.
  auto versioning = [&] {
    if (!versioning_) ReadTTRSVersioning();
    if (!versioning_ || *versioning_ == 0) setA(70);
    setA(68);
  };
  auto materialRule = [&] {
    if (context_ && standardMode_ && PassesMaterialModifierTest()) versioning();
  };
  const int code = iAssociationCase;
  bool closing = true;
  switch (code) {
    case 110:
    case 120:
    case 130:
    case 150:
      setA(45);
      break;
    case 111:
    case 121:
    case 131:
      // 111 and 121 take the refined result when y holds and then skip the material rule. Code 131
      // goes to the other branch whatever y is. With y, bit 0x4000 and the ASME reading, 131 sets
      // 54 here, and the closing step finds 45 missing and adds it.
      if (y && code != 131) {
        setA(code == 111 ? 52 : 54);
        setB(45);
      } else {
        if (code == 131 && y)
          setA(54);
        else
          setB(45);
        materialRule();
      }
      break;
    case 151: {
      if (!BuildLists(iLocation)) {
        closing = false;
        break;
      }
      const DRFElementLists& l = *drfElements_;
      // Both tests are run up front because the ISO choice and the material step below can each
      // need them. In the ISO choice the point comes before the line with a plane.
      const bool onPoint = IsCenterOnDRFPoint(iTTRS, l.points);
      const bool onLineAndPlane = IsCenterOnDRFLineAndPlane(iTTRS, l.lines, l.planes);
      if (Iso()) {
        if (onPoint) {
          setA(52);
          setB(45);
        } else if (onLineAndPlane) {
          setA(54);
          setB(45);
        } else {
          setA(45);
        }
      }
      // The context must exist and offer the material condition interface before the modifier test
      // is tried. The versioning flags that follow a passed test apply in either reading.
      if (context_ && standardMode_ && QORITPSMaterialCondition_var::FromQuery(context_) &&
          PassesMaterialModifierTest()) {
        if (Asme() && asme2018_ && *asme2018_ == 0) {
          setA(52);
          if (onLineAndPlane && !onPoint) setA(54);
        }
        versioning();
      }
      break;
    }
    case 160:
    case 170: {
      if (!BuildLists(iLocation)) {
        if (code == 160)
          setA(45);
        else
          closing = false;
      } else {
        const DRFElementLists& l = *drfElements_;
        if (code == 160) {
          if (IsCenterOnDRFLine(iTTRS, l.lines) || IsCenterOnTwoDRFPlanes(iTTRS, l.planes)) {
            // When y is false a located centre sets nothing at this point. The checks on 45 that
            // follow then supply it, in the second record for ISO or in the first for ASME.
            if (y) setA(54);
          } else {
            setA(45);
          }
        } else if (IsCenterOnDRFPoint(iTTRS, l.points)) {
          if (y) setA(52);
        } else {
          const bool lineAndPlane = IsCenterOnDRFLineAndPlane(iTTRS, l.lines, l.planes);
          const bool twoLines = IsCenterOnTwoDRFLines(iTTRS, l.lines);
          const bool threePlanes = IsCenterOnThreeDRFPlanes(iTTRS, l.planes);
          if (lineAndPlane || twoLines || threePlanes) {
            if (y) setA(54);
          } else {
            setA(45);
          }
        }
      }
      // The first record shows which way the tests went. With bit 0x4000 and y, an ISO centre on a
      // datum line under code 160 has set 54 but not 45, so 45 goes to the second record. If 45 is
      // already in the first, the second is left alone.
      if (closing && Iso() && !first_->Get(45 + offset)) setB(45);
      break;
    }
    default:
      closing = false;
      break;
  }
  if (closing) {
    if (Asme() && !first_->Get(45 + offset)) setA(45);
    setA(62);
    setA(57);
  }
  ReferenceFrameTail(iVariants);
}

// Rule of type 65. Spherical codes set 235, refined by 205 or 234; for several revolute codes and
// for the complex class the members decide through ComputeForTTRSList. It needs the first and
// second records, and returns before the tail without them.
void QORETPSAdvTolerancingEngine::HandleFeatureType65(QORIZEKTTRS* iTTRS, int iClass, int iAssociationCase,
                                                      QORListValQORBaseUnknown_var& iLocation,
                                                      QORListValQORBaseUnknown_var&, QORRawCollint& iVariants,
                                                      QORListValQORBaseUnknown_var& iMembers) {
  if (!first_ || !second_) return;
  const int code = iAssociationCase;
  auto refined = [&](int iFlag) {
    SetFirstFlags(iFlag);
    SetSecondFlags(235);
  };
  if (iClass == kSpherical) {
    if (IsOneOf(code, {110, 120, 130, 150}) || (Asme() && IsOneOf(code, {111, 121, 131, 160, 170}))) {
      SetFirstFlags(235);
    } else if (code == 111) {
      refined(205);
    } else if (code == 121 || code == 131) {
      refined(234);
    } else if (code == 151) {
      if (BuildLists(iLocation)) {
        const DRFElementLists& l = *drfElements_;
        if (Iso()) {
          if (IsCenterOnDRFPoint(iTTRS, l.points))
            refined(205);
          else if (IsCenterOnDRFLineAndPlane(iTTRS, l.lines, l.planes))
            refined(234);
          else
            SetFirstFlags(235);
        } else {
          // In this reading the flags add up: a centre on a line and a plane but on no point gives
          // 234 and 235 together in the first record, and nothing in the second.
          if (PassesMaterialModifierTest2018() && IsCenterOnDRFLineAndPlane(iTTRS, l.lines, l.planes) &&
              !IsCenterOnDRFPoint(iTTRS, l.points))
            SetFirstFlags(234);
          SetFirstFlags(235);
        }
      }
    } else if (code == 160) {
      // Failed lists and a centre that is not located both end in the plain 235. Codes 151 and 170
      // differ: without lists they set nothing.
      if (BuildLists(iLocation) &&
          (IsCenterOnDRFLine(iTTRS, drfElements_->lines) || IsCenterOnTwoDRFPlanes(iTTRS, drfElements_->planes)))
        refined(234);
      else
        SetFirstFlags(235);
    } else if (code == 170 && BuildLists(iLocation)) {
      const DRFElementLists& l = *drfElements_;
      if (IsCenterOnDRFPoint(iTTRS, l.points))
        refined(205);
      else if (IsCenterOnDRFLineAndPlane(iTTRS, l.lines, l.planes) || IsCenterOnTwoDRFLines(iTTRS, l.lines) ||
               IsCenterOnThreeDRFPlanes(iTTRS, l.planes))
        refined(234);
      else
        SetFirstFlags(235);
    }
  } else if (iClass == kRevolute) {
    if (IsOneOf(code, {150, 352, 552})) {
      SetFirstFlags(235);
    } else if (IsOneOf(code, {151, 253, 350, 550, 551, 560, 570})) {
      ComputeForTTRSList(iMembers);
    } else if (code == 250) {
      // A passed plane and axis test settles the code with 235. If it fails, the result comes from
      // the members instead.
      if (PlaneAndAxisTest(iTTRS, iLocation))
        SetFirstFlags(235);
      else
        ComputeForTTRSList(iMembers);
    } else if (code == 351) {
      if (Iso())
        refined(234);
      else
        SetFirstFlags(235);
    }
  } else if (iClass == kComplex && IsInClassSet(code, kComplex)) {
    ComputeForTTRSList(iMembers);
  }
  ReferenceFrameTail(iVariants);
}

// Rule of type 64, built like that of type 65 but with closing flags and a material-modifier step.
// The reading decides how flags combine: ISO splits them between the two records, the other branch
// gathers them in the first.
void QORETPSAdvTolerancingEngine::HandleFeatureType64(QORIZEKTTRS* iTTRS, int iClass, int iAssociationCase,
                                                      QORListValQORBaseUnknown_var& iLocation,
                                                      QORListValQORBaseUnknown_var&, QORRawCollint& iVariants,
                                                      QORListValQORBaseUnknown_var& iMembers) {
  if (!first_ || !second_) return;
  const int code = iAssociationCase;
  auto refined = [&](int iFlag) {
    SetFirstFlags(iFlag);
    SetSecondFlags(235);
  };
  // Here a cell that has not been read counts as not 2009, whereas y in the rule of type 20 treats
  // a missing cell as if the revision did not apply.
  const bool cell2009 = asme2018_ && *asme2018_ == 0;
  // The material-modifier test that some rows run first, and its end.
  bool modifierPassed = false;
  // Acts just for the rows that store their test result, 131 and 151 of the spherical class and
  // 351 of the revolute class. The rows that call PassesMaterialModifierTest2018 leave
  // modifierPassed false and so never get 212.
  auto modifierEnd = [&] {
    if (modifierPassed) {
      VersioningGate();
      SetFirstFlags(212);
    }
  };
  bool after = false;  // A209 and A206 after the code
  if (iClass == kSpherical) {
    switch (code) {
      case 110:
      case 120:
      case 130:
      case 150:
        SetFirstFlags(235);
        after = true;
        break;
      case 111:
      case 121:
        if (Iso()) {
          refined(code == 111 ? 205 : 234);
        } else {
          if (PassesMaterialModifierTest2018()) SetFirstFlags(code == 111 ? 205 : 234);
          SetFirstFlags(235);
        }
        after = true;
        break;
      case 131:
        // The test runs before the reading is checked because both readings need its result: ASME
        // for 234, and either one for the step at the end.
        modifierPassed = PassesMaterialModifierTest();
        if (Iso()) {
          refined(234);
        } else {
          if (modifierPassed && cell2009) SetFirstFlags(234);
          SetFirstFlags(235);
        }
        after = true;
        break;
      case 151:
      case 160:
      case 170: {
        // Without lists the three codes set nothing, not even 235 for code 160, because after is
        // still false when the switch is left.
        if (!BuildLists(iLocation)) break;
        const DRFElementLists& l = *drfElements_;
        after = true;
        if (code == 151) {
          modifierPassed = PassesMaterialModifierTest();
          const bool onPoint = IsCenterOnDRFPoint(iTTRS, l.points);
          const bool onLineAndPlane = IsCenterOnDRFLineAndPlane(iTTRS, l.lines, l.planes);
          if (Iso()) {
            if (onPoint)
              refined(205);
            else if (onLineAndPlane)
              refined(234);
            else
              SetFirstFlags(235);
          } else {
            if (modifierPassed && cell2009) {
              if (onLineAndPlane && !onPoint) SetFirstFlags(234);
              SetFirstFlags(205);
            }
            SetFirstFlags(235);
          }
        } else if (code == 160) {
          const bool located = IsCenterOnDRFLine(iTTRS, l.lines) || IsCenterOnTwoDRFPlanes(iTTRS, l.planes);
          if (Iso()) {
            if (located)
              refined(234);
            else
              SetFirstFlags(235);
          } else {
            if (PassesMaterialModifierTest2018() && located) SetFirstFlags(234);
            SetFirstFlags(235);
          }
        } else {
          const bool onPoint = IsCenterOnDRFPoint(iTTRS, l.points);
          // A lambda, so that these geometry tests run only when the centre is on no datum point,
          // and in ASME only after the modifier test has passed.
          auto others = [&] {
            return IsCenterOnDRFLineAndPlane(iTTRS, l.lines, l.planes) || IsCenterOnTwoDRFLines(iTTRS, l.lines) ||
                   IsCenterOnThreeDRFPlanes(iTTRS, l.planes);
          };
          if (Iso()) {
            if (onPoint)
              refined(205);
            else if (others())
              refined(234);
            else
              SetFirstFlags(235);
          } else {
            if (PassesMaterialModifierTest2018()) {
              if (onPoint)
                SetFirstFlags(205);
              else if (others())
                SetFirstFlags(234);
            }
            SetFirstFlags(235);
          }
        }
        break;
      }
      default:
        break;
    }
    if (after) SetFirstFlags({209, 206});
    modifierEnd();
  } else if (iClass == kRevolute) {
    if (IsOneOf(code, {150, 352, 552})) {
      SetFirstFlags({235, 209, 206});
    } else if (IsOneOf(code, {151, 253, 350, 550, 551, 560, 570})) {
      ComputeForTTRSList(iMembers);
    } else if (code == 250) {
      if (PlaneAndAxisTest(iTTRS, iLocation))
        SetFirstFlags({235, 217, 214});
      else
        ComputeForTTRSList(iMembers);
    } else if (code == 351) {
      modifierPassed = PassesMaterialModifierTest();
      if (Iso()) {
        refined(234);
      } else {
        if (modifierPassed && cell2009) SetFirstFlags(234);
        SetFirstFlags(235);
      }
      SetFirstFlags({209, 206});
      modifierEnd();
    }
  } else if (iClass == kComplex && IsInClassSet(code, kComplex)) {
    ComputeForTTRSList(iMembers);
  }
  ReferenceFrameTail(iVariants);
}
