// The drafting value of a dimension and the objects it is made of. The
// operations the module uses carry names; the slot of each (the first
// operation of an interface is slot 16) is given beside it.
//
// QORIDrwDimValueFormat, the number format of one value:
//   GetFormatName (16), GetPrecision (19, a double: 0.01 for two decimals),
//   GetDisplayFactor (21), GetAvailableDisplayFactor (22), SetFormatName (23),
//   SetPrecision (25), SetDisplayFactor (27).
// QORIDrwDimTolerance, the tolerance of a value component:
//   GetToleranceKind (17), GetSecondLimit (18), GetFirstLimit (19),
//   SetFormatName (22), Operation24 and Operation25 (its two limits, doubles,
//   read back by slots 18 and 19).
// QORIDrwDimToleranceAlphaNum, an alphanumeric (tabulated) tolerance:
//   GetValueText (16), SetValueText (19).
// QORIDrwDimTextBlock, the block of texts that a texts object opens with
//   (Operation16 of QORIDrwDimTexts): Operation22 (int), Operation23 (the
//   next block).
// QORIDrwDimTexts, the texts of a value component:
//   GetBlock (16), GetTexts (17: before, after, upper, lower), GetValueTexts
//   (19: in front of the value, behind it), SetTexts (20), SetValueTexts (22).
// QORIDrwDimSubstituteValue, the text shown in place of the measured value:
//   GetSubstituteKind (16), SetSubstituteMode (19: 0 off, 1 on, 2 with a
//   thread's text), SetSubstituteText (20).
// QORIDrwDimValueComponent, one value of a dimension:
//   GetTexts (17), GetTolerance (19), GetValueFormat (20: format of an index,
//   1 the primary value, 2 a chamfer's second value).
// QORIDrwDimValue, the value of a dimension:
//   GetSubstitute (20), GetMainComponent (21), GetSecondComponent (22).
// QORIDrwDimLine, the object at slot 19 of a drafting dimension (its
// dimension line): Operation32 (int code, int flag); GetEndPoints (three out
// 2D points: the line's two ends and a third point); GetEndCodes (out e1, out
// e2) and SetEndCodes, the codes of its two ends; GetEndMode and SetEndMode,
// 1 or 2; SetPositionValue, the distance of the line; SetLineOption.
// QORIDrwDimDimensionLineLinear: a linear dimension line (GetEndPoints: out,
// out, an int the caller passes 0).
// QORIDrwDimExtensionLine, the object at slot 18 of a drafting dimension (its
// extension lines): GetEndPoints (out, out, an int the caller passes 0).
// The value's GetNumericValue (the dimension's value) and its placement
// values (Get/SetPlacementValues, a pair of doubles).
// Objects come back as handles (null when there is none); GetValueFormat
// hands its format back through its out-parameter with a reference.
#pragma once

#include "QORInterface.h"
#include "QORMathPoint2D.h"
#include "QORUnicodeString.h"

// clang-format off
#define QORIDrwDimValueFormat_OPERATIONS(OP) \
  OP(HRESULT, GetFormatName, (QORUnicodeString& oName), (oName)) \
  OP(HRESULT, GetPrecision, (double& oPrecision), (oPrecision)) \
  OP(HRESULT, GetDisplayFactor, (int& oFactor), (oFactor)) \
  OP(HRESULT, GetAvailableDisplayFactor, (int& oFactor), (oFactor)) \
  OP(HRESULT, SetFormatName, (const QORUnicodeString& iName), (iName)) \
  OP(HRESULT, SetPrecision, (const double& iPrecision), (iPrecision)) \
  OP(HRESULT, SetDisplayFactor, (const int& iFactor), (iFactor))
QOR_DECLARE_INTERFACE(QORIDrwDimValueFormat, QORBaseUnknown, "QORDraftingInterfaces", QORIDrwDimValueFormat_OPERATIONS)

#define QORIDrwDimTolerance_OPERATIONS(OP) \
  OP(HRESULT, GetToleranceKind, (int* oKind), (oKind)) \
  OP(HRESULT, GetSecondLimit, (double* oValue), (oValue)) \
  OP(HRESULT, GetFirstLimit, (double* oValue), (oValue)) \
  OP(HRESULT, SetFormatName, (const QORUnicodeString& iName), (iName)) \
  OP(HRESULT, Operation24, (double iValue), (iValue)) \
  OP(HRESULT, Operation25, (double iValue), (iValue))
QOR_DECLARE_INTERFACE(QORIDrwDimTolerance, QORBaseUnknown, "QORDraftingInterfaces", QORIDrwDimTolerance_OPERATIONS)

#define QORIDrwDimToleranceAlphaNum_OPERATIONS(OP) \
  OP(QORUnicodeString, GetValueText, (), ()) \
  OP(HRESULT, SetValueText, (const QORUnicodeString& iText), (iText))
QOR_DECLARE_INTERFACE(QORIDrwDimToleranceAlphaNum, QORBaseUnknown, "QORDraftingInterfaces",
                      QORIDrwDimToleranceAlphaNum_OPERATIONS)

class QORIDrwDimTextBlock;
#define QORIDrwDimTextBlock_OPERATIONS(OP) \
  OP(HRESULT, Operation22, (int iValue), (iValue)) \
  OP(QORVar<QORIDrwDimTextBlock>, Operation23, (), ())
