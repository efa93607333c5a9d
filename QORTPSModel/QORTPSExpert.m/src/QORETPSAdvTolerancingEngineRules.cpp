// The rules of the advisor engine without a reference frame: for each
// feature type, the admissible kinds by the surface set's characteristic
// bits, subtype code and class, by the standard mode, and by size tests over
// the members.
#include <cmath>

#include "QORETPSAdvTolerancingEngine.h"
#include "QORITTRS.h"
#include "QORITTRSRespecQuantDataManager.h"
#include "QORIZEKTTRS.h"
#include "QORMathConstants.h"
#include "QORTTRSGeometryServices.h"
#include "QORTTRSUtility.h"

namespace {
// These two bits choose between paired flag lists. Wherever both are considered, 0x4000 is tested
// first, so bits of 0x4004 are treated as 0x4000.
constexpr int kBit4000 = 0x4000;
constexpr int kBit4 = 0x4;
// The part of a turn (or of the coverage) from which a feature counts as covering.
constexpr double kCoverage = 0.51;
}  // namespace

// A failed query and a set that is no chamfer end alike, with 113 left as it was. Kind and sizes
// are not requested here; CheckSameChamferSize is the one that needs them.
void QORETPSAdvTolerancingEngine::ChamferTest(QORBaseUnknown* iTTRS) {
  bool isChamfer = false;
  if (SUCCEEDED(QORTTRSUtility::GetChamferDimUsingSelectionTTRS(iTTRS, isChamfer, nullptr, nullptr)) && isChamfer)
    SetFirstFlags(113);
}

// Picks one of two fixed lists per feature type; bits with neither value set leave all flags
// alone. Most numbers in the low list are the high ones plus 1, such as 16 and 17, but the lists
// are not exact mirrors: type 23 has 89 and 79 on the high side and 73 on the low side. Change
// each list by itself rather than deriving one from the other.
void QORETPSAdvTolerancingEngine::ApplyBitRule(int iFeatureType, QORIZEKTTRS* iTTRS, int iBits) {
  const bool high = (iBits & kBit4000) != 0;
  const bool low = !high && (iBits & kBit4) != 0;
  if (!high && !low) return;
  switch (iFeatureType) {
    case 20:
      if (!second_) return;
      if (high) {
        SetFirstFlags({0, 25, 16, 72, 99, 101, 106});
        SetSecondFlags({20, 75});
      } else {
        SetFirstFlags({1, 26, 17, 73, 100, 102, 107});
        SetSecondFlags({21, 76});
      }
      return;
    case 22:
      // Type 22 has a high list only, so a set with just the 0x4 bit leaves here without flags.
      if (!second_ || !standardMode_ || !high) return;
      SetFirstFlags({0, 12, 6});
      ChamferTest(iTTRS);
      SetSecondFlags({25, 20});
      SetFirstFlags({99, 101, 106});
      return;
    case 23:
      if (high)
        SetFirstFlags({0, 25, 20, 10, 89, 79, 99, 101, 106});
      else
        SetFirstFlags({1, 26, 21, 11, 73, 100, 102, 107});
      return;
    case 24:
      if (!second_) return;
      if (high) {
        SetFirstFlags({0, 18, 16, 10, 6, 72, 99, 101, 106});
        SetSecondFlags({25, 20, 75});
      } else {
        SetFirstFlags({1, 19, 17, 11, 7, 73, 100, 102, 107});
        SetSecondFlags({26, 21, 76});
      }
      return;
    case 26:
      if (!second_) return;
      if (high) {
        SetFirstFlags({0, 16, 72, 101, 106});
        SetSecondFlags({20, 75});
      } else {
        SetFirstFlags({1, 17, 73, 102, 107});
        SetSecondFlags({21, 76});
      }
      return;
    case 27:
      if (!iTTRS || !second_) return;
      if (high) {
        SetFirstFlags({0, 25, 16, 10, 6});
        SetSecondFlags(20);
        // The chamfer test belongs to the high side for type 27 but to the low side for type 85.
        ChamferTest(iTTRS);
        SetFirstFlags({84, 99, 101, 106});
      } else {
        SetFirstFlags({1, 26, 17, 11, 7});
        SetSecondFlags(21);
        SetFirstFlags({85, 100, 102, 107});
      }
      return;
    case 85:
      if (high) {
        SetFirstFlags({0, 25, 16, 10, 20, 99, 101, 106});
      } else {
        SetFirstFlags({1, 26, 17, 11, 21});
        ChamferTest(iTTRS);
        SetFirstFlags({100, 102, 107});
      }
      return;
    default:
      return;
  }
}

