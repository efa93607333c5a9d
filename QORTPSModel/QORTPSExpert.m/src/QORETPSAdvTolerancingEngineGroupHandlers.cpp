// The advisor engine's handlers against a reference frame of the grouped
// kinds of specification (the flags in the 200s): feature types 66 to 73.
// Cylindrical and revolute sets are judged by how their axis sits in the
// frame; prismatic and complex sets mostly through their members' engines.
#include "DRFElementLists.h"
#include "IsOneOf.h"
#include "QORETPSAdvTolerancingEngine.h"

namespace {
// These values are also the row numbers in IsInClassSet, so they must change together.
constexpr int kCylindrical = 1, kPlanar = 2, kPrismatic = 3, kRevolute = 4, kComplex = 5;
}  // namespace

void QORETPSAdvTolerancingEngine::AxisGroupLocationRule(QORIZEKTTRS* iTTRS, int iCode, bool iSecondFlags) {
  // Dereferenced without a test: the caller must have run BuildLists with success, as cases 362,
  // 370, 562 and 570 of HandleAxisGroup do.
  const DRFElementLists& l = *drfElements_;
  if (Iso()) {
    const bool onLine = IsAxisOnDRFLine(iTTRS, l.lines);
    // A line is tested before planes and points, so an axis that meets both conditions gets 205
    // and not 234.
    if (onLine) {
      SetFirstFlags(205);
      if (iSecondFlags) SetSecondFlags(235);
    } else if (IsAxisOnTwoDRFPlanes(iTTRS, l.planes) ||
               (iCode % 10 == 0 && IsAxisThroughTwoDRFPoints(iTTRS, l.points))) {
      // The test by points is open only to codes that end in 0: 370 and 570 can come here by it,
      // 362 and 562 cannot. If no test holds, the first record alone gets 235.
      SetFirstFlags(234);
      if (iSecondFlags) SetSecondFlags(235);
    } else {
      SetFirstFlags(235);
    }
  } else {
    // Outside ISO the 235 below is set in each case. The modifier test decides only whether 205 or
    // 234 is set before it, so an axis on a frame line gives 205 and 235 when the test passes, and
    // 235 alone otherwise.
    if (PassesMaterialModifierTest2018()) {
      if (IsAxisOnDRFLine(iTTRS, l.lines))
        SetFirstFlags(205);
      else if (IsAxisOnTwoDRFPlanes(iTTRS, l.planes))
        SetFirstFlags(234);
    }
    SetFirstFlags(235);
  }
}

void QORETPSAdvTolerancingEngine::AxisGroupOrientationRule(QORIZEKTTRS* iTTRS, bool iWithParallel) {
  // The element lists may be absent here: both axis tests are then skipped and 227 goes to the
  // first record. Perpendicular is tried before parallel, and parallel only when the caller asks
  // for it.
  const DRFElementLists* l = drfElements_;
  if (l && IsAxisPerpendicularToDRF(iTTRS, l->lines, l->planes)) {
    SetFirstFlags(230);
    SetSecondFlags(227);
  } else if (iWithParallel && l && IsAxisParallelToDRF(iTTRS, l->lines, l->planes)) {
    SetFirstFlags(231);
    SetSecondFlags(227);
  } else {
    SetFirstFlags(227);
  }
}

