// The advisor engine's handlers against a reference frame of the planar and
// prismatic feature types 22, 35, 36 and 37: by the association code of the
// set against the location datums and how the datums' elements sit against
// the set's plane (for a prismatic set of feature type 37 with two
// components, the median plane of the components).
#include "DRFElementLists.h"
#include "QORETPSAdvTolerancingEngine.h"

// Sets the flags of feature type 22 in three layers: the flags of the orientation (33, 37, 41),
// those of the location (45, 54) and the closing pair 57 and 62. The second list pass calls this
// same handler with its own case code, and such a nested call runs through to ReferenceFrameTail
// and frees the element lists. That is why the lists are built only after RunSecondListPass has
// returned.
void QORETPSAdvTolerancingEngine::HandleFeatureType22(QORIZEKTTRS* iTTRS, int iAssociationCase,
                                                      QORListValQORBaseUnknown_var& iLocation,
                                                      QORListValQORBaseUnknown_var& iOrientation,
                                                      QORRawCollint& iVariants) {
  if (!HandlerRecordsPresent()) return;
  const bool reRun = RunSecondListPass(
      iTTRS, iAssociationCase, iLocation, iOrientation,
      [&](int iCase, QORListValQORBaseUnknown_var& iL, QORListValQORBaseUnknown_var& iO, QORRawCollint& iV) {
        HandleFeatureType22(iTTRS, iCase, iL, iO, iV);
      });
  // When the second list pass reports true, the orientation flags are left out of this call, while
  // the location flags and the endings are still set.
  auto notReRun = [&](int iFlag) {
    if (!reRun) SetFirstFlags(iFlag);
  };
  // The datums fix the position within the plane: 54 goes to the first record and the plain flag
  // 45 moves to the second. Outside the ISO reading nothing is set.
  auto isoRefined = [&] {
    if (Iso()) {
      SetFirstFlags(54);
      SetSecondFlags(45);
    }
  };
  auto isoPlain = [&] {
    if (Iso()) SetFirstFlags(45);
  };
  auto modifierRule = [&] {
    if (context_ && standardMode_ && PassesMaterialModifierTest()) SetFirstFlags({70, 68});
  };
  // Ending T: the second record in the ISO reading, the first in the ASME
  // reading; ending B: the second record in both.
  enum { kNone, kEndingT, kEndingB } ending = kEndingT;
  const int code = iAssociationCase;
  switch (code) {
    case 120:
      isoPlain();
      break;
    case 121:
      isoRefined();
      break;
    case 220:
    case 230:
    case 260:
      notReRun(33);
      ending = kEndingB;
      break;
    case 221:
    case 231:
      notReRun(41);
      isoRefined();
      break;
    case 222:
    case 232:
      notReRun(41);
      isoPlain();
      break;
    case 223:
    case 263:
      notReRun(37);
      ending = kEndingB;
      break;
    case 233:
      notReRun(37);
      modifierRule();
      ending = kEndingB;
      break;
    case 250:
      // Code 250 alone does not tell how the datum lies, so the geometry decides. If the test
      // passes, the case is flagged like 221 or 222, depending on whether a datum point or line
      // lies in the plane; if not, it takes 33 like 220.
      if (PlaneAndAxisTestReversed(iTTRS, iLocation)) {
        notReRun(41);
        if (Iso()) {
          if (BuildLists(iLocation) && (IsDRFPointInTTRSPlane(iTTRS, drfElements_->points) ||
                                        IsDRFLineInTTRSPlane(iTTRS, drfElements_->lines)))
            isoRefined();
          else
            isoPlain();
        }
      } else {
        notReRun(33);
        isoPlain();
      }
      break;
    case 253:
      notReRun(37);
      isoPlain();
      modifierRule();
      break;
    case 262:
    case 270: {
      // Without element lists no flag and no ending can be chosen, but the break still leads to
      // the tail, so the lists are released and the variants are filtered.
      if (!BuildLists(iLocation)) {
        ending = kNone;
        break;
      }
      const DRFElementLists& l = *drfElements_;
      if (Iso()) {
        // Each later test stands to the left of the ||, so it runs even when inPlane is already
        // true. The predicates change nothing, so this affects only the work done, not the answer.
        bool inPlane = IsDRFPlaneOnTTRSPlane(iTTRS, l.planes);
        inPlane = AreTwoDRFLinesInTTRSPlane(iTTRS, l.lines) || inPlane;
        // Points count only for code 270. Three datum points in the plane therefore give the
        // refined flags under 270, while under 262 they leave the plain flag 45.
        if (code == 270) {
          inPlane = AreThreeDRFPointsInTTRSPlane(iTTRS, l.points) || inPlane;
          inPlane = AreDRFPointAndLineInTTRSPlane(iTTRS, l.points, l.lines) || inPlane;
        }
        if (inPlane)
          isoRefined();
        else
          isoPlain();
      }
      if (!reRun) {
        // The weaker flag 33 goes to the second record when a stronger one is found, and to the
        // first when none is. The perpendicular test is left to code 270; a 262 that is not
        // parallel falls straight to 33.
        if (IsDRFParallelToTTRSPlane(iTTRS, l.lines, l.planes)) {
          SetFirstFlags(41);
          SetSecondFlags(33);
        } else if (code == 270 && IsDRFPerpendicularToTTRSPlane(iTTRS, l.lines, l.planes)) {
          SetFirstFlags(37);
          SetSecondFlags(33);
        } else {
          SetFirstFlags(33);
        }
      }
      break;
    }
    // An unlisted code sets nothing of its own, yet still reaches the tail.
    default:
      ending = kNone;
      break;
  }
  // For code 120 the ISO reading gives 45 on the first record and 57 and 62 on the second, while
  // the ASME reading gives just 57 and 62 on the first. Code 220 sends the pair to the second
  // record in both readings.
  if (ending == kEndingB || (ending == kEndingT && Iso()))
    SetSecondFlags({57, 62});
  else if (ending == kEndingT)
    SetFirstFlags({57, 62});
  ReferenceFrameTail(iVariants);
}

