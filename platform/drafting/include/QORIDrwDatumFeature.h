// A drafting datum feature: the datum's label in 2D. Its first ten operations
// are the simple-text operations, with which the drafting datum target and
// roughness interfaces open as well:
//
//   GetIntegerValue, GetSecondIntegerValue   int reads
//   GetRealValue                             a real read
//   GetText, GetTextAt(index)                the label texts
//   SetIntegerValue, SetRealValue, SetIntegerPair
//   SetSubText, SetSecondSubText             (int, int, sub-text handle by value)
//
// and SetFeatureValue passes one value (an address here) to the feature.
#pragma once

#include "QORIDrwSubText.h"
#include "QORIDrwText.h"

#define QORIDrwDatumFeature_OPERATIONS(OP)                                                                        \
  OP(int, GetIntegerValue, (), ())                                                                                \
  OP(double, GetRealValue, (), ())                                                                                \
  OP(QORIDrwText_var, GetText, (), ())                                                                            \
  OP(int, GetSecondIntegerValue, (), ())                                                                          \
  OP(QORIDrwText_var, GetTextAt, (int iIndex), (iIndex))                                                          \
  OP(void, SetIntegerValue, (int iValue), (iValue))                                                               \
  OP(void, SetRealValue, (double iValue), (iValue))                                                               \
  OP(void, SetSubText, (int iFirst, int iSecond, QORIDrwSubText_var iSubText), (iFirst, iSecond, iSubText))       \
  OP(void, SetSecondSubText, (int iFirst, int iSecond, QORIDrwSubText_var iSubText), (iFirst, iSecond, iSubText)) \
  OP(void, SetIntegerPair, (int iFirst, int iSecond), (iFirst, iSecond))                                          \
  OP(void, SetFeatureValue, (void* iValue), (iValue))
QOR_DECLARE_INTERFACE(QORIDrwDatumFeature, QORBaseUnknown, "QORDraftingInterfaces", QORIDrwDatumFeature_OPERATIONS)