// Runs in three steps: an optional second pass, the flags for the class and code, then the closing
// flags. The variants are applied at the end whatever the class and code were, so the branches
// must not return early.
void QORETPSAdvTolerancingEngine::HandleAxisGroup(int iFeatureType, QORIZEKTTRS* iTTRS, int iClass,
                                                  int iAssociationCase, QORListValQORBaseUnknown_var& iLocation,
                                                  QORListValQORBaseUnknown_var& iOrientation,
                                                  QORRawCollint& iVariants, QORListValQORBaseUnknown_var& iMembers) {
  const bool needsMode = iFeatureType == 68 || iFeatureType == 69 || iFeatureType == 72;
  if (!first_ || !second_ || (needsMode && !standardMode_)) return;
  // The lambda lets this same handler run again with another case and other lists. When a second
  // pass is reported, this one leaves out the flags that go through notReRun, but still sets its
  // other flags.
  const bool reRun = RunSecondListPass(
      iTTRS, iAssociationCase, iLocation, iOrientation,
      [&](int iCase, QORListValQORBaseUnknown_var& iL, QORListValQORBaseUnknown_var& iO, QORRawCollint& iV) {
        HandleAxisGroup(iFeatureType, iTTRS, iClass, iCase, iL, iO, iV, iMembers);
      });
  auto notReRun = [&](int iFlag) {
    if (!reRun) SetFirstFlags(iFlag);
  };
  const int code = iAssociationCase;
  // Decides which class the switch serves: revolute sets for types 71 and 72, cylindrical sets for
  // the others. A set of the wrong class gets no flags of its own.
  const bool revolute = iFeatureType == 71 || iFeatureType == 72;
  const bool withAfter = iFeatureType != 69;
  // Tells whether the closing flags follow. It is set just before the switch, and the cases that
  // do not fit the class take it back.
  bool after = false;
  if (iClass == kComplex) {
    if (IsInClassSet(code, kComplex)) ComputeForTTRSList(iMembers);
  } else if (iClass == kPrismatic && !revolute) {
    if (code == 260 || code == 263) {
      notReRun(code == 260 ? 227 : 230);
      // Set here because the prismatic branch leaves "after" false and does not reach the closing
      // flags.
      if (iFeatureType != 69) SetFirstFlags({209, 206});
    } else if (IsInClassSet(code, kPrismatic)) {
      ComputeForTTRSList(iMembers);
    }
  } else if ((iClass == kCylindrical && !revolute) || (iClass == kRevolute && revolute)) {
    // The pointer is tested before its value is read, so an absent setting counts as not being
    // this cell.
    const bool cell2009 = asme2018_ && *asme2018_ == 0;
    after = true;
    switch (code) {
      case 130:
      case 150:
        // Pairs code and class: 130 needs a cylindrical set and 150 a revolute one. For code 150
        // and class 4 both sides are false, so they are equal and 235 is set; for code 150 and
        // class 1 they differ and nothing follows.
        if ((code == 130) == (iClass == kCylindrical)) {
          SetFirstFlags(235);
        } else {
          after = false;
        }
        break;
      case 131:
      case 151:
        if ((code == 131) != (iClass == kCylindrical)) {
          after = false;
          break;
        }
        if (Iso()) {
          SetFirstFlags(234);
          SetSecondFlags(235);
        } else {
          SetFirstFlags(235);
        }
        break;
      case 230:
        if (iClass == kCylindrical)
          notReRun(227);
        else
          after = false;
        break;
      case 231:
        if (iClass != kCylindrical) {
          after = false;
          break;
        }
        if (Iso()) {
          SetFirstFlags(234);
          SetSecondFlags(235);
        } else {
          // Outside ISO 235 is always set, with 234 before it when the modifier test passes.
          if (PassesMaterialModifierTest2018()) SetFirstFlags(234);
          SetFirstFlags(235);
        }
        notReRun(231);
        break;
      case 232:
      case 332:
        if (iClass != kCylindrical) {
          after = false;
          break;
        }
        SetFirstFlags(235);
        notReRun(231);
        break;
      case 352:
      case 552:
        // Code 352 serves both classes, 552 only the revolute one.
        if (code == 552 && iClass == kCylindrical) {
          after = false;
          break;
        }
        SetFirstFlags(235);
        notReRun(231);
        break;
      case 233:
      case 253:
        if ((code == 233) != (iClass == kCylindrical)) {
          after = false;
          break;
        }
        notReRun(230);
        break;
      case 330:
      case 334:
        if (iClass != kCylindrical) {
          after = false;
          break;
        }
        SetFirstFlags(235);
        notReRun(227);
        break;
      case 350:
        // A cylindrical set ends here. A revolute one falls through and passes the next test, as
        // the code is not 360 and the class is not cylindrical.
        if (iClass == kCylindrical) {
          SetFirstFlags(235);
          notReRun(227);
          break;
        }
        [[fallthrough]];
      case 550:
      case 560:
      case 360:
        if ((code == 360) != (iClass == kCylindrical)) {
          after = false;
          break;
        }
        SetFirstFlags(235);
        BuildLists(iLocation);
        // The parallel test is switched off, so the choice is between perpendicular (230 and 227)
        // and plain 227.
        if (!reRun) AxisGroupOrientationRule(iTTRS, false);
        break;
      case 331:
      case 351:
      case 551: {
        // Code 351 is open to both classes, 331 to cylindrical sets only and 551 to revolute sets
        // only.
        if ((code == 551 && iClass == kCylindrical) || (code == 331 && iClass == kRevolute)) {
          after = false;
          break;
        }
        if (iClass == kCylindrical) {
          // Only feature type 68 asks for the mark. It is read before the other flags are set, and
          // takes effect under ISO alone.
          const bool marked = iFeatureType == 68 && IsMaterialModifierTestMarked();
          if (Iso()) {
            SetFirstFlags(205);
            SetSecondFlags(235);
          } else {
            if (PassesMaterialModifierTest2018()) SetFirstFlags(205);
            SetFirstFlags(235);
          }
          notReRun(231);
          if (marked && Iso()) SetFirstFlags({212, 213});
        } else {
          const bool marked = IsMaterialModifierTestMarked();
          if (Iso()) {
            SetFirstFlags(205);
            SetSecondFlags(235);
          } else {
            // Revolute sets need the mark and the setting at 0, where cylindrical sets go by
            // PassesMaterialModifierTest2018.
            if (marked && cell2009) SetFirstFlags(205);
            SetFirstFlags(235);
          }
          notReRun(231);
          if (marked) {
            VersioningGate();
            SetFirstFlags(212);
          }
        }
        break;
      }
      case 333:
      case 335:
        if (iClass != kCylindrical) {
          after = false;
          break;
        }
        SetFirstFlags(235);
        notReRun(230);
        break;
      case 250:
        if (iClass != kRevolute) {
          after = false;
          break;
        }
        // When the test fails, 227 is the only flag of this case and no 235 is set; the closing
        // flags still follow.
        if (PlaneAndAxisTest(iTTRS, iLocation)) {
          const bool inPlane =
              Iso() && BuildLists(iLocation) && IsRevoluteAxisInDRFPlane(iTTRS, drfElements_->planes);
          SetFirstFlags(inPlane ? 234 : 235);
          notReRun(231);
        } else {
          notReRun(227);
        }
        break;
      case 362:
      case 370:
      case 562:
      case 570:
        // Codes below 500 need a cylindrical set, the others a revolute one: 370 with class 1 goes
        // on, 570 with class 1 does not.
        if ((code < 500) != (iClass == kCylindrical)) {
          after = false;
          break;
        }
        // Both axis rules need the lists, and the location rule does not test for them, so a
        // failure ends the case without closing flags.
        if (!BuildLists(iLocation)) {
          after = false;
          break;
        }
        // The set of feature type 72 on a line or in two planes takes no
        // second flag in the first of these rows.
        AxisGroupLocationRule(iTTRS, code, !(iFeatureType == 72 && code == 562));
        // The last digit chooses the orientation flags: 362 and 562 always take 231, while 370 and
        // 570 are judged by how the axis stands to the frame.
        if (code % 10 == 2)
          notReRun(231);
        else if (!reRun)
          AxisGroupOrientationRule(iTTRS, true);
        break;
      default:
        after = false;
        break;
    }
  }
  if (after && withAfter) SetFirstFlags({209, 206});
  if (after && iFeatureType == 72) SetFirstFlags(67);
  ReferenceFrameTail(iVariants);
}

