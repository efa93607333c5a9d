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
constexpr int kBit4000 = 0x4000;
constexpr int kBit4 = 0x4;
// The part of a turn (or of the coverage) from which a feature counts as covering.
constexpr double kCoverage = 0.51;
}  // namespace

void QORETPSAdvTolerancingEngine::ChamferTest(QORBaseUnknown* iTTRS) {
  bool isChamfer = false;
  if (SUCCEEDED(QORTTRSUtility::GetChamferDimUsingSelectionTTRS(iTTRS, isChamfer, nullptr, nullptr)) && isChamfer)
    A(113);
}

void QORETPSAdvTolerancingEngine::ApplyBitRule(int iFeatureType, QORIZEKTTRS* iTTRS, int iBits) {
  const bool high = (iBits & kBit4000) != 0;
  const bool low = !high && (iBits & kBit4) != 0;
  if (!high && !low) return;
  switch (iFeatureType) {
    case 20:
      if (!second_) return;
      if (high) {
        A({0, 25, 16, 72, 99, 101, 106});
        B({20, 75});
      } else {
        A({1, 26, 17, 73, 100, 102, 107});
        B({21, 76});
      }
      return;
    case 22:
      if (!second_ || !standardMode_ || !high) return;
      A({0, 12, 6});
      ChamferTest(iTTRS);
      B({25, 20});
      A({99, 101, 106});
      return;
    case 23:
      if (high)
        A({0, 25, 20, 10, 89, 79, 99, 101, 106});
      else
        A({1, 26, 21, 11, 73, 100, 102, 107});
      return;
    case 24:
      if (!second_) return;
      if (high) {
        A({0, 18, 16, 10, 6, 72, 99, 101, 106});
        B({25, 20, 75});
      } else {
        A({1, 19, 17, 11, 7, 73, 100, 102, 107});
        B({26, 21, 76});
      }
      return;
    case 26:
      if (!second_) return;
      if (high) {
        A({0, 16, 72, 101, 106});
        B({20, 75});
      } else {
        A({1, 17, 73, 102, 107});
        B({21, 76});
      }
      return;
    case 27:
      if (!iTTRS || !second_) return;
      if (high) {
        A({0, 25, 16, 10, 6});
        B(20);
        ChamferTest(iTTRS);
        A({84, 99, 101, 106});
      } else {
        A({1, 26, 17, 11, 7});
        B(21);
        A({85, 100, 102, 107});
      }
      return;
    case 85:
      if (high) {
        A({0, 25, 16, 10, 20, 99, 101, 106});
      } else {
        A({1, 26, 17, 11, 21});
        ChamferTest(iTTRS);
        A({100, 102, 107});
      }
      return;
    default:
      return;
  }
}

