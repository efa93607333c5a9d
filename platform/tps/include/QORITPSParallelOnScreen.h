// How an annotation is laid out on screen.
//
//   IsParallelOnScreen(oOn)     true when it is shown parallel to the screen.
//   TestSecondFlag(oSecond)     the second display flag of that layout.
// E_POINTER for a null out-pointer.
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORITPSParallelOnScreen_OPERATIONS(OP) \
  OP(HRESULT, IsParallelOnScreen, (bool* oOn), (oOn)) \
  OP(HRESULT, TestSecondFlag, (bool* oSecond), (oSecond))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSParallelOnScreen, QORBaseUnknown, "QORTPSInterfaces", QORITPSParallelOnScreen_OPERATIONS)
