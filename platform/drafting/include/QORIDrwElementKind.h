// The kind of a drafting element, as markup on model objects reads it:
// GetKind(oKind). 10 is an element whose markup points follow the object's
// section in the support plane; the other values choose how the model's markup
// service places the point.
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORIDrwElementKind_OPERATIONS(OP) OP(HRESULT, GetKind, (int* oKind), (oKind))
// clang-format on
QOR_DECLARE_INTERFACE(QORIDrwElementKind, QORBaseUnknown, "QORDraftingInterfaces", QORIDrwElementKind_OPERATIONS)
