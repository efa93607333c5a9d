// The advisor engine's handlers of the axis feature types against a
// reference frame: types 23, 24 and 25 (cylindrical features) and 49 and 50
// (patterns). Each switches on the association code of the surface set
// against the location datums; within a code the rule depends on the
// reading, the material-modifier test and how the axis sits against the
// datums' geometry.
#include "DRFElementLists.h"
#include "QORETPSAdvTolerancingEngine.h"

namespace {
constexpr int kBit4000 = 0x4000;
constexpr int kBit4 = 0x4;

// Variant numbers handed to the nested pass over the orientation datums. The nested call gets this
// list of its own, so its ReferenceFrameTail works with these five values and the outer call's
// tail with the caller's list.
QORRawCollint SecondListPassVariants() {
  QORRawCollint variants;
  for (int variant : {8, 7, 3, 2, 1}) variants.Append(variant);
  return variants;
}
}  // namespace

void QORETPSAdvTolerancingEngine::HandleFeatureType23(QORIZEKTTRS* iTTRS, int iBits, int iAssociationCase,
                                                      QORListValQORBaseUnknown_var& iLocation,
                                                      QORListValQORBaseUnknown_var& iOrientation,
                                                      QORRawCollint& iVariants) {
  HandleCylindricalFeatureType(23, iTTRS, iBits, iAssociationCase, iLocation, iOrientation, iVariants);
}

void QORETPSAdvTolerancingEngine::HandleFeatureType24(QORIZEKTTRS* iTTRS, int iBits, int iAssociationCase,
                                                      QORListValQORBaseUnknown_var& iLocation,
                                                      QORListValQORBaseUnknown_var& iOrientation,
                                                      QORRawCollint& iVariants) {
  HandleCylindricalFeatureType(24, iTTRS, iBits, iAssociationCase, iLocation, iOrientation, iVariants);
}

void QORETPSAdvTolerancingEngine::HandleFeatureType25(QORIZEKTTRS* iTTRS, int iAssociationCase,
                                                      QORListValQORBaseUnknown_var& iLocation,
                                                      QORListValQORBaseUnknown_var& iOrientation,
                                                      QORRawCollint& iVariants) {
  // Type 25 has no bits of its own. Passing 0x4000 selects the unshifted flag numbers, so the
  // shared rule reaches the flags 45, 52 and 54 as written.
  HandleCylindricalFeatureType(25, iTTRS, kBit4000, iAssociationCase, iLocation, iOrientation, iVariants);
}