void QORETPSAdvTolerancingEngine::ApplyFeatureType28(QORIZEKTTRS* iTTRS, int iBits) {
  if (!iTTRS || !standardMode_ || !second_) return;
  bool x = false, y = false;
  QORITTRSRespecQuantDataManager_var measures = QORITTRSRespecQuantDataManager_var::FromQuery(iTTRS);
  if (measures) {
    double p = QORdoubleMax, q = QORdoubleMax;
    // The ratio as doubles divide: p > 0 over q = 0 is infinite and covers,
    // 0 over 0 is not a number and does not.
    if (SUCCEEDED(measures->GetCoverageValues(&p, &q)) && p != QORdoubleMax && q != QORdoubleMax &&
        p / q >= kCoverage) {
      x = y = true;
    } else {
      double minor[4] = {QORdoubleMax, QORdoubleMax, QORdoubleMax, QORdoubleMax};
      if (SUCCEEDED(measures->GetMinorAngles(&minor[0], &minor[1], &minor[2], &minor[3]))) {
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
    A(0);
    if (Iso()) A(24);
    A({16, 25});
    if (x) {
      A(91);
      B(93);
    } else {
      B(91);
      A(93);
    }
    if (y) {
      A(95);
      B(97);
    } else {
      B(95);
      A(97);
    }
    A({99, 101, 106});
    B(20);
  } else if (iBits & kBit4) {
    A(1);
    if (Iso()) A(29);
    A({17, 26});
    if (x) {
      A(92);
      B(94);
    } else {
      B(92);
      A(94);
    }
    if (y) {
      A(96);
      B(98);
    } else {
      B(96);
      A(98);
    }
    A({100, 102, 107});
    B(21);
  }
}

void QORETPSAdvTolerancingEngine::ApplyFeatureType32(QORIZEKTTRS* iTTRS, int iBits, int iSubtype) {
  if (!iTTRS || !second_) return;
  if (iSubtype != 3) A({0, 99, 25});
  A(20);
  switch (iSubtype) {
    case 3:
      A({75, 101, 106});
      B(72);
      return;
    case 4:
      A({93, 97, 101, 106});
      B({91, 95});
      return;
    case 5: {
      bool isChamfer = false;
      if ((iBits & kBit4000) &&
          SUCCEEDED(QORTTRSUtility::GetChamferDimUsingSelectionTTRS(iTTRS, isChamfer, nullptr, nullptr)) && isChamfer)
        A(113);
      A({101, 106});
      B(84);
      return;
    }
    default:
      A({101, 106});
      return;
  }
}

void QORETPSAdvTolerancingEngine::ApplyFeatureType48() {
  if (!second_ || !standardMode_) return;
  A(129);
  const bool coplanar = HaveCoplanarComponentFaces();
  if (coplanar) {
    if (!third_) third_ = new (std::nothrow) QORTPSExpertTolerances();
    if (third_) third_->Set(1);
  }
  if (Iso()) {
    A(130);
    if (coplanar) A({154, 152});
    B({157, 159});
  } else if (Asme()) {
    A({157, 159});
  }
  A({128, 124, 126});
}

void QORETPSAdvTolerancingEngine::ApplyRuleWithoutContext(int iFeatureType, QORIZEKTTRS* iTTRS, int iFirstCode,
                                                          int iClass, int iBits, int iSubtype, int iOwnCase,
                                                          QORListValQORBaseUnknown_var& iMembers) {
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
      A({0, 101, 106});
      return;
    case 25:
      A({0, 10, 101, 106});
      return;
    case 29:
    case 31:
      if (!second_) return;
      A({0, 25, 20});
      if (iSubtype == (iFeatureType == 29 ? 2 : 8)) {
        A(75);
        B(72);
      }
      A({99, 101, 106});
      return;
    case 30:
    case 33:
      A({0, 25, 20, 99, 101, 106});
      return;
    case 32:
      ApplyFeatureType32(iTTRS, iBits, iSubtype);
      return;
    case 34:
      if (!second_) return;
      A({0, 25, 20});
      if (iSubtype == 18 || iSubtype == 21) A(75);
      if (iSubtype == 21) B(72);
      A({99, 101, 106});
      return;
    case 84:
      if (!second_ || !standardMode_) return;
      A(0);
      if (Iso()) A(24);
      A({25, 20, 72, 99, 101, 106});
      B(75);
      return;
    case 35:
      if (!second_) return;
      A({2, 14, 8, 78, 100, 103, 108});
      B(79);
      return;
    case 36:
      if (!second_) return;
      A({2, 14, 8, 86});
      ChamferTest(iTTRS);
      A({100, 103, 108});
      B(87);
      return;
    case 37:
      if (!second_) return;
      A({2, 8, 26, 21, 80, 100, 103, 108});
      B(79);
      return;
    case 38:
      A({4, 28, 23, 82, 80, 100, 104, 109});
      return;
    case 39:
      A({4, 28, 23, 81, 82, 77, 100, 104, 109});
      return;
    case 40:
      A({4, 28, 23, 81, 82, 100, 104, 109});
      return;
    case 41:
      A({4, 28, 23});
      A(iFirstCode != 0 ? 100 : 99);
      A({104, 109});
      return;
    case 42:
      AnalyseFeatureType42(iOwnCase, iMembers);
      return;
    case 43:
    case 44:
      A({115, 117});
      return;
    case 45:
    case 63:
      // The rules of the same-size and pattern features are not part of this engine.
      return;
    case 46:
      if (!second_) return;
      A({129, 130, 157, 159});
      if (QORTTRSUtility::AreSpheresWithSameRadius(iMembers, 1)) {
        A(131);
        B(132);
      }
      A({128, 124, 126});
      return;
    case 47:
      A({129, 130, 124, 126});
      return;
    case 48:
      ApplyFeatureType48();
      return;
    case 49:
      if (!standardMode_) return;
      A(129);
      if (classOneIso) A(153);
      A({130, 157, 159});
      if (HaveSameThreadDesignation(iMembers)) A(135);
      if (HaveSameThreadSize(iMembers)) A(187);
      A({128, 124, 126});
      return;
    case 50:
      if (!standardMode_ || !second_) return;
      A(129);
      if (classOneIso) A(153);
      A({130, 157, 159});
      if (QORTTRSUtility::AreCylindersWithSameDiameter(iMembers, 1)) {
        A(131);
        B(132);
      }
      A({128, 124, 126});
      return;
    case 51:
      if (!standardMode_ || !second_) return;
      A(129);
      if (classOneIso) A(153);
      A({130, 124, 126});
      return;
    case 52:
      if (!standardMode_ || !second_) return;
      A(129);
      if (iClass == 4) A(Iso() ? 153 : 130);
      if (iClass == 5) A(130);
      A(157);
      if (QORTTRSUtility::AreCirclesWithSameDiameter(iMembers, 1)) {
        A(131);
        B(132);
      }
      A({124, 126});
      return;
    case 53:
      if (!standardMode_) return;
      A(129);
      if (iClass == 4) A(Iso() ? 153 : 130);
      if (iClass == 5) A(130);
      A({159, 157});
      if (HaveSameConeAngle(iMembers)) A(134);
      A({128, 124, 126});
      return;
    case 54:
      HandleFeatureType54WithoutContext(iClass, iMembers);
      return;
    case 55:
      if (!standardMode_) return;
      A(178);
      if (iClass == 2 && Iso()) {
        if (AreCoplanar(iMembers))
          A({15, 9});
        else
          A(136);
      } else {
        A(136);
      }
      if (HaveSameTabSlotDistance(iMembers)) A(133);
      A({128, 174, 176});
      return;
    case 56:
      A({180, 159, 157});
      if (HaveSameAngularTabSlotAngle(iMembers)) A(134);
      A({128, 175, 177});
      return;
    case 57:
      A({178, 136, 159, 157});
      if (HaveSameCylTabSlotDistance(iMembers)) A(133);
      A({128, 174, 176});
      return;
    case 58:
      A({179, 160, 158});
      if (HaveSameElongPinHoleSize(iMembers)) A({146, 147});
      A({128, 125, 127});
      return;
    case 59:
      A({179, 160, 158});
      if (HaveSameRectRoundPinHoleSize(iMembers)) A({146, 147, 132});
      A({128, 125, 127});
      return;
    case 60:
      A({179, 160, 158});
      if (HaveSameRectPinHoleSize(iMembers)) A({146, 147});
      A({128, 125, 127});
      return;
    case 61:
      A({179, 160, 158, 128, 125, 127});
      return;
    case 62:
      A({245, 246});
      return;
    case 64:
      A({223, 218});
      if (QORTTRSUtility::AreSpheresWithSameRadius(iMembers, 1)) A(182);
      A({242, 236, 239});
      return;
    case 65:
      A({236, 239});
      return;
    case 66:
      A({217, 215});
      CheckSameChamferSize(iMembers);
      A({242, 236, 239});
      return;
    case 67:
      A({216, 223, 220});
      if (HaveSameThreadDesignation(iMembers)) A(186);
      if (HaveSameThreadSize(iMembers)) A(187);
      A({242, 236, 239});
      return;
    case 68:
      A({219, 218, 216, 215});
      if (QORTTRSUtility::AreCylindersWithSameDiameter(iMembers, 1)) A(182);
      A({242, 236, 239});
      return;
    case 69:
      A({216, 236, 239});
      return;
    case 70:
      A(218);
      if (QORTTRSUtility::AreCirclesWithSameDiameter(iMembers, 1)) A(182);
      A({236, 239});
      return;
    case 71:
      A({218, 223, 216, 215});
      if (HaveSameConeAngle(iMembers)) A(185);
      CheckSameChamferSize(iMembers);
      A({242, 236, 239});
      return;
    case 72:
      HandleFeatureType72WithoutContext(iMembers);
      return;
    case 73:
      A({229, 228});
      if (HaveSameTabSlotDistance(iMembers)) A(184);
      A({242, 236, 239});
      return;
    case 74:
      A({244, 215});
      if (HaveSameAngularTabSlotAngle(iMembers)) A(185);
      A({242, 236, 239});
      return;
    case 75:
      A({228, 223, 220});
      if (HaveSameCylTabSlotDistance(iMembers)) A(184);
      A({242, 236, 239});
      return;
    case 76:
      A({224, 221});
      if (HaveSameElongPinHoleSize(iMembers)) A({189, 190});
      A({242, 237, 240});
      return;
    case 77:
      A({224, 221});
      if (HaveSameRectRoundPinHoleSize(iMembers)) A({189, 190, 183});
      A({242, 237, 240});
      return;
    case 78:
      A({224, 221});
      if (HaveSameRectPinHoleSize(iMembers)) A({189, 190});
      A({242, 237, 240});
      return;
    case 79: {
      if (iMembers.Size() == 0) return;
      QORITTRS_var first = QORITTRS_var::FromQuery(iMembers[1].get());
      if (!first) return;
      int composite = 0;
      first->IsComposite(&composite);
      if (composite == 1)
        A({224, 221, 237, 240});
      else if (composite == 0)
        A({225, 222, 238, 241});
      A(242);
      return;
    }
    case 80:
    case 81:
      A({247, 248});
      return;
    case 86:
      if (!standardMode_) return;
      if (Iso()) A({27, 22});
      A({78, 103, 108});
      return;
    case 87:
      if (!second_) return;
      B(79);
      return;
    case 88:
      A(187);
      return;
    default:
      return;
  }
}

void QORETPSAdvTolerancingEngine::CheckSameChamferSize(QORListValQORBaseUnknown_var& iMembers) {
  if (!first_ || iMembers.Size() == 0) return;
  int referenceKind = -1;
  QORListVal<double> referenceSizes;
  double linear = QORdoubleMax, angular = QORdoubleMax;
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
      referenceKind = kind;
      referenceSizes = sizes;
      continue;
    }
    if (position == 2) {
      QORTTRSGeometryServices services;
      if (FAILED(services.SetTTRS(member.get())) || FAILED(services.GetModelPrecision(linear, 0, nullptr)) ||
          FAILED(services.GetModelPrecision(angular, 1, nullptr)) || linear == QORdoubleMax || angular == QORdoubleMax)
        return;
    }
    bool same = false;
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
  A(114);
}
