#include "QORETestData.h"

#include "QORTestInterfaces.h"

QOR_DEFINE_CLASS(QORETestData, QORDataExtension, QORBaseUnknown::MetaObject(), QORTracked, "QORTestObject",
                 "QORTestOther", "QORTestThird")
QOR_DEFINE_TIE(QORITestCounter, QORETestData, QORTieReuse)
QOR_DEFINE_TIE(QORITestNamedCounter, QORETestData, QORTieNew)
QOR_DEFINE_TIE_FORM2(QORITestForm2, QORETestData, QORTieNew)

HRESULT QORETestData::GetValue(int* oValue) {
  if (!oValue) return E_POINTER;
  *oValue = value_;
  return S_OK;
}

HRESULT QORETestData::SetValue(int iValue) {
  value_ = iValue;
  return S_OK;
}

HRESULT QORETestData::GetName(const char** oName) {
  if (!oName) return E_POINTER;
  *oName = GetImpl()->IsA();
  return S_OK;
}
