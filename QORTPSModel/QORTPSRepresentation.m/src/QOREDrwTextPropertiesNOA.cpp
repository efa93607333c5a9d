#include "QOREDrwTextPropertiesNOA.h"

#include "QORITPSNoaRepresentation.h"
#include "QORTPSReturnBodies.h"

QOR_DEFINE_CLASS(QOREDrwTextPropertiesNOA, QORCacheExtension, QORIDrwTextProperties::MetaObject(), QORTracked,
                 "QORTPSNoa")
QOR_DEFINE_BOA(QORIDrwTextProperties, QOREDrwTextPropertiesNOA)

bool QOREDrwTextPropertiesNOA::HasDitto() const {
  QORITPSNoaRepresentation_var representation = QORQuery<QORITPSNoaRepresentation>(Annotation());
  if (!representation) return false;
  QORBaseUnknown_var ditto;
  return SUCCEEDED(representation->GetDitto(ditto.Out())) && ditto;
}

HRESULT QOREDrwTextPropertiesNOA::Operation16(QORUnicodeString* oFontName) {
  return HasDitto() ? E_NOTIMPL : QOREDrwTextPropertiesTPS::Operation16(oFontName);
}

HRESULT
QOREDrwTextPropertiesNOA::Operation17(const QORUnicodeString& iFontName) {
  return HasDitto() ? E_NOTIMPL : QOREDrwTextPropertiesTPS::Operation17(iFontName);
}

HRESULT QOREDrwTextPropertiesNOA::GetTextHeight(double* oHeight) {
  return HasDitto() ? E_NOTIMPL : QOREDrwTextPropertiesTPS::GetTextHeight(oHeight);
}

HRESULT QOREDrwTextPropertiesNOA::SetTextHeight(double iHeight) {
  return HasDitto() ? E_NOTIMPL : QOREDrwTextPropertiesTPS::SetTextHeight(iHeight);
}

HRESULT QOREDrwTextPropertiesNOA::GetTextColor(int* oRed, int* oGreen, int* oBlue, int* oAlpha) {
  return HasDitto() ? E_NOTIMPL : QOREDrwTextPropertiesTPS::GetTextColor(oRed, oGreen, oBlue, oAlpha);
}

HRESULT QOREDrwTextPropertiesNOA::SetTextColor(int* iRed, int* iGreen, int* iBlue, int* iAlpha) {
  return HasDitto() ? E_NOTIMPL : QOREDrwTextPropertiesTPS::SetTextColor(iRed, iGreen, iBlue, iAlpha);
}

HRESULT QOREDrwTextPropertiesNOA::GetAnchorPosition(int* oPosition) {
  return HasDitto() ? E_NOTIMPL : QOREDrwTextPropertiesTPS::GetAnchorPosition(oPosition);
}

HRESULT QOREDrwTextPropertiesNOA::Operation25(int iPosition) {
  return HasDitto() ? E_NOTIMPL : QOREDrwTextPropertiesTPS::Operation25(iPosition);
}

HRESULT QOREDrwTextPropertiesNOA::GetTextInFront(int* oInFront) {
  return HasDitto() ? E_NOTIMPL : QOREDrwTextPropertiesTPS::GetTextInFront(oInFront);
}

HRESULT QOREDrwTextPropertiesNOA::Operation27(int iInFront) {
  return HasDitto() ? E_NOTIMPL : QOREDrwTextPropertiesTPS::Operation27(iInFront);
}

HRESULT QOREDrwTextPropertiesNOA::GetBlankingMode(int* oMode) {
  return HasDitto() ? E_NOTIMPL : QOREDrwTextPropertiesTPS::GetBlankingMode(oMode);
}

HRESULT QOREDrwTextPropertiesNOA::Operation29(int iMode) {
  return HasDitto() ? E_NOTIMPL : QOREDrwTextPropertiesTPS::Operation29(iMode);
}

HRESULT QOREDrwTextPropertiesNOA::Operation30(int* oMode) {
  return HasDitto() ? E_NOTIMPL : QOREDrwTextPropertiesTPS::Operation30(oMode);
}

HRESULT QOREDrwTextPropertiesNOA::SetTextMode(int iMode) {
  return HasDitto() ? E_NOTIMPL : QOREDrwTextPropertiesTPS::SetTextMode(iMode);
}