// Shared rule of types 23, 24 and 25. It may first call itself on the orientation datums, then
// sets flags from the association code in the same first and second records, and ends in
// ReferenceFrameTail. The nested call must come first: both passes build into drfElements_, and
// the outer pass builds its own lists before it reads them.
void QORETPSAdvTolerancingEngine::HandleCylindricalFeatureType(int iFeatureType, QORIZEKTTRS* iTTRS, int iBits,
                                                               int iAssociationCase,
                                                               QORListValQORBaseUnknown_var& iLocation,
                                                               QORListValQORBaseUnknown_var& iOrientation,
                                                               QORRawCollint& iVariants) {
  if (!HandlerRecordsPresent()) return;

  // Once more against the orientation datums, when they give another code
  // or are not the same datums.
  bool reRun = false;
  int passCase = 0;
  if (NeedsSecondListPass(iTTRS, iAssociationCase, iLocation, iOrientation, &passCase)) {
    QORListValQORBaseUnknown_var passLocation = iOrientation, passOrientation;
    QORRawCollint passVariants = SecondListPassVariants();
    // The orientation datums take the place of the location datums, and the nested call gets an
    // empty orientation list. The recursion goes on for as long as NeedsSecondListPass answers
    // true, so that test has to answer false at some depth.
    HandleCylindricalFeatureType(iFeatureType, iTTRS, iBits, passCase, passLocation, passOrientation, passVariants);
    // From here on the flags 33, 37 and 41 are left to the nested pass, which judged them against
    // the orientation datums. Setting them again from the location code could add a second,
    // conflicting one.
    reRun = true;
  }

  // Bit 0x4000 gives the flag numbers of the rules, bit 4 alone each number
  // plus one; neither bit, no flag.
  const int offset = FlagOffsetOfBits(iBits);
  if (offset < 0) {
    ReferenceFrameTail(iVariants);
    return;
  }
  // The flag numbers in the cases below are those for bit 0x4000. With bit 4 alone, setA({52})
  // sets flag 53 in the first record and setB({45}) sets flag 46 in the second.
  auto setA = [&](std::initializer_list<int> iFlags) {
    for (int flag : iFlags) SetFirstFlags(flag + offset);
  };
  auto setB = [&](std::initializer_list<int> iFlags) {
    for (int flag : iFlags) SetSecondFlags(flag + offset);
  };
  const bool type23 = iFeatureType == 23, type24 = iFeatureType == 24, type25 = iFeatureType == 25;
  // Whether A62 and A57 end the rule (type 25 never sets them).
  bool closing = !type25;
  auto build = [&] {
    BuildDRFElementLists(iLocation);
    return drfElements_ != nullptr;
  };

  // How the axis sits on the datums' lines, planes (and points), in the ISO
  // reading; in the ASME reading only against a 2009 frame without material
  // modifier, and A45 always.
  auto isoAxisRule = [&](bool iWithPoints) {
    // The line test comes first and wins: an axis that lies on a datum line and also on two datum
    // planes gets 52, not 54. When either test holds, 45 moves to the second record; otherwise it
    // stays in the first.
    if (IsAxisOnDRFLine(iTTRS, drfElements_->lines)) {
      setA({52});
      setB({45});
    } else if (IsAxisOnTwoDRFPlanes(iTTRS, drfElements_->planes) ||
               (iWithPoints && IsAxisThroughTwoDRFPoints(iTTRS, drfElements_->points))) {
      setA({54});
      setB({45});
    } else {
      setA({45});
    }
  };
  // Unlike the ISO rule this one adds: 45 goes to the first record in each case, with 52 or 54
  // beside it, and the second record is not touched.
  auto asmeAxisRule = [&] {
    if (PassesMaterialModifierTest2018()) {
      if (IsAxisOnDRFLine(iTTRS, drfElements_->lines))
        setA({52});
      else if (IsAxisOnTwoDRFPlanes(iTTRS, drfElements_->planes))
        setA({54});
    }
    setA({45});
  };

  switch (iAssociationCase) {
    case 130:
      setA({45});
      break;
    case 131:
      if (Iso()) {
        setA({54});
        setB({45});
      } else {
        setA({45});
      }
      break;
    case 230:
      if (!reRun) setA({33});
      break;
    case 231:
      // Type 25 spreads 45 differently from the other two types: in ISO it sets 54 and leaves the
      // second record alone, otherwise it puts 45 in both records.
      if (type25) {
        if (Iso()) {
          setA({54});
        } else {
          setA({45});
          setB({45});
        }
      } else if (Iso()) {
        setA({54});
        setB({45});
      } else {
        setA({45});
        if (PassesMaterialModifierTest2018()) setA({54});
      }
      if (!reRun) setA({41});
      break;
    case 232:
    case 332:
    case 352:
      setA({45});
      if (!reRun) setA({41});
      break;
    case 233:
      if (!reRun) setA({37});
      break;
    case 330:
    case 334:
    case 350:
      setA({45});
      if (!reRun) setA({33});
      break;
    case 331:
    case 351: {
      if (type25) {
        if (Iso()) {
          setA({52});
        } else {
          setA({45});
          setB({45});
        }
        if (!reRun) setA({41});
      } else if (type23) {
        if (Iso()) {
          setA({52});
          setB({45});
        } else {
          setA({45});
          if (PassesMaterialModifierTest2018()) setA({52});
        }
        if (!reRun) setA({41});
      } else {
        // The result is kept because type 24 uses it twice: with the 2009 frame it admits 52 in
        // the ASME reading, and in either reading it admits 70 and 68. Those two shift with the
        // bits as well, to 71 and 69 for bit 4 alone.
        const bool withoutModifier = PassesMaterialModifierTest();
        if (Iso()) {
          setA({52});
          setB({45});
        } else {
          setA({45});
          if (withoutModifier && asme2018_ && *asme2018_ == 0) setA({52});
        }
        if (!reRun) setA({41});
        if (withoutModifier) setA({70, 68});
      }
      break;
    }
    case 333:
    case 335:
      setA({45});
      if (!reRun) setA({37});
      break;
    case 360: {
      setA({45});
      // Missing lists do not end this case. 45 is already set, and without lists the direction
      // falls back to 33, as it does for an axis that is not perpendicular.
      const bool lists = build();
      if (!reRun) {
        if (lists && IsAxisPerpendicularToDRF(iTTRS, drfElements_->lines, drfElements_->planes)) {
          setA({37});
          setB({33});
        } else {
          setA({33});
        }
      }
      break;
    }
    case 362:
      if (type25 && Asme()) {
        setA({45});
        if (!reRun) setA({41});
        break;
      }
      // Without lists the position of the axis can't be judged, so the rule stops here and skips
      // 41, 62 and 57. Flags that a nested pass has set stay in the records.
      if (!build()) {
        ReferenceFrameTail(iVariants);
        return;
      }
      if (Iso())
        isoAxisRule(false);
      else
        asmeAxisRule();
      if (!reRun) setA({41});
      break;
    case 370:
      if (!build()) {
        ReferenceFrameTail(iVariants);
        return;
      }
      if (Iso())
        isoAxisRule(true);
      else if (type25)
        setA({45});
      else
        asmeAxisRule();
      if (!reRun) {
        // Perpendicular is tested before parallel. With bit 0x4000 a perpendicular axis gives 37
        // in the first record and 33 in the second, a parallel one 41 and 33, and an axis that is
        // neither gives 33 in the first record alone.
        if (IsAxisPerpendicularToDRF(iTTRS, drfElements_->lines, drfElements_->planes)) {
          setA({37});
          setB({33});
        } else if (IsAxisParallelToDRF(iTTRS, drfElements_->lines, drfElements_->planes)) {
          setA({41});
          setB({33});
        } else {
          setA({33});
        }
      }
      // Under code 370 type 23 ends without 62 and 57, while type 24 still gets them.
      if (type23) closing = false;
      break;
    default:
      closing = false;
      break;
  }
  if (closing && (type23 || type24)) setA({62, 57});
  ReferenceFrameTail(iVariants);
}

