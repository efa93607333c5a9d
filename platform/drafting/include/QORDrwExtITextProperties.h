// The platform's base implementation of QORIDrwTextProperties for extensions
// of host objects that have a drawing component (annotations of the
// annotation model). Extension classes derive it and override what they
// answer themselves.
//
// Six operations have an answer of their own here: GetColor, SetColor,
// GetOrderedSupportedFrameNames, GetFrameFillColor, SetFrameFillColor and
// SetValue. Each is handed to the same operation of the text properties of
// the extended object's drawing component (QORITPSDrawable::GetDrawingComponent),
// looked up anew at every call; E_FAIL when the extended object has no drawing
// component with text properties. Every other operation answers E_NOTIMPL.
#pragma once

#include "QORIDrwTextProperties.h"

class QORDrwExtITextProperties : public QORIDrwTextProperties {
 public:
  QORDrwExtITextProperties();
  ~QORDrwExtITextProperties() override;

  // The meta-object of this class (kind 4, base: the interface's).
  static QORMetaClass* MetaObject();
  QORMetaClass* GetMetaObject() const override;
  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;

  HRESULT Operation16(QORUnicodeString* oFontName) override;
  HRESULT Operation17(const QORUnicodeString& iFontName) override;
  HRESULT GetTextHeight(double* oHeight) override;
  HRESULT SetTextHeight(double iHeight) override;
  HRESULT GetTextColor(int* oRed, int* oGreen, int* oBlue, int* oAlpha) override;
  HRESULT GetColor(unsigned int* oColor) override;
  HRESULT SetTextColor(int* iRed, int* iGreen, int* iBlue, int* iAlpha) override;
  HRESULT SetColor(unsigned int iColor) override;
  HRESULT GetAnchorPosition(int* oPosition) override;
  HRESULT Operation25(int iPosition) override;
  HRESULT GetTextInFront(int* oInFront) override;
  HRESULT Operation27(int iInFront) override;
  HRESULT GetBlankingMode(int* oMode) override;
  HRESULT Operation29(int iMode) override;
  HRESULT Operation30(int* oMode) override;
  HRESULT SetTextMode(int iMode) override;
  HRESULT Operation32(int* oCode) override;
  HRESULT SetPlacementCode(int* iCode) override;
  HRESULT Operation34(double* oValue) override;
  HRESULT Operation35(double iValue) override;
  HRESULT Operation36(double* oValue) override;
  HRESULT Operation37(double iValue) override;
  HRESULT Operation38(int* oValue) override;
  HRESULT Operation39(int iValue) override;
  HRESULT Operation40(int* oValue) override;
  HRESULT Operation41(int iValue) override;
  HRESULT GetWidthMode(int* oMode) override;
  HRESULT SetWidthModeAndValue(int iMode, double iValue) override;
  HRESULT GetWidthValue(double* oValue) override;
  HRESULT Operation45(int* oValue) override;
  HRESULT Operation46(int iValue) override;
  HRESULT Operation47(int* oFirst, int* oSecond) override;
  HRESULT GetOrderedSupportedFrameNames(QORListValQORUnicodeString* oNames) override;
  HRESULT GetFrameType(int* oFrameType) override;
  HRESULT Operation50(int* iFrameType) override;
  HRESULT Operation51(QORUnicodeString* oFrameName) override;
  HRESULT Operation52(const QORUnicodeString& iFrameName) override;
  HRESULT Operation53(int* oRed, int* oGreen, int* oBlue, int* oAlpha) override;
  HRESULT Operation54(int* iRed, int* iGreen, int* iBlue, int* iAlpha) override;
  HRESULT Operation55(double* oValue) override;
  HRESULT Operation56(double iValue) override;
  HRESULT Operation57(int* oValue) override;
  HRESULT Operation58(int iValue) override;
  HRESULT Operation59(int* oValue) override;
  HRESULT Operation60(int iValue) override;
  HRESULT GetFrameFillColor(unsigned int* oColor) override;
  HRESULT SetFrameFillColor(unsigned int iColor) override;
  HRESULT Operation63(int iIndex, double* oValue) override;
  HRESULT Operation64(int iIndex, double iValue) override;
  HRESULT Operation65(int* oValue) override;
  HRESULT Operation66(QORUnicodeString* ioSymbol) override;
  HRESULT InsertSymbol(const QORUnicodeString& iSymbol) override;
  HRESULT Operation68(int* oValue) override;
  HRESULT Operation69(int iValue) override;
  HRESULT Operation70(int* oValue) override;
  HRESULT Operation71(int iValue) override;
  HRESULT Operation72(int* oValue) override;
  HRESULT Operation73(int iValue) override;
  HRESULT Operation74(int* oValue) override;
  HRESULT Operation75(int iValue) override;
  HRESULT Operation76(int* oValue) override;
  HRESULT Operation77(int iValue) override;
  HRESULT Operation78(double* oValue) override;
  HRESULT Operation79(double iValue) override;
  HRESULT Operation80(int* oValue) override;
  HRESULT Operation81(int iValue) override;
  HRESULT Operation82(int* oValue) override;
  HRESULT Operation83(int iValue) override;
  HRESULT Operation84(int* oValue) override;
  HRESULT Operation85(int iValue) override;
  HRESULT Operation86(int* oValue) override;
  HRESULT Operation87(int iValue) override;
  HRESULT Operation88(int iValue) override;
  HRESULT Operation89(int* oValue) override;
  HRESULT SetDimensionTextMode(int* iMode) override;
  HRESULT Operation91(int* oValue) override;
  HRESULT Operation92(int iValue) override;
  HRESULT Operation93(int* oValue) override;
  HRESULT Operation94(int iValue) override;
  HRESULT Operation95(double* oValue) override;
  HRESULT Operation96(double iValue) override;
  HRESULT Operation97(int* iValue) override;
  HRESULT Operation98(int iValue) override;
  HRESULT Operation99(int* iValue) override;
  HRESULT Operation100(int iValue) override;
  HRESULT Operation101(int* oValue) override;
  HRESULT Operation102(int iValue) override;
  HRESULT Operation103(int iIndex, int* oValue) override;
  HRESULT Operation104(int* oStart, int* oEnd, int* oMode, int* oValue) override;
  HRESULT Operation105(int iStart, int iEnd, int iMode, int iValue) override;
  HRESULT Operation106(int* oValue) override;
  HRESULT Operation107(int iValue) override;
  HRESULT Operation108(QORUnicodeString* oText) override;
  HRESULT Operation109(const QORUnicodeString& iText) override;
  HRESULT Operation110(int* iFlag) override;
  HRESULT SetValue(double iValue) override;

 protected:
  // The text properties of the extended object's drawing component, with a
  // reference, or null.
  QORIDrwTextProperties_var DrawingComponentTextProperties() const;
};
