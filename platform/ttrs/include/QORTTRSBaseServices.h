// Base services of the surface-set model.
//
// IsHighLevelTTRS(ttrs): whether the surface set is a high-level one (a set
// the model built over other features). Which sets are is the model's own
// knowledge: here a test says it per set (SetHighLevel; a set is known by its
// identity until it dies); any other set, and a null handle, is not. Every
// question is counted.
#pragma once

#include "QORITTRS.h"

class QORTTRSBaseServices {
 public:
  static bool IsHighLevelTTRS(const QORITTRS_var& iTTRS);

  static void SetHighLevel(QORBaseUnknown* iTTRS, bool iHighLevel);
  // IsHighLevelTTRS calls since the last reset.
  static int Questions();
  // Forgets every set given and the count.
  static void Reset();
};
