// A draw item of a generated view: one drawn piece of generated geometry.
//   SetGraphicSetting(kind, value)   sets one graphic setting (kind 1: the line type).
#pragma once

#include "QORInterface.h"

#define QORIDrawItem_OPERATIONS(OP) OP(HRESULT, SetGraphicSetting, (int iKind, int iValue), (iKind, iValue))
QOR_DECLARE_INTERFACE(QORIDrawItem, QORBaseUnknown, "QORDraftingGenInterfaces", QORIDrawItem_OPERATIONS)
