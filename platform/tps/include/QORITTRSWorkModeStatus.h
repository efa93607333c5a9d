// The work-mode statuses of an annotation's geometry (one per work mode).
//
//   GetWorkModeStatusList(oStatuses)   the statuses, in order (1: the
//                                      geometry is not loaded in that mode).
#pragma once

#include "QORInterface.h"
#include "QORRawCollint.h"

#define QORITTRSWorkModeStatus_OPERATIONS(OP) \
  OP(HRESULT, GetWorkModeStatusList, (QORRawCollint * oStatuses), (oStatuses))
QOR_DECLARE_INTERFACE(QORITTRSWorkModeStatus, QORBaseUnknown, "QORTTRSInterfaces", QORITTRSWorkModeStatus_OPERATIONS)