// Rule of types 49 and 50. The flag numbers are fixed, with no offset from bits, and the
// orientation list is not used, so there is no nested pass. Classes 1, 3 and 5 have rules; another
// class goes straight to the tail.
void QORETPSAdvTolerancingEngine::HandleFeatureTypes49And50(QORIZEKTTRS* iTTRS, int iClass, int iAssociationCase,
                                                            QORListValQORBaseUnknown_var& iLocation,
                                                            QORListValQORBaseUnknown_var&, QORRawCollint& iVariants) {
  if (!HandlerRecordsPresent()) return;
  auto among = [&](std::initializer_list<int> iCodes) {
    for (int code : iCodes)
      if (code == iAssociationCase) return true;
    return false;
  };
  // Records whether a rule matched, since 168 and 166 are added just for a match. Codes 362 and
  // 370 outside the ASME reading leave it false when the lists can't be built, and then no flag is
  // set.
  bool set = false;
  if (iClass == 1) {
    if (among({130, 230, 232, 233, 330, 332, 333, 334, 335, 350, 352, 360})) {
      SetFirstFlags(138);
      set = true;
    } else if (among({131, 231, 331, 351})) {
      if (Iso()) {
        // Codes 131 and 231 give 172, codes 331 and 351 give 165. These are the same two flags
        // that the geometry tests for 362 and 370 choose between: 165 for a datum line, 172 for
        // two planes or two points.
        SetFirstFlags(among({131, 231}) ? 172 : 165);
        SetSecondFlags(138);
      } else {
        SetFirstFlags(138);
      }
      set = true;
    } else if (among({362, 370})) {
      if (Asme()) {
        SetFirstFlags(138);
        set = true;
      } else {
        BuildDRFElementLists(iLocation);
        if (drfElements_) {
          if (IsAxisOnDRFLine(iTTRS, drfElements_->lines)) {
            SetFirstFlags(165);
            SetSecondFlags(138);
          } else if (IsAxisOnTwoDRFPlanes(iTTRS, drfElements_->planes) ||
                     (iAssociationCase == 370 && IsAxisThroughTwoDRFPoints(iTTRS, drfElements_->points))) {
            SetFirstFlags(172);
            SetSecondFlags(138);
          } else {
            SetFirstFlags(138);
          }
          set = true;
        }
      }
    }
  } else if (iClass == 3) {
    set = among({160, 260, 262, 263, 360, 362, 560, 562, 660, 662, 670});
    if (set) SetFirstFlags(138);
  } else if (iClass == 5) {
    set = among({170, 270, 370, 570, 670, 770});
    if (set) SetFirstFlags(138);
  }
  if (set) SetFirstFlags({168, 166});
  ReferenceFrameTail(iVariants);
}
