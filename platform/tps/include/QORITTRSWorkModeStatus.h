// The work-mode statuses of an annotation's geometry (one per work mode).
//
//   GetWorkModeStatusList(oStatuses)   the statuses, in order (1: the
//                                      geometry is not loaded in that mode).
//   GetWorkModeStatus(oStatus)         the status of the current work mode
//                                      (the first of the list); E_FAIL
//                                      without any.
#pragma once

#include "QORInterface.h"
#include "QORRawCollint.h"

#define QORITTRSWorkModeStatus_OPERATIONS(OP) \
  OP(HRESULT, GetWorkModeStatusList, (QORRawCollint * oStatuses), (oStatuses)) \
  OP(HRESULT, GetWorkModeStatus, (int* oStatus), (oStatus))
QOR_DECLARE_INTERFACE(QORITTRSWorkModeStatus, QORBaseUnknown, "QORTTRSInterfaces", QORITTRSWorkModeStatus_OPERATIONS)