// Two coverage results, x and y, decide how the paired flags are split between the first and
// second sets. The coverage ratio settles both at once; only if it is missing or too small are the
// angles read, the minor ones for x and the high ones for y. Without measures both stay false,
// which is the same outcome as not covering.
void QORETPSAdvTolerancingEngine::ApplyFeatureType28(QORIZEKTTRS* iTTRS, int iBits) {
  if (!iTTRS || !standardMode_ || !second_) return;
  bool x = false, y = false;
  QORITTRSRespecQuantDataManager_var measures = QORITTRSRespecQuantDataManager_var::FromQuery(iTTRS);
  if (measures) {
    // The start value marks a number as not read: if the call succeeds but leaves either one
    // untouched, the ratio is not used. With p = 6 and q = 10 the ratio 0.6 reaches 0.51, so x and
    // y both become true and no angle is queried.
    double p = QORdoubleMax, q = QORdoubleMax;
    // The ratio as doubles divide: p > 0 over q = 0 is infinite and covers,
    // 0 over 0 is not a number and does not.
    if (SUCCEEDED(measures->GetCoverageValues(&p, &q)) && p != QORdoubleMax && q != QORdoubleMax &&
        p / q >= kCoverage) {
      x = y = true;
    } else {
      double minor[4] = {QORdoubleMax, QORdoubleMax, QORdoubleMax, QORdoubleMax};
      if (SUCCEEDED(measures->GetMinorAngles(&minor[0], &minor[1], &minor[2], &minor[3]))) {
        // One covering angle is enough, but a single unread one cancels the result, so the loop
        // has to see all four. The limit is 0.51 of 360, or 183.6 degrees: 180 gives 0.5 and does
        // not cover, 200 gives about 0.56 and does.
        bool read = true, covers = false;
        for (double angle : minor) {
          if (angle == QORdoubleMax)
            read = false;
          else if (angle / 360.0 >= kCoverage)
            covers = true;
        }
        x = read && covers;
      }
      double high[2] = {QORdoubleMax, QORdoubleMax};
      // Read independently of the minor angles, so y can become true even if that call failed or x
      // stayed false.
      if (SUCCEEDED(measures->GetHighAngles(&high[0], &high[1]))) {
        bool read = true, covers = false;
        for (double angle : high) {
          if (angle == QORdoubleMax)
            read = false;
          else if (angle / 360.0 >= kCoverage)
            covers = true;
        }
        y = read && covers;
      }
    }
  }
  if (iBits & kBit4000) {
    SetFirstFlags(0);
    // The Iso extra is 24 here and 29 in the 0x4 branch, so it breaks the plus 1 pattern that the
    // other flags of the two branches follow.
    if (Iso()) SetFirstFlags(24);
    SetFirstFlags({16, 25});
    // Both flags of a pair are always set, one in each set, and x only swaps them: covering puts
    // 91 in the first set and 93 in the second, not covering the reverse. The pair 95 and 97
    // follows y in the same way.
    if (x) {
      SetFirstFlags(91);
      SetSecondFlags(93);
    } else {
      SetSecondFlags(91);
      SetFirstFlags(93);
    }
    if (y) {
      SetFirstFlags(95);
      SetSecondFlags(97);
    } else {
      SetSecondFlags(95);
      SetFirstFlags(97);
    }
    SetFirstFlags({99, 101, 106});
    SetSecondFlags(20);
  } else if (iBits & kBit4) {
    SetFirstFlags(1);
    if (Iso()) SetFirstFlags(29);
    SetFirstFlags({17, 26});
    if (x) {
      SetFirstFlags(92);
      SetSecondFlags(94);
    } else {
      SetSecondFlags(92);
      SetFirstFlags(94);
    }
    if (y) {
      SetFirstFlags(96);
      SetSecondFlags(98);
    } else {
      SetSecondFlags(96);
      SetFirstFlags(98);
    }
    SetFirstFlags({100, 102, 107});
    SetSecondFlags(21);
  }
}