QOR_DECLARE_INTERFACE(QORIDrwDimTextBlock, QORBaseUnknown, "QORDraftingInterfaces", QORIDrwDimTextBlock_OPERATIONS)

#define QORIDrwDimTexts_OPERATIONS(OP) \
  OP(QORIDrwDimTextBlock_var, GetBlock, (), ()) \
  OP(HRESULT, GetTexts, (QORUnicodeString& oBefore, QORUnicodeString& oAfter, QORUnicodeString& oUpper, \
                         QORUnicodeString& oLower), (oBefore, oAfter, oUpper, oLower)) \
  OP(HRESULT, GetValueTexts, (QORUnicodeString& oFront, QORUnicodeString& oBehind), (oFront, oBehind)) \
  OP(HRESULT, SetTexts, (const QORUnicodeString& iBefore, const QORUnicodeString& iAfter, \
                         const QORUnicodeString& iUpper, const QORUnicodeString& iLower), \
     (iBefore, iAfter, iUpper, iLower)) \
  OP(HRESULT, SetValueTexts, (const QORUnicodeString& iFront, const QORUnicodeString& iBehind), (iFront, iBehind))
QOR_DECLARE_INTERFACE(QORIDrwDimTexts, QORBaseUnknown, "QORDraftingInterfaces", QORIDrwDimTexts_OPERATIONS)

#define QORIDrwDimSubstituteValue_OPERATIONS(OP) \
  OP(HRESULT, GetSubstituteKind, (int* oKind), (oKind)) \
  OP(HRESULT, SetSubstituteMode, (int iMode), (iMode)) \
  OP(HRESULT, SetSubstituteText, (const QORUnicodeString& iText), (iText))
QOR_DECLARE_INTERFACE(QORIDrwDimSubstituteValue, QORBaseUnknown, "QORDraftingInterfaces",
                      QORIDrwDimSubstituteValue_OPERATIONS)

#define QORIDrwDimValueComponent_OPERATIONS(OP) \
  OP(QORIDrwDimTexts_var, GetTexts, (), ()) \
  OP(QORIDrwDimTolerance_var, GetTolerance, (), ()) \
  OP(HRESULT, GetValueFormat, (QORIDrwDimValueFormat** oFormat, int iIndex), (oFormat, iIndex))
QOR_DECLARE_INTERFACE(QORIDrwDimValueComponent, QORBaseUnknown, "QORDraftingInterfaces",
                      QORIDrwDimValueComponent_OPERATIONS)

#define QORIDrwDimValue_OPERATIONS(OP) \
  OP(QORIDrwDimSubstituteValue_var, GetSubstitute, (), ()) \
  OP(QORIDrwDimValueComponent_var, GetMainComponent, (), ()) \
  OP(QORIDrwDimValueComponent_var, GetSecondComponent, (), ()) \
  OP(double, GetNumericValue, (), ()) \
  OP(HRESULT, GetPlacementValues, (double* oFirst, double* oSecond), (oFirst, oSecond)) \
  OP(HRESULT, SetPlacementValues, (double iFirst, double iSecond), (iFirst, iSecond))
QOR_DECLARE_INTERFACE(QORIDrwDimValue, QORBaseUnknown, "QORDraftingInterfaces", QORIDrwDimValue_OPERATIONS)

#define QORIDrwDimLine_OPERATIONS(OP) \
  OP(HRESULT, Operation32, (int iCode, int iFlag), (iCode, iFlag)) \
  OP(HRESULT, GetEndPoints, (QORMathPoint2D* oFirst, QORMathPoint2D* oSecond, QORMathPoint2D* oThird), \
     (oFirst, oSecond, oThird)) \
  OP(HRESULT, GetEndCodes, (int* oFirst, int* oSecond), (oFirst, oSecond)) \
  OP(HRESULT, SetEndCodes, (int iFirst, int iSecond), (iFirst, iSecond)) \
  OP(int, GetEndMode, (), ()) \
  OP(HRESULT, SetEndMode, (int iMode), (iMode)) \
  OP(HRESULT, SetPositionValue, (double iValue), (iValue)) \
  OP(HRESULT, SetLineOption, (int iOption), (iOption))
QOR_DECLARE_INTERFACE(QORIDrwDimLine, QORBaseUnknown, "QORDraftingInterfaces", QORIDrwDimLine_OPERATIONS)

#define QORIDrwDimDimensionLineLinear_OPERATIONS(OP) \
  OP(HRESULT, GetEndPoints, (QORMathPoint2D* oFirst, QORMathPoint2D* oSecond, int iFlag), (oFirst, oSecond, iFlag))
QOR_DECLARE_INTERFACE(QORIDrwDimDimensionLineLinear, QORBaseUnknown, "QORDraftingInterfaces",
                      QORIDrwDimDimensionLineLinear_OPERATIONS)

#define QORIDrwDimExtensionLine_OPERATIONS(OP) \
  OP(HRESULT, GetEndPoints, (QORMathPoint2D* oFirst, QORMathPoint2D* oSecond, int iFlag), (oFirst, oSecond, iFlag))
QOR_DECLARE_INTERFACE(QORIDrwDimExtensionLine, QORBaseUnknown, "QORDraftingInterfaces",
                      QORIDrwDimExtensionLine_OPERATIONS)
// clang-format on
