// The text (or another object) that the host links to an annotation and shows
// beside it, e.g. the trailing indications of a dimension.
#pragma once

#include "QORInterface.h"
#include "QORUnicodeString.h"

// clang-format off
#define QORITPSAssociatedTextVisu_OPERATIONS(OP)                                                                   \
  OP(HRESULT, AttachAssociatedText, (const QORUnicodeString& iString, QORBaseUnknown* iText), (iString, iText))   \
  OP(HRESULT, GetAssociatedText, (QORBaseUnknown** oText, QORUnicodeString* oString), (oText, oString))           \
  OP(HRESULT, GetAssociatedObject, (QORBaseUnknown** oObject), (oObject))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSAssociatedTextVisu, QORBaseUnknown, "QORTPSInterfaces",
                      QORITPSAssociatedTextVisu_OPERATIONS)
