// The host's text-properties interface of drafting objects: the font, height,
// colours, frame and the other text settings of a drafting text, 96
// operations. A read hands its values back through its out-parameters.
//
// The operations the module relies on carry their names; the others are
// named "Operation" plus their slot (the first operation is slot 16) and take
// their arguments by kind. Most come in pairs, a read followed by its write.
// Notable ones:
//   Operation16 / Operation17       font name
//   GetTextHeight / SetTextHeight   text height
//   GetTextColor / SetTextColor     text colour (red, green, blue, alpha)
//   GetAnchorPosition               anchor of the text, 1 to 9 on a three-by-three grid
//   GetTextInFront                  0 keeps complex texts where they are
//   GetBlankingMode                 1 and 2 let the annotation blanking act
//   GetWidthMode, SetWidthModeAndValue, GetWidthValue   character width
//   Operation45 .. Operation64      frame: GetFrameType / Operation50 (frame code),
//                                   Operation51 / Operation52 (frame name),
//                                   Operation53 / Operation54 (frame colour),
//                                   GetFrameFillColor / SetFrameFillColor
//   Operation66 / InsertSymbol      symbol text at the selection
//   SetDimensionTextMode            text mode of a dimension
//   Operation101                    an int property read by the annotation text properties
//   Operation104 .. Operation109    sub-string properties
//   Operation110                    refresh after a change (its argument is not read)
//   SetValue                        the last operation
// Colours passed as one unsigned int are packed 0xRRGGBBAA.
#pragma once

#include "QORInterface.h"
#include "QORListValQORUnicodeString.h"
#include "QORUnicodeString.h"