// Follows the pattern of feature type 22 with the flags 35, 39, 43 for the orientation and 47, 56
// for the location, but has no closing pair. An unlisted code therefore leaves only the work of
// the second pass and the tail.
void QORETPSAdvTolerancingEngine::HandleFeatureType35(QORIZEKTTRS* iTTRS, int iAssociationCase,
                                                      QORListValQORBaseUnknown_var& iLocation,
                                                      QORListValQORBaseUnknown_var& iOrientation,
                                                      QORRawCollint& iVariants) {
  if (!HandlerRecordsPresent()) return;
  const bool reRun = RunSecondListPass(
      iTTRS, iAssociationCase, iLocation, iOrientation,
      [&](int iCase, QORListValQORBaseUnknown_var& iL, QORListValQORBaseUnknown_var& iO, QORRawCollint& iV) {
        HandleFeatureType35(iTTRS, iCase, iL, iO, iV);
      });
  auto notReRun = [&](int iFlag) {
    if (!reRun) SetFirstFlags(iFlag);
  };
  // ISO: the refined flag with B47 when the datums sit in the plane, else
  // A47; ASME: A47, and the refined flag against a 2009 frame without
  // material modifier.
  auto located = [&](bool iInPlane) {
    if (Iso()) {
      if (iInPlane) {
        SetFirstFlags(56);
        SetSecondFlags(47);
      } else {
        SetFirstFlags(47);
      }
    } else {
      SetFirstFlags(47);
      if (iInPlane && PassesMaterialModifierTest2018()) SetFirstFlags(56);
    }
  };
  const int code = iAssociationCase;
  switch (code) {
    case 120:
      SetFirstFlags(47);
      break;
    case 121:
      if (Iso()) {
        SetFirstFlags(56);
        SetSecondFlags(47);
      } else {
        SetFirstFlags(47);
      }
      break;
    case 220:
    case 230:
    case 260:
      notReRun(35);
      break;
    case 221:
    case 231:
      // The code itself already says that the datums sit in the plane, so no element lists are
      // needed.
      located(true);
      notReRun(43);
      break;
    case 222:
    case 232:
      SetFirstFlags(47);
      notReRun(43);
      break;
    case 223:
    case 233:
    case 263:
      notReRun(39);
      break;
    case 250:
      // When the test fails the datum is treated as giving no direction in common with the plane,
      // and the lists are not even built.
      if (!PlaneAndAxisTestReversed(iTTRS, iLocation)) {
        SetFirstFlags(47);
        notReRun(35);
      } else {
        notReRun(43);
        // The lists flag guards both reads of drfElements_ through short-circuiting. If the build
        // fails, located(false) still sets 47.
        const bool lists = BuildLists(iLocation);
        located(lists && (IsDRFPointInTTRSPlane(iTTRS, drfElements_->points) ||
                          IsDRFLineInTTRSPlane(iTTRS, drfElements_->lines)));
      }
      break;
    case 253:
      SetFirstFlags(47);
      notReRun(39);
      break;
    case 262:
    case 270: {
      // Leaves the case without a location or orientation flag, unlike code 250, where a failed
      // build still ends in 47.
      if (!BuildLists(iLocation)) break;
      const DRFElementLists& l = *drfElements_;
      bool inPlane = IsDRFPlaneOnTTRSPlane(iTTRS, l.planes) || AreTwoDRFLinesInTTRSPlane(iTTRS, l.lines);
      // In the ISO reading the points count too.
      if (code == 270 && Iso() && !inPlane)
        inPlane = AreThreeDRFPointsInTTRSPlane(iTTRS, l.points) ||
                  AreDRFPointAndLineInTTRSPlane(iTTRS, l.points, l.lines);
      // Runs on a re-run too; only the orientation flags below are held back then. For example,
      // code 262 in the ISO reading with a datum plane on the set's plane gives 56 and 47, and 43
      // and 35 follow only when reRun is false.
      located(inPlane);
      if (!reRun) {
        if (IsDRFParallelToTTRSPlane(iTTRS, l.lines, l.planes)) {
          SetFirstFlags(43);
          SetSecondFlags(35);
        } else if (code == 270 && IsDRFPerpendicularToTTRSPlane(iTTRS, l.lines, l.planes)) {
          SetFirstFlags(39);
          SetSecondFlags(35);
        } else {
          SetFirstFlags(35);
        }
      }
      break;
    }
    default:
      break;
  }
  ReferenceFrameTail(iVariants);
}