// The subtype refines a common list. Subtype 3 is the exception that goes without 0, 99 and 25,
// and the bits matter only for the chamfer question of subtype 5.
void QORETPSAdvTolerancingEngine::ApplyFeatureType32(QORIZEKTTRS* iTTRS, int iBits, int iSubtype) {
  if (!iTTRS || !second_) return;
  if (iSubtype != 3) SetFirstFlags({0, 99, 25});
  SetFirstFlags(20);
  switch (iSubtype) {
    case 3:
      SetFirstFlags({75, 101, 106});
      SetSecondFlags(72);
      return;
    case 4:
      SetFirstFlags({93, 97, 101, 106});
      SetSecondFlags({91, 95});
      return;
    case 5: {
      bool isChamfer = false;
      // The bit is tested first, so the chamfer query is made for 0x4000 sets only. A failed query
      // simply leaves out 113, and the rest of the list is still set.
      if ((iBits & kBit4000) &&
          SUCCEEDED(QORTTRSUtility::GetChamferDimUsingSelectionTTRS(iTTRS, isChamfer, nullptr, nullptr)) && isChamfer)
        SetFirstFlags(113);
      SetFirstFlags({101, 106});
      SetSecondFlags(84);
      return;
    }
    default:
      SetFirstFlags({101, 106});
      return;
  }
}

// Coplanar component faces count twice: they mark the third set in any mode, and they add 154 and
// 152 to the first set under Iso. The test is therefore made once, before the mode is looked at.
void QORETPSAdvTolerancingEngine::ApplyFeatureType48() {
  if (!second_ || !standardMode_) return;
  SetFirstFlags(129);
  const bool coplanar = HaveCoplanarComponentFaces();
  if (coplanar) {
    // The third set is created on first need. The nothrow form returns null when memory runs out,
    // so the pointer is checked again, and a failure costs only this one mark.
    if (!third_) third_ = new (std::nothrow) QORTPSExpertTolerances();
    if (third_) third_->Set(1);
  }
  if (Iso()) {
    SetFirstFlags(130);
    if (coplanar) SetFirstFlags({154, 152});
    // Flags 157 and 159 go to the second set under Iso and to the first under Asme. In any other
    // mode they are not set at all.
    SetSecondFlags({157, 159});
  } else if (Asme()) {
    SetFirstFlags({157, 159});
  }
  SetFirstFlags({128, 124, 126});
}

