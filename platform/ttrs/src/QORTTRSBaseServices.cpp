/*
 * Tells whether a surface set is marked as high level, from a per-object table that SetHighLevel
 * fills, and counts the questions, null sets included, until Reset clears both.
 */
#include "QORTTRSBaseServices.h"

#include "QORPerObject.h"

namespace {
struct BaseState {
  QORPerObject<bool> highLevel;
  int questions = 0;
};
BaseState& State() {
  static BaseState state;
  return state;
}
}  // namespace

bool QORTTRSBaseServices::IsHighLevelTTRS(const QORITTRS_var& iTTRS) {
  ++State().questions;
  if (!iTTRS) return false;
  // A set without an entry counts as not high level.
  const bool* highLevel = State().highLevel.Find(iTTRS.get());
  return highLevel && *highLevel;
}

void QORTTRSBaseServices::SetHighLevel(QORBaseUnknown* iTTRS, bool iHighLevel) {
  State().highLevel.Set(iTTRS, iHighLevel);
}

int QORTTRSBaseServices::Questions() { return State().questions; }

void QORTTRSBaseServices::Reset() {
  State().highLevel.Clear();
  State().questions = 0;
}
