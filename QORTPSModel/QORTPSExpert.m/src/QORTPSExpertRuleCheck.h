// The verdict of a rule check of the expert services: status 1 when the rule
// holds; status 4 and the rule's identifier (replacing the text) when it is
// violated; S_OK either way.
#pragma once

#include "QORListValQORString.h"
#include "QORString.h"
#include "QORTypes.h"

inline HRESULT QORTPSRuleVerdict(bool iHolds, const char* iRuleId, int* oStatus, QORString& ioRuleId) {
  if (iHolds) {
    *oStatus = 1;
  } else {
    *oStatus = 4;
    ioRuleId = QORString(iRuleId);
  }
  return S_OK;
}

// A violation of one of the rules of a check that reports several: status 4
// and the identifier appended.
inline void QORTPSRuleViolation(const char* iRuleId, int* oStatus, QORListValQORString& ioRuleIds) {
  *oStatus = 4;
  ioRuleIds.Append(QORString(iRuleId));
}
