// The rule diagnosis of an annotation: whether it obeys the tolerancing rules
// of its standard, as a status and the identifiers of the violated rules
// (keys of the message catalog "QORTPSRules"). The module answers it on the
// annotation late types.
//
//   SetContext(iContext)        the toleranced feature to diagnose against.
//   Diagnose(iIsAsme)           runs the diagnosis once (1: ASME reading).
//   GetRuleList(oList)          a new list of the violated rules' identifiers
//                               (the caller deletes it).
//   GetStatus(oStatus)          1 satisfied, 4 violated (and the other
//                               statuses of the rule checks).
//   CheckTypeRegardingTTRSOrPlane(oNewList, oStatus)   the drafting and type
//                               check; a new list when it reports one.
//   CheckNewerVersion, CheckGeometry, CheckGeometricalRequirement
//                               (ioRuleId, oStatus): the generic checks.
#pragma once

#include "QORInterface.h"
#include "QORListValQORString.h"
#include "QORUnicodeString.h"

// clang-format off
#define QORITPSExpertDiagnostic_OPERATIONS(OP) \
  OP(HRESULT, SetContext, (QORBaseUnknown* iContext), (iContext)) \
  OP(HRESULT, Diagnose, (int iIsAsme), (iIsAsme)) \
  OP(HRESULT, GetRuleList, (QORListValQORString** oList), (oList)) \
  OP(HRESULT, GetStatus, (int* oStatus), (oStatus)) \
  OP(HRESULT, CheckTypeRegardingTTRSOrPlane, (QORListValQORString** oNewList, int* oStatus), (oNewList, oStatus)) \
  OP(HRESULT, CheckNewerVersion, (QORUnicodeString& ioRuleId, int* oStatus), (ioRuleId, oStatus)) \
  OP(HRESULT, CheckGeometry, (QORUnicodeString& ioRuleId, int* oStatus), (ioRuleId, oStatus)) \
  OP(HRESULT, CheckGeometricalRequirement, (QORUnicodeString& ioRuleId, int* oStatus), (ioRuleId, oStatus))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSExpertDiagnostic, QORBaseUnknown, "QORTPSInterfaces", QORITPSExpertDiagnostic_OPERATIONS)