// clang-format off
#define QORIDrwTextProperties_OPERATIONS(OP) \
  OP(HRESULT, Operation16, (QORUnicodeString* oFontName), (oFontName)) \
  OP(HRESULT, Operation17, (const QORUnicodeString& iFontName), (iFontName)) \
  OP(HRESULT, GetTextHeight, (double* oHeight), (oHeight)) \
  OP(HRESULT, SetTextHeight, (double iHeight), (iHeight)) \
  OP(HRESULT, GetTextColor, (int* oRed, int* oGreen, int* oBlue, int* oAlpha), (oRed, oGreen, oBlue, oAlpha)) \
  OP(HRESULT, GetColor, (unsigned int* oColor), (oColor)) \
  OP(HRESULT, SetTextColor, (int* iRed, int* iGreen, int* iBlue, int* iAlpha), (iRed, iGreen, iBlue, iAlpha)) \
  OP(HRESULT, SetColor, (unsigned int iColor), (iColor)) \
  OP(HRESULT, GetAnchorPosition, (int* oPosition), (oPosition)) \
  OP(HRESULT, Operation25, (int iPosition), (iPosition)) \
  OP(HRESULT, GetTextInFront, (int* oInFront), (oInFront)) \
  OP(HRESULT, Operation27, (int iInFront), (iInFront)) \
  OP(HRESULT, GetBlankingMode, (int* oMode), (oMode)) \
  OP(HRESULT, Operation29, (int iMode), (iMode)) \
  OP(HRESULT, Operation30, (int* oMode), (oMode)) \
  OP(HRESULT, SetTextMode, (int iMode), (iMode)) \
  OP(HRESULT, Operation32, (int* oCode), (oCode)) \
  OP(HRESULT, SetPlacementCode, (int* iCode), (iCode)) \
  OP(HRESULT, Operation34, (double* oValue), (oValue)) \
  OP(HRESULT, Operation35, (double iValue), (iValue)) \
  OP(HRESULT, Operation36, (double* oValue), (oValue)) \
  OP(HRESULT, Operation37, (double iValue), (iValue)) \
  OP(HRESULT, Operation38, (int* oValue), (oValue)) \
  OP(HRESULT, Operation39, (int iValue), (iValue)) \
  OP(HRESULT, Operation40, (int* oValue), (oValue)) \
  OP(HRESULT, Operation41, (int iValue), (iValue)) \
  OP(HRESULT, GetWidthMode, (int* oMode), (oMode)) \
  OP(HRESULT, SetWidthModeAndValue, (int iMode, double iValue), (iMode, iValue)) \
  OP(HRESULT, GetWidthValue, (double* oValue), (oValue)) \
  OP(HRESULT, Operation45, (int* oValue), (oValue)) \
  OP(HRESULT, Operation46, (int iValue), (iValue)) \
  OP(HRESULT, Operation47, (int* oFirst, int* oSecond), (oFirst, oSecond)) \
  OP(HRESULT, GetOrderedSupportedFrameNames, (QORListValQORUnicodeString* oNames), (oNames)) \
  OP(HRESULT, GetFrameType, (int* oFrameType), (oFrameType)) \
  OP(HRESULT, Operation50, (int* iFrameType), (iFrameType)) \
  OP(HRESULT, Operation51, (QORUnicodeString* oFrameName), (oFrameName)) \
  OP(HRESULT, Operation52, (const QORUnicodeString& iFrameName), (iFrameName)) \
  OP(HRESULT, Operation53, (int* oRed, int* oGreen, int* oBlue, int* oAlpha), (oRed, oGreen, oBlue, oAlpha)) \
  OP(HRESULT, Operation54, (int* iRed, int* iGreen, int* iBlue, int* iAlpha), (iRed, iGreen, iBlue, iAlpha)) \
  OP(HRESULT, Operation55, (double* oValue), (oValue)) \
  OP(HRESULT, Operation56, (double iValue), (iValue)) \
  OP(HRESULT, Operation57, (int* oValue), (oValue)) \
  OP(HRESULT, Operation58, (int iValue), (iValue)) \
  OP(HRESULT, Operation59, (int* oValue), (oValue)) \
  OP(HRESULT, Operation60, (int iValue), (iValue)) \
  OP(HRESULT, GetFrameFillColor, (unsigned int* oColor), (oColor)) \
  OP(HRESULT, SetFrameFillColor, (unsigned int iColor), (iColor)) \
  OP(HRESULT, Operation63, (int iIndex, double* oValue), (iIndex, oValue)) \
  OP(HRESULT, Operation64, (int iIndex, double iValue), (iIndex, iValue)) \
  OP(HRESULT, Operation65, (int* oValue), (oValue)) \
  OP(HRESULT, Operation66, (QORUnicodeString* ioSymbol), (ioSymbol)) \
  OP(HRESULT, InsertSymbol, (const QORUnicodeString& iSymbol), (iSymbol)) \
  OP(HRESULT, Operation68, (int* oValue), (oValue)) \
  OP(HRESULT, Operation69, (int iValue), (iValue)) \
  OP(HRESULT, Operation70, (int* oValue), (oValue)) \
  OP(HRESULT, Operation71, (int iValue), (iValue)) \
  OP(HRESULT, Operation72, (int* oValue), (oValue)) \
  OP(HRESULT, Operation73, (int iValue), (iValue)) \
  OP(HRESULT, Operation74, (int* oValue), (oValue)) \
  OP(HRESULT, Operation75, (int iValue), (iValue)) \
  OP(HRESULT, Operation76, (int* oValue), (oValue)) \
  OP(HRESULT, Operation77, (int iValue), (iValue)) \
  OP(HRESULT, Operation78, (double* oValue), (oValue)) \
  OP(HRESULT, Operation79, (double iValue), (iValue)) \
  OP(HRESULT, Operation80, (int* oValue), (oValue)) \
  OP(HRESULT, Operation81, (int iValue), (iValue)) \
  OP(HRESULT, Operation82, (int* oValue), (oValue)) \
  OP(HRESULT, Operation83, (int iValue), (iValue)) \
  OP(HRESULT, Operation84, (int* oValue), (oValue)) \
  OP(HRESULT, Operation85, (int iValue), (iValue)) \
  OP(HRESULT, Operation86, (int* oValue), (oValue)) \
  OP(HRESULT, Operation87, (int iValue), (iValue)) \
  OP(HRESULT, Operation88, (int iValue), (iValue)) \
  OP(HRESULT, Operation89, (int* oValue), (oValue)) \
  OP(HRESULT, SetDimensionTextMode, (int* iMode), (iMode)) \
  OP(HRESULT, Operation91, (int* oValue), (oValue)) \
  OP(HRESULT, Operation92, (int iValue), (iValue)) \
  OP(HRESULT, Operation93, (int* oValue), (oValue)) \
  OP(HRESULT, Operation94, (int iValue), (iValue)) \
  OP(HRESULT, Operation95, (double* oValue), (oValue)) \
  OP(HRESULT, Operation96, (double iValue), (iValue)) \
  OP(HRESULT, Operation97, (int* iValue), (iValue)) \
  OP(HRESULT, Operation98, (int iValue), (iValue)) \
  OP(HRESULT, Operation99, (int* iValue), (iValue)) \
  OP(HRESULT, Operation100, (int iValue), (iValue)) \
  OP(HRESULT, Operation101, (int* oValue), (oValue)) \
  OP(HRESULT, Operation102, (int iValue), (iValue)) \
  OP(HRESULT, Operation103, (int iIndex, int* oValue), (iIndex, oValue)) \
  OP(HRESULT, Operation104, (int* oStart, int* oEnd, int* oMode, int* oValue), (oStart, oEnd, oMode, oValue)) \
  OP(HRESULT, Operation105, (int iStart, int iEnd, int iMode, int iValue), (iStart, iEnd, iMode, iValue)) \
  OP(HRESULT, Operation106, (int* oValue), (oValue)) \
  OP(HRESULT, Operation107, (int iValue), (iValue)) \
  OP(HRESULT, Operation108, (QORUnicodeString* oText), (oText)) \
  OP(HRESULT, Operation109, (const QORUnicodeString& iText), (iText)) \
  OP(HRESULT, Operation110, (int* iFlag), (iFlag)) \
  OP(HRESULT, SetValue, (double iValue), (iValue))
// clang-format on
QOR_DECLARE_INTERFACE(QORIDrwTextProperties, QORBaseUnknown, "QORDraftingInterfaces", QORIDrwTextProperties_OPERATIONS)