// Serves revolute and complex sets; for other classes only the closing call runs. There is no
// second pass, and the orientation list is not used.
void QORETPSAdvTolerancingEngine::HandleFeatureType70(QORIZEKTTRS* iTTRS, int iClass, int iAssociationCase,
                                                      QORListValQORBaseUnknown_var& iLocation,
                                                      QORListValQORBaseUnknown_var&, QORRawCollint& iVariants,
                                                      QORListValQORBaseUnknown_var& iMembers) {
  if (!HandlerRecordsPresent()) return;
  const int code = iAssociationCase;
  if (iClass == kComplex) {
    if (IsInClassSet(code, kComplex)) ComputeForTTRSList(iMembers);
  } else if (iClass == kRevolute) {
    // Cleared for a code without a rule and when the element lists cannot be built; otherwise 206
    // is added at the end.
    bool after = true;
    if (IsOneOf(code, {150, 350, 352, 550, 552, 560})) {
      SetFirstFlags(235);
    } else if (code == 151) {
      if (Iso()) {
        SetFirstFlags(234);
        SetSecondFlags(235);
      } else {
        SetFirstFlags(235);
      }
    } else if (code == 250) {
      // When the test fails, code 250 sets nothing of its own, but 206 still follows.
      if (PlaneAndAxisTest(iTTRS, iLocation)) {
        if (Iso() && BuildLists(iLocation) && IsRevoluteAxisInDRFPlane(iTTRS, drfElements_->planes)) {
          SetFirstFlags(234);
          SetSecondFlags(235);
        } else {
          SetFirstFlags(235);
        }
      }
    } else if (code == 253) {
      // Nothing of its own; A206 follows.
    } else if (code == 351 || code == 551) {
      if (Iso()) {
        SetFirstFlags(205);
        SetSecondFlags(235);
      } else {
        SetFirstFlags(235);
      }
      if (IsMaterialModifierTestMarked()) SetFirstFlags(212);
    } else if (code == 562 || code == 570) {
      if (!BuildLists(iLocation)) {
        after = false;
      } else {
        const DRFElementLists& l = *drfElements_;
        if (Iso()) {
          // Differs from AxisGroupLocationRule: an axis on a frame line gets 234 here, not 205.
          // The test by points is open to code 570 only.
          if (IsAxisOnDRFLine(iTTRS, l.lines) || IsAxisOnTwoDRFPlanes(iTTRS, l.planes) ||
              (code == 570 && IsAxisThroughTwoDRFPoints(iTTRS, l.points))) {
            SetFirstFlags(234);
            SetSecondFlags(235);
          } else {
            SetFirstFlags(235);
          }
        } else {
          if (PassesMaterialModifierTest2018()) {
            if (IsAxisOnDRFLine(iTTRS, l.lines))
              SetFirstFlags(205);
            else if (IsAxisOnTwoDRFPlanes(iTTRS, l.planes))
              SetFirstFlags(234);
          }
          SetFirstFlags(235);
        }
      }
    } else {
      after = false;
    }
    if (after) SetFirstFlags(206);
  }
  ReferenceFrameTail(iVariants);
}

