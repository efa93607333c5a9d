// Text properties of notes with attributes. A note may be shown in the
// drawing by a ditto (a drafting detail instance) instead of a text of its
// own; its text properties are then the ditto's and cannot be read or changed
// through the note: most operations answer E_NOTIMPL while the note has a
// ditto, and behave as on the other annotations otherwise. The frame and
// colour operations, the operations answered without work, Operation86 to
// Operation90 and Operation101 to SetValue (the refresh among them) are never
// refused; Operation65, Operation66 and InsertSymbol always are.
#pragma once

#include "QOREDrwTextPropertiesTPS.h"

class QOREDrwTextPropertiesNOA : public QOREDrwTextPropertiesTPS {
  QOR_DECLARE_CLASS(QOREDrwTextPropertiesNOA)
 public:
  HRESULT Operation16(QORUnicodeString* oFontName) override;
  HRESULT Operation17(const QORUnicodeString& iFontName) override;
  HRESULT GetTextHeight(double* oHeight) override;
  HRESULT SetTextHeight(double iHeight) override;
  HRESULT GetTextColor(int* oRed, int* oGreen, int* oBlue, int* oAlpha) override;
  HRESULT SetTextColor(int* iRed, int* iGreen, int* iBlue, int* iAlpha) override;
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
  HRESULT Operation65(int* oValue) override;
  HRESULT Operation66(QORUnicodeString* ioSymbol) override;
  HRESULT InsertSymbol(const QORUnicodeString& iSymbol) override;
  HRESULT Operation70(int* oValue) override;
  HRESULT Operation71(int iValue) override;
  HRESULT Operation72(int* oValue) override;
  HRESULT Operation73(int iValue) override;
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

 private:
  // Whether a ditto represents the note now (looked up at every call).
  bool HasDitto() const;
};
