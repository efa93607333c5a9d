// The advisor engine's handlers against a reference frame of the revolute
// feature types 26, 27, 28 and 85: by the association code of the set
// against the location datums, how the axis sits in the frame, the
// material-modifier test and the set's versioning level.
#include "DRFElementLists.h"
#include "IsOneOf.h"
#include "QORETPSAdvTolerancingEngine.h"

// Types 27 and 85 are both passed on as 27. The shared method only asks whether the type is 28, so
// nothing further down can tell these two apart, and a rule for 85 alone would need its own number
// here.
void QORETPSAdvTolerancingEngine::HandleFeatureTypes27And85(QORIZEKTTRS* iTTRS, int iBits, int iAssociationCase,
                                                            QORListValQORBaseUnknown_var& iLocation,
                                                            QORListValQORBaseUnknown_var& iOrientation,
                                                            QORRawCollint& iVariants) {
  HandleRevoluteAxis(27, iTTRS, iBits, iAssociationCase, iLocation, iOrientation, iVariants);
}

void QORETPSAdvTolerancingEngine::HandleFeatureType28(QORIZEKTTRS* iTTRS, int iBits, int iAssociationCase,
                                                      QORListValQORBaseUnknown_var& iLocation,
                                                      QORListValQORBaseUnknown_var& iOrientation,
                                                      QORRawCollint& iVariants) {
  HandleRevoluteAxis(28, iTTRS, iBits, iAssociationCase, iLocation, iOrientation, iVariants);
}

// Turns the association code into flags in four steps: the second list pass, the offset from the
// bits, the switch over the code, and the closing flags. The pass is handed a callback that
// re-enters this method with another case and other lists but the same type and bits. Once the
// records are present, each way out goes through ReferenceFrameTail, so a new early return has to
// call it too.
void QORETPSAdvTolerancingEngine::HandleRevoluteAxis(int iFeatureType, QORIZEKTTRS* iTTRS, int iBits,
                                                     int iAssociationCase, QORListValQORBaseUnknown_var& iLocation,
                                                     QORListValQORBaseUnknown_var& iOrientation,
                                                     QORRawCollint& iVariants) {
  if (!HandlerRecordsPresent()) return;
  const bool type28 = iFeatureType == 28;
  bool reRun = RunSecondListPass(
      iTTRS, iAssociationCase, iLocation, iOrientation,
      [&](int iCase, QORListValQORBaseUnknown_var& iL, QORListValQORBaseUnknown_var& iO, QORRawCollint& iV) {
        HandleRevoluteAxis(iFeatureType, iTTRS, iBits, iCase, iL, iO, iV);
      });
  // The set of feature type 28 keeps its own flags after the pass.
  if (type28) reRun = false;

  // The flag numbers below are base numbers and the offset picks the variant: an offset of 1 would
  // turn setA(45) into flag 46. A negative offset means the bits select no variant, so only the
  // tail runs.
  const int offset = FlagOffsetOfBits(iBits);
  if (offset < 0) {
    ReferenceFrameTail(iVariants);
    return;
  }
  auto setA = [&](int iFlag) { SetFirstFlags(iFlag + offset); };
  auto setB = [&](int iFlag) { SetSecondFlags(iFlag + offset); };
  auto notReRun = [&](int iFlag) {
    if (!reRun) setA(iFlag);
  };
  // A refined result moves 45 to the second set and gives its place in the first set to the more
  // specific flag. The plain branches put 45 itself in the first set.
  auto refined = [&](int iFlag) {
    setA(iFlag);
    setB(45);
  };
  const int code = iAssociationCase;
  bool closing = true;
  switch (code) {
    case 150:
      setA(45);
      break;
    case 151:
      if (Iso())
        refined(54);
      else
        setA(45);
      break;
    case 250:
      if (PlaneAndAxisTest(iTTRS, iLocation)) {
        // BuildLists has to stay to the left of the plane test, because drfElements_ is
        // dereferenced only once it has returned true. If the lists cannot be built, the axis
        // falls back to the plain 45.
        if (Iso() && BuildLists(iLocation) && IsRevoluteAxisInDRFPlane(iTTRS, drfElements_->planes))
          refined(54);
        else
          setA(45);
        notReRun(41);
      } else {
        notReRun(33);
      }
      break;
    case 253:
      notReRun(37);
      break;
    case 350:
    case 550:
    case 560:
      setA(45);
      // The result is not tested here because the pointer check below covers absent lists: the
      // axis then gets 33, the same as an axis that is not perpendicular.
      BuildLists(iLocation);
      if (!reRun) {
        if (drfElements_ && IsAxisPerpendicularToDRF(iTTRS, drfElements_->lines, drfElements_->planes)) {
          setA(37);
          setB(33);
        } else {
          setA(33);
        }
      }
      break;
    case 351:
    case 551: {
      notReRun(41);
      // Taken once ahead of the mode branch because it serves twice: for the additional 52 outside
      // Iso, and for 68 and 70 in either mode.
      const bool passed = PassesMaterialModifierTest();
      if (Iso()) {
        refined(52);
      } else {
        setA(45);
        if (passed && asme2018_ && *asme2018_ == 0) setA(52);
      }
      if (passed) {
        // The level is read on first need and then kept. A level that is still absent after
        // reading counts as 0, so 70 joins 68; any other level leaves 68 alone.
        if (!versioning_) ReadTTRSVersioning();
        if (!versioning_ || *versioning_ == 0) setA(70);
        setA(68);
      }
      break;
    }
    case 352:
    case 552:
      setA(45);
      notReRun(41);
      break;
    case 562:
    case 570: {
      // Without element lists no position can be judged, so the code gets neither its own flags
      // nor the closing ones. The tail still runs.
      if (!BuildLists(iLocation)) {
        closing = false;
        break;
      }
      const DRFElementLists& l = *drfElements_;
      if (Iso()) {
        // The first match wins, so an axis on a line gets 52 even if it also lies on two planes.
        // Passing through two points counts for code 570 only.
        if (IsAxisOnDRFLine(iTTRS, l.lines))
          refined(52);
        else if (IsAxisOnTwoDRFPlanes(iTTRS, l.planes) || (code == 570 && IsAxisThroughTwoDRFPoints(iTTRS, l.points)))
          refined(54);
        else
          setA(45);
      } else {
        // Outside Iso the position flag comes on top of 45 instead of replacing it, and only when
        // the modifier test passes.
        if (PassesMaterialModifierTest2018()) {
          if (IsAxisOnDRFLine(iTTRS, l.lines))
            setA(52);
          else if (IsAxisOnTwoDRFPlanes(iTTRS, l.planes))
            setA(54);
        }
        setA(45);
      }
      if (code == 562) {
        notReRun(41);
      } else if (!reRun) {
        // Code 570 also looks at the direction: perpendicular gives 37 and parallel gives 41, each
        // with 33 in the second set, while any other direction gives 33 in the first set. Code 562
        // takes 41 without a test.
        if (IsAxisPerpendicularToDRF(iTTRS, l.lines, l.planes)) {
          setA(37);
          setB(33);
        } else if (IsAxisParallelToDRF(iTTRS, l.lines, l.planes)) {
          setA(41);
          setB(33);
        } else {
          setA(33);
        }
      }
      break;
    }
    default:
      closing = false;
      break;
  }
  if (closing) {
    if (!type28) {
      setA(62);
      setA(57);
    } else if (offset == 0) {
      // These numbers are written out because the third one does not follow the offset: 62 and 57
      // become 63 and 58, but 61 becomes 66. Sending them through setA would add the offset a
      // second time.
      SetFirstFlags({62, 57});
      if (Iso()) SetFirstFlags(61);
    } else {
      SetFirstFlags({63, 58});
      if (Iso()) SetFirstFlags(66);
    }
  }
  ReferenceFrameTail(iVariants);
}