HRESULT QOREDrwTextPropertiesNOA::Operation32(int* oCode) {
  return HasDitto() ? E_NOTIMPL : QOREDrwTextPropertiesTPS::Operation32(oCode);
}

HRESULT QOREDrwTextPropertiesNOA::SetPlacementCode(int* iCode) {
  return HasDitto() ? E_NOTIMPL : QOREDrwTextPropertiesTPS::SetPlacementCode(iCode);
}

HRESULT QOREDrwTextPropertiesNOA::Operation34(double* oValue) {
  return HasDitto() ? E_NOTIMPL : QOREDrwTextPropertiesTPS::Operation34(oValue);
}

HRESULT QOREDrwTextPropertiesNOA::Operation35(double iValue) {
  return HasDitto() ? E_NOTIMPL : QOREDrwTextPropertiesTPS::Operation35(iValue);
}

HRESULT QOREDrwTextPropertiesNOA::Operation36(double* oValue) {
  return HasDitto() ? E_NOTIMPL : QOREDrwTextPropertiesTPS::Operation36(oValue);
}

HRESULT QOREDrwTextPropertiesNOA::Operation37(double iValue) {
  return HasDitto() ? E_NOTIMPL : QOREDrwTextPropertiesTPS::Operation37(iValue);
}

HRESULT QOREDrwTextPropertiesNOA::Operation38(int* oValue) {
  return HasDitto() ? E_NOTIMPL : QOREDrwTextPropertiesTPS::Operation38(oValue);
}

HRESULT QOREDrwTextPropertiesNOA::Operation39(int iValue) {
  return HasDitto() ? E_NOTIMPL : QOREDrwTextPropertiesTPS::Operation39(iValue);
}

HRESULT QOREDrwTextPropertiesNOA::Operation40(int* oValue) {
  return HasDitto() ? E_NOTIMPL : QOREDrwTextPropertiesTPS::Operation40(oValue);
}

HRESULT QOREDrwTextPropertiesNOA::Operation41(int iValue) {
  return HasDitto() ? E_NOTIMPL : QOREDrwTextPropertiesTPS::Operation41(iValue);
}

HRESULT QOREDrwTextPropertiesNOA::GetWidthMode(int* oMode) {
  return HasDitto() ? E_NOTIMPL : QOREDrwTextPropertiesTPS::GetWidthMode(oMode);
}

HRESULT QOREDrwTextPropertiesNOA::SetWidthModeAndValue(int iMode, double iValue) {
  return HasDitto() ? E_NOTIMPL : QOREDrwTextPropertiesTPS::SetWidthModeAndValue(iMode, iValue);
}

HRESULT QOREDrwTextPropertiesNOA::GetWidthValue(double* oValue) {
  return HasDitto() ? E_NOTIMPL : QOREDrwTextPropertiesTPS::GetWidthValue(oValue);
}

// Refused on every note with attributes, ditto or not.
HRESULT QOREDrwTextPropertiesNOA::Operation65(int* iValue) { return ReturnNotImplemented(iValue); }

HRESULT QOREDrwTextPropertiesNOA::Operation66(QORUnicodeString* iValue) { return ReturnNotImplemented(iValue); }

HRESULT QOREDrwTextPropertiesNOA::InsertSymbol(const QORUnicodeString& iSymbol) {
  return ReturnNotImplemented(iSymbol);
}

HRESULT QOREDrwTextPropertiesNOA::Operation70(int* oValue) {
  return HasDitto() ? E_NOTIMPL : QOREDrwTextPropertiesTPS::Operation70(oValue);
}

HRESULT QOREDrwTextPropertiesNOA::Operation71(int iValue) {
  return HasDitto() ? E_NOTIMPL : QOREDrwTextPropertiesTPS::Operation71(iValue);
}

HRESULT QOREDrwTextPropertiesNOA::Operation72(int* oValue) {
  return HasDitto() ? E_NOTIMPL : QOREDrwTextPropertiesTPS::Operation72(oValue);
}

HRESULT QOREDrwTextPropertiesNOA::Operation73(int iValue) {
  return HasDitto() ? E_NOTIMPL : QOREDrwTextPropertiesTPS::Operation73(iValue);
}