// Dispatches on the feature type, with short rules written in place and longer ones delegated. A
// case that needs the second set or the standard mode checks for it before its first flag, so a
// missing one leaves no half-filled result; a new case should keep that order. Types without a
// case set nothing.
void QORETPSAdvTolerancingEngine::ApplyRuleWithoutContext(int iFeatureType, QORIZEKTTRS* iTTRS, int iFirstCode,
                                                          int iClass, int iBits, int iSubtype, int iOwnCase,
                                                          QORListValQORBaseUnknown_var& iMembers) {
  // Used by types 49, 50 and 51, where it adds 153 after 129.
  const bool classOneIso = iClass == 1 && Iso();
  switch (iFeatureType) {
    case 20:
    case 22:
    case 23:
    case 24:
    case 26:
    case 27:
    case 85:
      ApplyBitRule(iFeatureType, iTTRS, iBits);
      return;
    case 28:
      ApplyFeatureType28(iTTRS, iBits);
      return;
    case 21:
      SetFirstFlags({0, 101, 106});
      return;
    case 25:
      SetFirstFlags({0, 10, 101, 106});
      return;
    case 29:
    case 31:
      if (!second_) return;
      SetFirstFlags({0, 25, 20});
      // Each type has one subtype that moves it off the plain list: 2 for type 29 and 8 for type
      // 31. Subtype 8 on type 29 therefore changes nothing.
      if (iSubtype == (iFeatureType == 29 ? 2 : 8)) {
        SetFirstFlags(75);
        SetSecondFlags(72);
      }
      SetFirstFlags({99, 101, 106});
      return;
    case 30:
    case 33:
      SetFirstFlags({0, 25, 20, 99, 101, 106});
      return;
    case 32:
      ApplyFeatureType32(iTTRS, iBits, iSubtype);
      return;
    case 34:
      if (!second_) return;
      SetFirstFlags({0, 25, 20});
      // Subtypes 18 and 21 share 75 in the first set, but only 21 also puts 72 in the second.
      if (iSubtype == 18 || iSubtype == 21) SetFirstFlags(75);
      if (iSubtype == 21) SetSecondFlags(72);
      SetFirstFlags({99, 101, 106});
      return;
    case 84:
      if (!second_ || !standardMode_) return;
      SetFirstFlags(0);
      if (Iso()) SetFirstFlags(24);
      SetFirstFlags({25, 20, 72, 99, 101, 106});
      SetSecondFlags(75);
      return;
    case 35:
      if (!second_) return;
      SetFirstFlags({2, 14, 8, 78, 100, 103, 108});
      SetSecondFlags(79);
      return;
    case 36:
      if (!second_) return;
      SetFirstFlags({2, 14, 8, 86});
      ChamferTest(iTTRS);
      SetFirstFlags({100, 103, 108});
      SetSecondFlags(87);
      return;
    case 37:
      if (!second_) return;
      SetFirstFlags({2, 8, 26, 21, 80, 100, 103, 108});
      SetSecondFlags(79);
      return;
    case 38:
      SetFirstFlags({4, 28, 23, 82, 80, 100, 104, 109});
      return;
    case 39:
      SetFirstFlags({4, 28, 23, 81, 82, 77, 100, 104, 109});
      return;
    case 40:
      SetFirstFlags({4, 28, 23, 81, 82, 100, 104, 109});
      return;
    case 41:
      SetFirstFlags({4, 28, 23});
      // The only use of the first code: zero gives 99, anything else 100.
      SetFirstFlags(iFirstCode != 0 ? 100 : 99);
      SetFirstFlags({104, 109});
      return;
    case 42:
      AnalyseFeatureType42(iOwnCase, iMembers);
      return;
    case 43:
    case 44:
      SetFirstFlags({115, 117});
      return;
    case 45:
      HandleFeatureType45(iTTRS, iClass, iBits, iMembers);
      return;
    case 63:
      HandleFeatureType63(iClass, iBits, iMembers);
      return;
    case 46:
      if (!second_) return;
      SetFirstFlags({129, 130, 157, 159});
      // Equal radii add 131 to the first set and 132 to the second. Unequal ones add neither, and
      // the closing flags follow in both cases.
      if (QORTTRSUtility::AreSpheresWithSameRadius(iMembers, 1)) {
        SetFirstFlags(131);
        SetSecondFlags(132);
      }
      SetFirstFlags({128, 124, 126});
      return;
    case 47:
      SetFirstFlags({129, 130, 124, 126});
      return;
    case 48:
      ApplyFeatureType48();
      return;
    case 49:
      if (!standardMode_) return;
      SetFirstFlags(129);
      if (classOneIso) SetFirstFlags(153);
      SetFirstFlags({130, 157, 159});
      // The two thread tests are independent, so members may earn 135, 187, both or neither.
      if (HaveSameThreadDesignation(iMembers)) SetFirstFlags(135);
      if (HaveSameThreadSize(iMembers)) SetFirstFlags(187);
      SetFirstFlags({128, 124, 126});
      return;
    case 50:
      if (!standardMode_ || !second_) return;
      SetFirstFlags(129);
      if (classOneIso) SetFirstFlags(153);
      SetFirstFlags({130, 157, 159});
      if (QORTTRSUtility::AreCylindersWithSameDiameter(iMembers, 1)) {
        SetFirstFlags(131);
        SetSecondFlags(132);
      }
      SetFirstFlags({128, 124, 126});
      return;
    case 51:
      if (!standardMode_ || !second_) return;
      SetFirstFlags(129);
      if (classOneIso) SetFirstFlags(153);
      SetFirstFlags({130, 124, 126});
      return;
    case 52:
      if (!standardMode_ || !second_) return;
      SetFirstFlags(129);
      // Class 4 depends on the mode, 153 under Iso and 130 otherwise, while class 5 gets 130 in
      // every mode. Other classes get neither flag.
      if (iClass == 4) SetFirstFlags(Iso() ? 153 : 130);
      if (iClass == 5) SetFirstFlags(130);
      SetFirstFlags(157);
      if (QORTTRSUtility::AreCirclesWithSameDiameter(iMembers, 1)) {
        SetFirstFlags(131);
        SetSecondFlags(132);
      }
      SetFirstFlags({124, 126});
      return;
    case 53:
      if (!standardMode_) return;
      SetFirstFlags(129);
      if (iClass == 4) SetFirstFlags(Iso() ? 153 : 130);
      if (iClass == 5) SetFirstFlags(130);
      SetFirstFlags({159, 157});
      if (HaveSameConeAngle(iMembers)) SetFirstFlags(134);
      SetFirstFlags({128, 124, 126});
      return;
    case 54:
      HandleFeatureType54WithoutContext(iClass, iMembers);
      return;
    case 55:
      if (!standardMode_) return;
      SetFirstFlags(178);
      // Coplanar members replace 136 with 15 and 9, but only for class 2 under Iso; every other
      // combination keeps 136.
      if (iClass == 2 && Iso()) {
        if (AreCoplanar(iMembers))
          SetFirstFlags({15, 9});
        else
          SetFirstFlags(136);
      } else {
        SetFirstFlags(136);
      }
      if (HaveSameTabSlotDistance(iMembers)) SetFirstFlags(133);
      SetFirstFlags({128, 174, 176});
      return;
    case 56:
      SetFirstFlags({180, 159, 157});
      if (HaveSameAngularTabSlotAngle(iMembers)) SetFirstFlags(134);
      SetFirstFlags({128, 175, 177});
      return;
    case 57:
      SetFirstFlags({178, 136, 159, 157});
      if (HaveSameCylTabSlotDistance(iMembers)) SetFirstFlags(133);
      SetFirstFlags({128, 174, 176});
      return;
    case 58:
      SetFirstFlags({179, 160, 158});
      if (HaveSameElongPinHoleSize(iMembers)) SetFirstFlags({146, 147});
      SetFirstFlags({128, 125, 127});
      return;
    case 59:
      SetFirstFlags({179, 160, 158});
      // Equal sizes add 132 here as well, which types 58 and 60 do not get.
      if (HaveSameRectRoundPinHoleSize(iMembers)) SetFirstFlags({146, 147, 132});
      SetFirstFlags({128, 125, 127});
      return;
    case 60:
      SetFirstFlags({179, 160, 158});
      if (HaveSameRectPinHoleSize(iMembers)) SetFirstFlags({146, 147});
      SetFirstFlags({128, 125, 127});
      return;
    case 61:
      SetFirstFlags({179, 160, 158, 128, 125, 127});
      return;
    case 62:
      SetFirstFlags({245, 246});
      return;
    case 64:
      SetFirstFlags({223, 218});
      // For types 64 to 78 an equality test only ever adds flags between the base list and the
      // closing one: 182 for equal radii or diameters, 184 for equal distances, 185 for equal
      // angles. Unequal members still get both lists.
      if (QORTTRSUtility::AreSpheresWithSameRadius(iMembers, 1)) SetFirstFlags(182);
      SetFirstFlags({242, 236, 239});
      return;
    case 65:
      SetFirstFlags({236, 239});
      return;
    case 66:
      SetFirstFlags({217, 215});
      CheckSameChamferSize(iMembers);
      SetFirstFlags({242, 236, 239});
      return;
    case 67:
      SetFirstFlags({216, 223, 220});
      if (HaveSameThreadDesignation(iMembers)) SetFirstFlags(186);
      if (HaveSameThreadSize(iMembers)) SetFirstFlags(187);
      SetFirstFlags({242, 236, 239});
      return;
    case 68:
      SetFirstFlags({219, 218, 216, 215});
      if (QORTTRSUtility::AreCylindersWithSameDiameter(iMembers, 1)) SetFirstFlags(182);
      SetFirstFlags({242, 236, 239});
      return;
    case 69:
      SetFirstFlags({216, 236, 239});
      return;
    case 70:
      SetFirstFlags(218);
      if (QORTTRSUtility::AreCirclesWithSameDiameter(iMembers, 1)) SetFirstFlags(182);
      SetFirstFlags({236, 239});
      return;
    case 71:
      SetFirstFlags({218, 223, 216, 215});
      if (HaveSameConeAngle(iMembers)) SetFirstFlags(185);
      // This sets 114 itself when the chamfers agree, independently of the cone angle result just
      // before it.
      CheckSameChamferSize(iMembers);
      SetFirstFlags({242, 236, 239});
      return;
    case 72:
      HandleFeatureType72WithoutContext(iMembers);
      return;
    case 73:
      SetFirstFlags({229, 228});
      if (HaveSameTabSlotDistance(iMembers)) SetFirstFlags(184);
      SetFirstFlags({242, 236, 239});
      return;
    case 74:
      SetFirstFlags({244, 215});
      if (HaveSameAngularTabSlotAngle(iMembers)) SetFirstFlags(185);
      SetFirstFlags({242, 236, 239});
      return;
    case 75:
      SetFirstFlags({228, 223, 220});
      if (HaveSameCylTabSlotDistance(iMembers)) SetFirstFlags(184);
      SetFirstFlags({242, 236, 239});
      return;
    case 76:
      SetFirstFlags({224, 221});
      if (HaveSameElongPinHoleSize(iMembers)) SetFirstFlags({189, 190});
      SetFirstFlags({242, 237, 240});
      return;
    case 77:
      SetFirstFlags({224, 221});
      if (HaveSameRectRoundPinHoleSize(iMembers)) SetFirstFlags({189, 190, 183});
      SetFirstFlags({242, 237, 240});
      return;
    case 78:
      SetFirstFlags({224, 221});
      if (HaveSameRectPinHoleSize(iMembers)) SetFirstFlags({189, 190});
      SetFirstFlags({242, 237, 240});
      return;
    case 79: {
      // The first member alone decides for the whole list. Positions start at 1, so an empty list
      // has to leave before the access below; it then gets no flags, not even 242.
      if (iMembers.Size() == 0) return;
      QORITTRS_var first = QORITTRS_var::FromQuery(iMembers[1].get());
      if (!first) return;
      // Starting at 0 means that a query which writes nothing is treated as not composite. A value
      // other than 0 or 1 skips both lists and gets 242 only.
      int composite = 0;
      first->IsComposite(&composite);
      if (composite == 1)
        SetFirstFlags({224, 221, 237, 240});
      else if (composite == 0)
        SetFirstFlags({225, 222, 238, 241});
      SetFirstFlags(242);
      return;
    }
    case 80:
    case 81:
      SetFirstFlags({247, 248});
      return;
    case 86:
      if (!standardMode_) return;
      if (Iso()) SetFirstFlags({27, 22});
      SetFirstFlags({78, 103, 108});
      return;
    case 87:
      if (!second_) return;
      SetSecondFlags(79);
      return;
    case 88:
      SetFirstFlags(187);
      return;
    default:
      return;
  }
}

