// Feature types 54 and 72 without a reference frame: fixed kinds, and the
// members judged as tori (same minor or high diameter, each covering more
// than half a turn).
#include "QORETPSAdvTolerancingEngine.h"
#include "QORITTRSRespecQuantDataManager.h"
#include "QORIZEKTTRS.h"
#include "QORMathConstants.h"
#include "QORTTRSUtility.h"

namespace {
constexpr double kCoverage = 0.51;
constexpr double kFullTurn = 360.0;

bool AnyCovers(const double* iAngles, int iCount) {
  bool covers = false;
  for (int i = 0; i < iCount; ++i) {
    if (iAngles[i] == QORdoubleMax) return false;
    if (iAngles[i] / kFullTurn >= kCoverage) covers = true;
  }
  return covers;
}

// Whether one member covers enough, by its coverage values or else by its
// minor angles (minor rule) or its high angles.
bool Covers(QORITTRSRespecQuantDataManager* iMeasures, bool iMinorRule) {
  double a = QORdoubleMax, b = QORdoubleMax;
  // The ratio as doubles divide: a > 0 over b = 0 is infinite and covers,
  // 0 over 0 is not a number and does not.
  if (SUCCEEDED(iMeasures->GetCoverageValues(&a, &b)) && a != QORdoubleMax && b != QORdoubleMax && a / b >= kCoverage)
    return true;
  double minor[4] = {QORdoubleMax, QORdoubleMax, QORdoubleMax, QORdoubleMax};
  double high[2] = {QORdoubleMax, QORdoubleMax};
  const HRESULT minorResult = iMeasures->GetMinorAngles(&minor[0], &minor[1], &minor[2], &minor[3]);
  const HRESULT highResult = iMeasures->GetHighAngles(&high[0], &high[1]);
  if (iMinorRule) return SUCCEEDED(minorResult) && AnyCovers(minor, 4);
  return SUCCEEDED(highResult) && AnyCovers(high, 2);
}

// The coverage walk: true when every member covers (an empty list too).
bool AllCover(QORListValQORBaseUnknown_var& iMembers, bool iMinorRule) {
  for (int position = 1; position <= iMembers.Size(); ++position) {
    QORIZEKTTRS_var member = QORIZEKTTRS_var::FromQuery(iMembers[position].get());
    if (!member) return false;
    QORITTRSRespecQuantDataManager_var measures = QORITTRSRespecQuantDataManager_var::FromQuery(member.get());
    if (!measures) continue;
    if (!Covers(measures.get(), iMinorRule)) return false;
  }
  return true;
}
}  // namespace

// iFlags: the minor pair (first-record flag, second-record flag), the high
// pair, as the rule sets them when every member covers; reversed otherwise.
void QORETPSAdvTolerancingEngine::HandleToriWithoutContext(const int iFlags[4],
                                                           QORListValQORBaseUnknown_var& iMembers) {
  if (QORTTRSUtility::AreToriWithSameMinorDiameter(iMembers, 1)) {
    if (AllCover(iMembers, true)) {
      SetFirstFlags(iFlags[0]);
      SetSecondFlags(iFlags[1]);
    } else {
      SetSecondFlags(iFlags[0]);
      SetFirstFlags(iFlags[1]);
    }
  }
  if (QORTTRSUtility::AreToriWithSameHighDiameter(iMembers, 1)) {
    if (AllCover(iMembers, false)) {
      SetFirstFlags(iFlags[2]);
      SetSecondFlags(iFlags[3]);
    } else {
      SetSecondFlags(iFlags[2]);
      SetFirstFlags(iFlags[3]);
    }
  }
}

void QORETPSAdvTolerancingEngine::HandleFeatureType72WithoutContext(QORListValQORBaseUnknown_var& iMembers) {
  if (!first_ || !standardMode_ || !second_) return;
  if (Iso()) SetFirstFlags(226);
  SetFirstFlags({218, 223});
  static const int flags[4] = {191, 192, 193, 194};
  HandleToriWithoutContext(flags, iMembers);
  SetFirstFlags({242, 236, 239});
}

void QORETPSAdvTolerancingEngine::HandleFeatureType54WithoutContext(int iClass,
                                                                    QORListValQORBaseUnknown_var& iMembers) {
  if (!first_ || !standardMode_ || !second_) return;
  SetFirstFlags(129);
  if (iClass == 4) SetFirstFlags(Iso() ? 153 : 130);
  if (iClass == 5) SetFirstFlags(130);
  SetFirstFlags({159, 157});
  static const int flags[4] = {148, 149, 150, 151};
  HandleToriWithoutContext(flags, iMembers);
  SetFirstFlags({128, 124, 126});
}