void QORETPSAdvTolerancingEngine::HandleFeatureType36(QORIZEKTTRS* iTTRS, int iAssociationCase,
                                                      QORListValQORBaseUnknown_var& iLocation,
                                                      QORListValQORBaseUnknown_var& iOrientation,
                                                      QORRawCollint& iVariants) {
  HandlePrismaticPlane(36, iTTRS, iAssociationCase, iLocation, iOrientation, iVariants);
}

// Shares its whole body with feature type 36; the type number matters only for the closing flags
// 63 and 58.
void QORETPSAdvTolerancingEngine::HandleFeatureType37(QORIZEKTTRS* iTTRS, int iAssociationCase,
                                                      QORListValQORBaseUnknown_var& iLocation,
                                                      QORListValQORBaseUnknown_var& iOrientation,
                                                      QORRawCollint& iVariants) {
  HandlePrismaticPlane(37, iTTRS, iAssociationCase, iLocation, iOrientation, iVariants);
}

// Common handler of feature types 36 and 37. The case code selects which geometric tests are worth
// asking, located() and orientation() turn the answers into flags, and the type adds its closing
// pair. The nested call of the second pass hands on the feature type, so that pass closes by the
// same rule.
void QORETPSAdvTolerancingEngine::HandlePrismaticPlane(int iFeatureType, QORIZEKTTRS* iTTRS, int iAssociationCase,
                                                       QORListValQORBaseUnknown_var& iLocation,
                                                       QORListValQORBaseUnknown_var& iOrientation,
                                                       QORRawCollint& iVariants) {
  if (!HandlerRecordsPresent()) return;
  const bool reRun = RunSecondListPass(
      iTTRS, iAssociationCase, iLocation, iOrientation,
      [&](int iCase, QORListValQORBaseUnknown_var& iL, QORListValQORBaseUnknown_var& iO, QORRawCollint& iV) {
        HandlePrismaticPlane(iFeatureType, iTTRS, iCase, iL, iO, iV);
      });
  auto notReRun = [&](int iFlag) {
    if (!reRun) SetFirstFlags(iFlag);
  };
  auto located = [&](bool iInPlane) {
    if (Iso()) {
      if (iInPlane) {
        SetFirstFlags(56);
        SetSecondFlags(47);
      } else {
        SetFirstFlags(47);
      }
    } else {
      SetFirstFlags(47);
      if (iInPlane && PassesMaterialModifierTest2018()) SetFirstFlags(56);
    }
  };
  // The orientation of the datums against the plane, when not re-run:
  // perpendicular (A39), parallel (A43), or neither (A35).
  auto orientation = [&](bool iPerpendicular, bool iParallel) {
    if (reRun) return;
    const DRFElementLists& l = *drfElements_;
    if (iPerpendicular && IsDRFPerpendicularToTTRSPlane(iTTRS, l.lines, l.planes)) {
      SetFirstFlags(39);
      SetSecondFlags(35);
    } else if (iParallel && IsDRFParallelToTTRSPlane(iTTRS, l.lines, l.planes)) {
      SetFirstFlags(43);
      SetSecondFlags(35);
    } else {
      SetFirstFlags(35);
    }
  };
  const int code = iAssociationCase;
  bool closing = true;
  switch (code) {
    case 160: {
      // One datum of this kind can only place a point in the plane. In the ASME reading the result
      // is 47 whatever the lists hold.
      const bool lists = BuildLists(iLocation);
      if (Iso() && lists && IsDRFPointInTTRSPlane(iTTRS, drfElements_->points)) {
        SetFirstFlags(56);
        SetSecondFlags(47);
      } else {
        SetFirstFlags(47);
      }
      break;
    }
    case 260:
      notReRun(35);
      break;
    case 263:
      notReRun(39);
      break;
    case 362:
    case 562: {
      // A failed build counts here as no line in the plane: 47 and 43 are set and the closing pair
      // still follows. The group of codes below instead gives up on such a failure.
      const bool lists = BuildLists(iLocation);
      located(lists && IsDRFLineInTTRSPlane(iTTRS, drfElements_->lines));
      notReRun(43);
      break;
    }
    case 262:
    case 360:
    case 660:
    case 560:
    case 662:
    case 670: {
      if (!BuildLists(iLocation)) {
        // Clearing closing keeps 63 and 58 off a case that could not be judged.
        closing = false;
        break;
      }
      const DRFElementLists& l = *drfElements_;
      // These two codes say nothing about location, so only the orientation is flagged; 560 adds a
      // plain 47 to the same test.
      if (code == 360 || code == 660) {
        orientation(true, false);
      } else if (code == 560) {
        SetFirstFlags(47);
        orientation(true, false);
      } else if (code == 262) {
        located(IsDRFPlaneOnTTRSPlane(iTTRS, l.planes));
        orientation(false, true);
      } else {
        const bool onPlane = IsDRFPlaneOnTTRSPlane(iTTRS, l.planes);
        const bool twoLines = AreTwoDRFLinesInTTRSPlane(iTTRS, l.lines);
        bool inPlane = onPlane || twoLines;
        // The point tests are a last resort, for the ISO reading of 670 alone. With three datum
        // points in the plane and no plane or line pair there, 670 gives 56 and 47 in that
        // reading, while 662 stays at 47.
        if (code == 670 && Iso() && !inPlane)
          inPlane = AreDRFPointAndLineInTTRSPlane(iTTRS, l.points, l.lines) ||
                    AreThreeDRFPointsInTTRSPlane(iTTRS, l.points);
        located(inPlane);
        if (code == 662)
          orientation(false, true);
        else
          orientation(true, true);
      }
      break;
    }
    default:
      closing = false;
      break;
  }
  // Not held back on a re-run: a known code of feature type 37 closes with 63 and 58 whether or
  // not the second pass took over the orientation.
  if (closing && iFeatureType == 37) SetFirstFlags({63, 58});
  ReferenceFrameTail(iVariants);
}