// Sets 114 if every member is a chamfer that agrees with the first one. Any member that cannot be
// read, is no chamfer or differs ends the method without the flag. A list with one chamfer passes,
// as there is nothing to compare it with.
void QORETPSAdvTolerancingEngine::CheckSameChamferSize(QORListValQORBaseUnknown_var& iMembers) {
  if (!first_ || iMembers.Size() == 0) return;
  int referenceKind = -1;
  QORListVal<double> referenceSizes;
  double linear = QORdoubleMax, angular = QORdoubleMax;
  // The limit is inclusive. Each list needs an entry at iPosition, counted from 1.
  auto within = [](const QORListVal<double>& iSizes, const QORListVal<double>& iReference, int iPosition,
                   double iPrecision) { return std::fabs(iSizes[iPosition] - iReference[iPosition]) <= iPrecision; };
  for (int position = 1; position <= iMembers.Size(); ++position) {
    QORITTRS_var member = QORITTRS_var::FromQuery(iMembers[position].get());
    if (!member) return;
    bool isChamfer = false;
    int kind = -1;
    QORListVal<double> sizes;
    if (FAILED(QORTTRSUtility::GetChamferDimUsingSelectionTTRS(member.get(), isChamfer, &kind, &sizes)) || !isChamfer)
      return;
    if (position == 1) {
      // Later members are compared with this one and not with their neighbour, so small
      // differences cannot add up. With a precision of 0.01, sizes 1.000, 1.008 and 1.016 fail at
      // the third member, although each step is only 0.008.
      referenceKind = kind;
      referenceSizes = sizes;
      continue;
    }
    // The precisions are first needed for the second member, so a single-member list never asks
    // for them. They are declared outside the loop and serve all later members too; a value still
    // at its start value counts as not read.
    if (position == 2) {
      QORTTRSGeometryServices services;
      if (FAILED(services.SetTTRS(member.get())) || FAILED(services.GetModelPrecision(linear, 0, nullptr)) ||
          FAILED(services.GetModelPrecision(angular, 1, nullptr)) || linear == QORdoubleMax || angular == QORdoubleMax)
        return;
    }
    bool same = false;
    // The kind decides which sizes count and with which precision: two lengths for 0, a length and
    // an angle for 1 and 3, the angle alone for 4, the first length alone for 5. Kinds 1 and 3 are
    // interchangeable, so a member of kind 3 can match a first member of kind 1.
    switch (kind) {
      case 0:
        same =
            referenceKind == 0 && within(sizes, referenceSizes, 1, linear) && within(sizes, referenceSizes, 2, linear);
        break;
      case 1:
      case 3:
        same = (referenceKind == 1 || referenceKind == 3) && within(sizes, referenceSizes, 2, angular) &&
               within(sizes, referenceSizes, 1, linear);
        break;
      case 4:
        same = referenceKind == 4 && within(sizes, referenceSizes, 2, angular);
        break;
      case 5:
        same = referenceKind == 5 && within(sizes, referenceSizes, 1, linear);
        break;
      default:
        same = within(sizes, referenceSizes, 1, linear);
        break;
    }
    if (!same) return;
  }
  // Reached only when no member has returned early, so the flag stands for the whole list.
  SetFirstFlags(114);
}
