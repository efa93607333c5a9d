// The private side of a drafting text: twelve operations passed through by
// the module without relying on their meaning, and the version of the text
// (GetTextVersion: the drafting text's format version; texts above version 26
// take the annotation's own visual properties on their frame).
//
// Their address arguments point to the drafting text's own data blocks, of a
// type of their own (QORDrwPrivateTextData, never defined here).
// Operation26 takes an interface handle by value: the component gets its own
// reference. QORIDrwAnnotationComponent has operations of the same names: a
// class answering both names its implementation for each.
#pragma once

#include "QORInterface.h"

struct QORDrwPrivateTextData;

#define QORIDrwPrivateText_OPERATIONS(OP)                                                                        \
  OP(HRESULT, Operation16, (QORDrwPrivateTextData * iData), (iData))                                             \
  OP(HRESULT, Operation17, (QORDrwPrivateTextData * iData), (iData))                                             \
  OP(HRESULT, Operation18, (QORDrwPrivateTextData * iData, int iFirst, int iSecond), (iData, iFirst, iSecond))   \
  OP(HRESULT, Operation19, (QORDrwPrivateTextData * iData), (iData))                                             \
  OP(HRESULT, Operation20, (), ())                                                                               \
  OP(HRESULT, Operation21, (QORDrwPrivateTextData * iFirst, QORDrwPrivateTextData * iSecond), (iFirst, iSecond)) \
  OP(HRESULT, Operation22, (QORDrwPrivateTextData * iData), (iData))                                             \
  OP(HRESULT, Operation23, (QORDrwPrivateTextData * iData), (iData))                                             \
  OP(HRESULT, Operation24, (QORDrwPrivateTextData * iData, int iFirst, int iSecond), (iData, iFirst, iSecond))   \
  OP(HRESULT, Operation25, (), ())                                                                               \
  OP(HRESULT, Operation26, (QORBaseUnknown_var iHandle), (iHandle))                                              \
  OP(HRESULT, Operation27, (QORDrwPrivateTextData * iFirst, QORDrwPrivateTextData * iSecond), (iFirst, iSecond)) \
  OP(HRESULT, GetTextVersion, (int* oVersion), (oVersion))
QOR_DECLARE_INTERFACE(QORIDrwPrivateText, QORBaseUnknown, "QORDraftingInterfaces", QORIDrwPrivateText_OPERATIONS)
