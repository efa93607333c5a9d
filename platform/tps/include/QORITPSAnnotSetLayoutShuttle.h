// The layout of a support plane of an annotation set.
//
//   GetLayoutMode(oMode)   the plane's layout mode (the host's codes: 1, 2, 3
//                          restrict the offset of the annotations in it).
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORITPSAnnotSetLayoutShuttle_OPERATIONS(OP) OP(HRESULT, GetLayoutMode, (int* oMode), (oMode))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSAnnotSetLayoutShuttle, QORBaseUnknown, "QORTPSInterfaces",
                      QORITPSAnnotSetLayoutShuttle_OPERATIONS)
