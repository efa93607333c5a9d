#include "QORETPSSemanticGDTToleranceAdapt.h"

#include "QORTPSAnnotation.h"

QORETPSSemanticGDTToleranceAdapt::QORETPSSemanticGDTToleranceAdapt() noexcept = default;
QORETPSSemanticGDTToleranceAdapt::~QORETPSSemanticGDTToleranceAdapt() = default;

QORTPSToleranceNumberFormat* QORETPSSemanticGDTToleranceAdapt::Format(const char* iOperation, int iType) const {
  QORTPSAnnotation* annotation = QORTPSAnnotation::From(GetImpl());
  if (!annotation) return nullptr;
  QORTPSToleranceNumberFormat& format = annotation->ToleranceFormat();
  format.calls.Record("QORETPSSemanticGDTToleranceAdapt", iOperation, iType);
  return &format;
}

namespace {
template <class T>
HRESULT Read(QORTPSToleranceNumberFormat* iFormat, T* oValue, const T& iValue) {
  if (!iFormat) return E_FAIL;
  if (!oValue) return E_POINTER;
  *oValue = iValue;
  return S_OK;
}
template <class T>
HRESULT Write(QORTPSToleranceNumberFormat* iFormat, T& oField, const T& iValue) {
  if (!iFormat) return E_FAIL;
  oField = iValue;
  return S_OK;
}
}  // namespace

HRESULT QORETPSSemanticGDTToleranceAdapt::GetPrecision(int* oDecimals, int iType) {
  QORTPSToleranceNumberFormat* f = Format("GetPrecision", iType);
  return Read(f, oDecimals, f ? f->precision : 0);
}
HRESULT QORETPSSemanticGDTToleranceAdapt::SetPrecision(int iDecimals, int iType) {
  QORTPSToleranceNumberFormat* f = Format("SetPrecision", iType);
  return f ? Write(f, f->precision, iDecimals) : E_FAIL;
}
HRESULT QORETPSSemanticGDTToleranceAdapt::GetSeparator(int* oCode, int iType) {
  QORTPSToleranceNumberFormat* f = Format("GetSeparator", iType);
  return Read(f, oCode, f ? f->separator : 0);
}
HRESULT QORETPSSemanticGDTToleranceAdapt::SetSeparator(int iCode, int iType) {
  QORTPSToleranceNumberFormat* f = Format("SetSeparator", iType);
  return f ? Write(f, f->separator, iCode) : E_FAIL;
}
HRESULT QORETPSSemanticGDTToleranceAdapt::GetDisplayTrailingZero(int* oFlag, int iType) {
  QORTPSToleranceNumberFormat* f = Format("GetDisplayTrailingZero", iType);
  return Read(f, oFlag, f ? f->trailingZero : 0);
}
HRESULT QORETPSSemanticGDTToleranceAdapt::SetDisplayTrailingZero(int iFlag, int iType) {
  QORTPSToleranceNumberFormat* f = Format("SetDisplayTrailingZero", iType);
  return f ? Write(f, f->trailingZero, iFlag) : E_FAIL;
}
HRESULT QORETPSSemanticGDTToleranceAdapt::GetDisplayLeadingZero(int* oFlag, int iType) {
  QORTPSToleranceNumberFormat* f = Format("GetDisplayLeadingZero", iType);
  return Read(f, oFlag, f ? f->leadingZero : 0);
}
HRESULT QORETPSSemanticGDTToleranceAdapt::SetDisplayLeadingZero(int iFlag, int iType) {
  QORTPSToleranceNumberFormat* f = Format("SetDisplayLeadingZero", iType);
  return f ? Write(f, f->leadingZero, iFlag) : E_FAIL;
}
HRESULT QORETPSSemanticGDTToleranceAdapt::GetDisplayFactor(int& oFactor, int iType) {
  QORTPSToleranceNumberFormat* f = Format("GetDisplayFactor", iType);
  return Read(f, &oFactor, f ? f->displayFactor : 0);
}
HRESULT QORETPSSemanticGDTToleranceAdapt::GetAvailableDisplayFactor(int& oFactor, int iType) {
  QORTPSToleranceNumberFormat* f = Format("GetAvailableDisplayFactor", iType);
  return Read(f, &oFactor, f ? f->availableDisplayFactor : 0);
}
HRESULT QORETPSSemanticGDTToleranceAdapt::GetFormatName(QORUnicodeString& oName, int iType) {
  QORTPSToleranceNumberFormat* f = Format("GetFormatName", iType);
  return Read(f, &oName, f ? f->name : QORUnicodeString());
}
HRESULT QORETPSSemanticGDTToleranceAdapt::SetFormatName(const QORUnicodeString& iName, int iType) {
  QORTPSToleranceNumberFormat* f = Format("SetFormatName", iType);
  return f ? Write(f, f->name, iName) : E_FAIL;
}
HRESULT QORETPSSemanticGDTToleranceAdapt::SetDisplayFactor(const int& iFactor, int iType) {
  QORTPSToleranceNumberFormat* f = Format("SetDisplayFactor", iType);
  return f ? Write(f, f->displayFactor, iFactor) : E_FAIL;
}
HRESULT QORETPSSemanticGDTToleranceAdapt::GetNumDisplayProperties(int& oFirst, int& oSecond, int& oThird, int& oFourth,
                                                                  int iType) {
  QORTPSToleranceNumberFormat* f = Format("GetNumDisplayProperties", iType);
  if (!f) return E_FAIL;
  oFirst = f->properties[0];
  oSecond = f->properties[1];
  oThird = f->properties[2];
  oFourth = f->properties[3];
  return S_OK;
}
