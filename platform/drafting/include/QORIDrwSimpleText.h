// The simple-text view of a drafting component: its texts.
//
//   GetText()         the component's text (a new handle; null when none).
//   GetTextAt(index)  the component's text at an index (null when none).
#pragma once

#include "QORIDrwText.h"

#define QORIDrwSimpleText_OPERATIONS(OP) \
  OP(QORIDrwText_var, GetText, (), ())   \
  OP(QORIDrwText_var, GetTextAt, (int iIndex), (iIndex))
QOR_DECLARE_INTERFACE(QORIDrwSimpleText, QORBaseUnknown, "QORDraftingInterfaces", QORIDrwSimpleText_OPERATIONS)
