// A drafting annotation placed in its plane.
//
//   GetPosition(oX, oY)   the annotation's position in its plane's 2D frame.
#pragma once

#include "QORInterface.h"

#define QORIDrwAnnotation_OPERATIONS(OP) OP(HRESULT, GetPosition, (double* oX, double* oY), (oX, oY))
QOR_DECLARE_INTERFACE(QORIDrwAnnotation, QORBaseUnknown, "QORDraftingInterfaces", QORIDrwAnnotation_OPERATIONS)