HRESULT QOREDrwTextPropertiesNOA::Operation76(int* oValue) {
  return HasDitto() ? E_NOTIMPL : QOREDrwTextPropertiesTPS::Operation76(oValue);
}

HRESULT QOREDrwTextPropertiesNOA::Operation77(int iValue) {
  return HasDitto() ? E_NOTIMPL : QOREDrwTextPropertiesTPS::Operation77(iValue);
}

HRESULT QOREDrwTextPropertiesNOA::Operation78(double* oValue) {
  return HasDitto() ? E_NOTIMPL : QOREDrwTextPropertiesTPS::Operation78(oValue);
}

HRESULT QOREDrwTextPropertiesNOA::Operation79(double iValue) {
  return HasDitto() ? E_NOTIMPL : QOREDrwTextPropertiesTPS::Operation79(iValue);
}

HRESULT QOREDrwTextPropertiesNOA::Operation80(int* oValue) {
  return HasDitto() ? E_NOTIMPL : QOREDrwTextPropertiesTPS::Operation80(oValue);
}

HRESULT QOREDrwTextPropertiesNOA::Operation81(int iValue) {
  return HasDitto() ? E_NOTIMPL : QOREDrwTextPropertiesTPS::Operation81(iValue);
}

HRESULT QOREDrwTextPropertiesNOA::Operation82(int* oValue) {
  return HasDitto() ? E_NOTIMPL : QOREDrwTextPropertiesTPS::Operation82(oValue);
}

HRESULT QOREDrwTextPropertiesNOA::Operation83(int iValue) {
  return HasDitto() ? E_NOTIMPL : QOREDrwTextPropertiesTPS::Operation83(iValue);
}

HRESULT QOREDrwTextPropertiesNOA::Operation84(int* oValue) {
  return HasDitto() ? E_NOTIMPL : QOREDrwTextPropertiesTPS::Operation84(oValue);
}

HRESULT QOREDrwTextPropertiesNOA::Operation85(int iValue) {
  return HasDitto() ? E_NOTIMPL : QOREDrwTextPropertiesTPS::Operation85(iValue);
}

HRESULT QOREDrwTextPropertiesNOA::Operation91(int* oValue) {
  return HasDitto() ? E_NOTIMPL : QOREDrwTextPropertiesTPS::Operation91(oValue);
}

HRESULT QOREDrwTextPropertiesNOA::Operation92(int iValue) {
  return HasDitto() ? E_NOTIMPL : QOREDrwTextPropertiesTPS::Operation92(iValue);
}

HRESULT QOREDrwTextPropertiesNOA::Operation93(int* oValue) {
  return HasDitto() ? E_NOTIMPL : QOREDrwTextPropertiesTPS::Operation93(oValue);
}

HRESULT QOREDrwTextPropertiesNOA::Operation94(int iValue) {
  return HasDitto() ? E_NOTIMPL : QOREDrwTextPropertiesTPS::Operation94(iValue);
}

HRESULT QOREDrwTextPropertiesNOA::Operation95(double* oValue) {
  return HasDitto() ? E_NOTIMPL : QOREDrwTextPropertiesTPS::Operation95(oValue);
}

HRESULT QOREDrwTextPropertiesNOA::Operation96(double iValue) {
  return HasDitto() ? E_NOTIMPL : QOREDrwTextPropertiesTPS::Operation96(iValue);
}

HRESULT QOREDrwTextPropertiesNOA::Operation97(int* iValue) {
  return HasDitto() ? E_NOTIMPL : QOREDrwTextPropertiesTPS::Operation97(iValue);
}

HRESULT QOREDrwTextPropertiesNOA::Operation98(int iValue) {
  return HasDitto() ? E_NOTIMPL : QOREDrwTextPropertiesTPS::Operation98(iValue);
}

HRESULT QOREDrwTextPropertiesNOA::Operation99(int* iValue) {
  return HasDitto() ? E_NOTIMPL : QOREDrwTextPropertiesTPS::Operation99(iValue);
}

HRESULT QOREDrwTextPropertiesNOA::Operation100(int iValue) {
  return HasDitto() ? E_NOTIMPL : QOREDrwTextPropertiesTPS::Operation100(iValue);
}