// Most rules here set a flag directly or pass the work on to the members through
// ComputeForTTRSList. Only the first record is needed, and the check at the top also covers its
// use in the last line.
void QORETPSAdvTolerancingEngine::HandlePlanarGroup(int iFeatureType, QORIZEKTTRS* iTTRS, int iClass,
                                                    int iAssociationCase, QORListValQORBaseUnknown_var& iLocation,
                                                    QORListValQORBaseUnknown_var& iOrientation,
                                                    QORRawCollint& iVariants, QORListValQORBaseUnknown_var& iMembers) {
  if (!first_) return;
  const bool reRun = RunSecondListPass(
      iTTRS, iAssociationCase, iLocation, iOrientation,
      [&](int iCase, QORListValQORBaseUnknown_var& iL, QORListValQORBaseUnknown_var& iO, QORRawCollint& iV) {
        HandlePlanarGroup(iFeatureType, iTTRS, iClass, iCase, iL, iO, iV, iMembers);
      });
  auto notReRun = [&](int iFlag) {
    if (!reRun) SetFirstFlags(iFlag);
  };
  const int code = iAssociationCase;
  const bool type66 = iFeatureType == 66;
  if (iClass == kPlanar) {
    if (IsOneOf(code, {120, 121, 221, 222, 231, 232, 262, 270})) {
      ComputeForTTRSList(iMembers);
    } else if (IsOneOf(code, {220, 230, 260})) {
      notReRun(227);
    } else if (code == 223 || code == 263) {
      notReRun(230);
    } else if (code == 233 || code == 253) {
      // Code 253 adds 235 to the orientation flag, even when a second pass took place. The flags
      // 212 and 213 are for feature type 66 when the modifier test passes.
      notReRun(230);
      if (code == 253) SetFirstFlags(235);
      if (type66 && PassesMaterialModifierTest()) SetFirstFlags({212, 213});
    } else if (code == 250) {
      // Code 250 alone does not settle the rule: the geometry decides between the members' own
      // engines and the flags 235 and 227.
      if (PlaneAndAxisTestReversed(iTTRS, iLocation)) {
        ComputeForTTRSList(iMembers);
      } else {
        SetFirstFlags(235);
        notReRun(227);
      }
    }
  } else if (iClass == kPrismatic) {
    // Codes 260 and 263 are also in the prismatic set, so they must be tested before IsInClassSet,
    // or they would go to the members instead.
    if (code == 260)
      notReRun(227);
    else if (code == 263)
      notReRun(230);
    else if (IsInClassSet(code, kPrismatic))
      ComputeForTTRSList(iMembers);
  } else if (iClass == kComplex && IsInClassSet(code, kComplex)) {
    ComputeForTTRSList(iMembers);
  }
  // These rules build no element lists: only the variants restrict the record.
  if (iVariants.Size() < 9) first_->KeepGTwithDRFXWithRespectToList(iVariants);
}
