// The annotation's own choice of being shown parallel to the screen.
//
//   IsParallelOnScreen(oOn)        1 when the annotation faces the viewer.
//   IsGeometricDisplay(oGeometric) 1 when its screen part is drawn as 2D
//                                  geometry kept parallel to the screen, 0
//                                  when it is drawn as a pixel image.
#pragma once

#include "QORInterface.h"

#define QORIZEKParallelOnScreen_OPERATIONS(OP)       \
  OP(HRESULT, IsParallelOnScreen, (int* oOn), (oOn)) \
  OP(HRESULT, IsGeometricDisplay, (int* oGeometric), (oGeometric))
QOR_DECLARE_INTERFACE(QORIZEKParallelOnScreen, QORBaseUnknown, "QORTPSInterfaces", QORIZEKParallelOnScreen_OPERATIONS)
