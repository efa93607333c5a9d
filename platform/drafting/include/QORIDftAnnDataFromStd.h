// Annotation data of a drafting standard: the standard's name of a coded value
// (e.g. of a frame code).
#pragma once

#include "QORInterface.h"
#include "QORUnicodeString.h"

// clang-format off
#define QORIDftAnnDataFromStd_OPERATIONS(OP) \
  OP(HRESULT, GetValueName, (int iValue, QORUnicodeString* oName), (iValue, oName))
// clang-format on
QOR_DECLARE_INTERFACE(QORIDftAnnDataFromStd, QORBaseUnknown, "QORDraftingInterfaces", QORIDftAnnDataFromStd_OPERATIONS)
