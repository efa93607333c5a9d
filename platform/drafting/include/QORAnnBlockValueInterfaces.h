// The block values of the annotation layer: a dimension whose value is shown
// as a block of elements.
//
// QORIAnnBlockValueElement: answered by a dimension's texts object when its
//   texts are a block value (presence only).
// QORIAnnValueElement: one element of a block or of a dimension's value
//   list; SetValue (slot 35) takes its value; its tolerance: GetToleranceKind
//   (slot 48), GetSecondLimit (50), GetFirstLimit (52), GetToleranceText (54).
// QORIAnnDimensionBlockValue: answered by the substitute value of a block and
//   by the value list of a dimension (QORIAnnDimension::GetValueList);
//   GetElement (slot 17) gives the element of an index (from 1), null when
//   none.
#pragma once

#include "QORInterface.h"
#include "QORUnicodeString.h"

// clang-format off
#define QORIAnnBlockValueElement_OPERATIONS(OP)
QOR_DECLARE_INTERFACE(QORIAnnBlockValueElement, QORBaseUnknown, "QORAnnotationInterfaces",
                      QORIAnnBlockValueElement_OPERATIONS)

#define QORIAnnValueElement_OPERATIONS(OP) \
  OP(HRESULT, SetValue, (double iValue), (iValue)) \
  OP(int, GetToleranceKind, (), ()) \
  OP(double, GetSecondLimit, (), ()) \
  OP(double, GetFirstLimit, (), ()) \
  OP(QORUnicodeString, GetToleranceText, (), ())
QOR_DECLARE_INTERFACE(QORIAnnValueElement, QORBaseUnknown, "QORAnnotationInterfaces", QORIAnnValueElement_OPERATIONS)

#define QORIAnnDimensionBlockValue_OPERATIONS(OP) OP(QORIAnnValueElement_var, GetElement, (int iIndex), (iIndex))
QOR_DECLARE_INTERFACE(QORIAnnDimensionBlockValue, QORBaseUnknown, "QORAnnotationInterfaces",
                      QORIAnnDimensionBlockValue_OPERATIONS)
// clang-format on
