// An annotation shown with a text visualization.
//
//   GetText(oText)   the text object (reference for the caller); null when none.
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORITPSTextVisu_OPERATIONS(OP) \
  OP(HRESULT, GetText, (QORBaseUnknown** oText), (oText))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSTextVisu, QORBaseUnknown, "QORTPSInterfaces", QORITPSTextVisu_OPERATIONS)
