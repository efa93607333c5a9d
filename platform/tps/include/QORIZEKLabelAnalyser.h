// The label analyser of datum reference frames (component 72 of
// QORZEKInstantiateComponentBase).
//
//   SetContext(iContext)       the annotation whose set and standard are read
//                              (null allowed).
//   GetStandard(oFirst, oSecond, oVersion)   the standard information of the
//                              context (as component 0 of the same factory).
//   FilterTokens(iLabel, iKinds, oText)      the text of the label for the
//                              token kinds listed (empty: nothing to change).
//   RewriteLabel(iLabel, oText)              a further text of the label
//                              (empty: nothing to change).
//   GetLabelText(iLabel, oText)              the label's text.
//   PrepareLabel(iLabel, ioWorking, oSecond) the text to tokenise.
//   Tokenize(iText, oKinds, oValues, oTexts) the tokens of the text: three
//                              parallel lists (from 1), appended to.
//   GetDatumLabels(oLabels, iFirst, iSecond, oObjects, oNumbers)  the labels
//                              of the datums of the context's set and the
//                              objects that carry them (parallel lists).
// E_POINTER for a null out-pointer.
#pragma once

#include "QORInterface.h"
#include "QORListValQORBaseUnknown_var.h"
#include "QORListValQORUnicodeString.h"
#include "QORRawCollint.h"
#include "QORUnicodeString.h"

// clang-format off
#define QORIZEKLabelAnalyser_OPERATIONS(OP)                                                                  \
  OP(HRESULT, SetContext, (QORBaseUnknown* iContext), (iContext))                                            \
  OP(HRESULT, GetStandard, (int* oFirst, int* oSecond, int* oVersion), (oFirst, oSecond, oVersion))          \
  OP(HRESULT, FilterTokens, (const QORUnicodeString& iLabel, const QORRawCollint& iKinds, QORUnicodeString* oText), \
     (iLabel, iKinds, oText))                                                                                \
  OP(HRESULT, RewriteLabel, (const QORUnicodeString& iLabel, QORUnicodeString* oText), (iLabel, oText))      \
  OP(HRESULT, GetLabelText, (const QORUnicodeString& iLabel, QORUnicodeString* oText), (iLabel, oText))      \
  OP(HRESULT, PrepareLabel, (const QORUnicodeString& iLabel, QORUnicodeString* ioWorking, QORUnicodeString* oSecond), \
     (iLabel, ioWorking, oSecond))                                                                           \
  OP(HRESULT, Tokenize, (const QORUnicodeString& iText, QORRawCollint* oKinds, QORRawCollint* oValues,      \
     QORListValQORUnicodeString* oTexts), (iText, oKinds, oValues, oTexts))                                  \
  OP(HRESULT, GetDatumLabels, (QORListValQORUnicodeString* oLabels, int iFirst, int iSecond,                \
     QORListValQORBaseUnknown_var* oObjects, QORRawCollint* oNumbers), (oLabels, iFirst, iSecond, oObjects, oNumbers))
// clang-format on
QOR_DECLARE_INTERFACE(QORIZEKLabelAnalyser, QORBaseUnknown, "QORTPSInterfaces", QORIZEKLabelAnalyser_OPERATIONS)