// A reduced form of the revolute handling: there is no second list pass, the orientation list is
// ignored, and none of the flags 33, 37 and 41 is set. Codes 562 and 570 differ only in the
// two-point test, and the closing flag is 57 alone.
void QORETPSAdvTolerancingEngine::HandleFeatureType26(QORIZEKTTRS* iTTRS, int iBits, int iAssociationCase,
                                                      QORListValQORBaseUnknown_var& iLocation,
                                                      QORListValQORBaseUnknown_var&, QORRawCollint& iVariants) {
  if (!HandlerRecordsPresent()) return;
  const int offset = FlagOffsetOfBits(iBits);
  if (offset < 0) {
    ReferenceFrameTail(iVariants);
    return;
  }
  auto setA = [&](int iFlag) { SetFirstFlags(iFlag + offset); };
  auto refined = [&](int iFlag) {
    setA(iFlag);
    SetSecondFlags(45 + offset);
  };
  const int code = iAssociationCase;
  bool closing = true;
  if (IsOneOf(code, {150, 350, 352, 550, 552, 560})) {
    setA(45);
  } else if (code == 151) {
    if (Iso())
      refined(54);
    else
      setA(45);
  } else if (code == 250) {
    // When the plane and axis test fails, code 250 adds nothing of its own but still counts as
    // handled, so it ends with the closing flag only.
    if (PlaneAndAxisTest(iTTRS, iLocation)) {
      if (Iso() && BuildLists(iLocation) && IsRevoluteAxisInDRFPlane(iTTRS, drfElements_->planes))
        refined(54);
      else
        setA(45);
    }
  } else if (code == 253) {
    // No flag of its own.
  } else if (code == 351 || code == 551) {
    if (Iso())
      refined(54);
    else
      setA(45);
    // The pointers are checked before the modifier test is made. Flag 52 needs Asme and a 2018
    // value of 0, whereas 68 follows from the passed test in either mode.
    if (context_ && standardMode_ && PassesMaterialModifierTest()) {
      if (Asme() && asme2018_ && *asme2018_ == 0) setA(52);
      setA(68);
    }
  } else if (code == 562 || code == 570) {
    if (!BuildLists(iLocation)) {
      closing = false;
    } else {
      const DRFElementLists& l = *drfElements_;
      if (Iso()) {
        // Line, two planes and, for 570, two points all lead to 54 here. The revolute handler
        // above gives 52 for the line.
        if (IsAxisOnDRFLine(iTTRS, l.lines) || IsAxisOnTwoDRFPlanes(iTTRS, l.planes) ||
            (code == 570 && IsAxisThroughTwoDRFPoints(iTTRS, l.points)))
          refined(54);
        else
          setA(45);
      } else {
        if (PassesMaterialModifierTest2018()) {
          if (IsAxisOnDRFLine(iTTRS, l.lines))
            setA(52);
          else if (IsAxisOnTwoDRFPlanes(iTTRS, l.planes))
            setA(54);
        }
        setA(45);
      }
    }
  } else {
    closing = false;
  }
  if (closing) setA(57);
  ReferenceFrameTail(iVariants);
}
