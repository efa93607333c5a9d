// The texts around a dimension's value: GetText gives the text at a position
// and of a kind (position 1, kind 5: the leading text of the value; kind 6:
// the associated text after it), null and S_OK when there is none; CreateText
// creates it. The text comes back with a reference for the caller.
#pragma once

#include "QORInterface.h"

// clang-format off
#define QORIAnnDimensionTexts_OPERATIONS(OP) \
  OP(HRESULT, GetText, (const int& iPosition, const int& iKind, QORBaseUnknown** oText), (iPosition, iKind, oText)) \
  OP(HRESULT, CreateText, (const int& iPosition, const int& iKind, QORBaseUnknown** oText), (iPosition, iKind, oText))
// clang-format on
QOR_DECLARE_INTERFACE(QORIAnnDimensionTexts, QORBaseUnknown, "QORAnnotationInterfaces",
                      QORIAnnDimensionTexts_OPERATIONS)
