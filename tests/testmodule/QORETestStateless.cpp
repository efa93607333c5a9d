#include "QORETestStateless.h"

#include "QORTestInterfaces.h"

QOR_DEFINE_CLASS(QORETestStateless, QORCodeExtension, QORBaseUnknown::MetaObject(), QORUntracked, "QORTestObject")
QOR_DEFINE_TIE(QORITestStateless, QORETestStateless, QORTieNew)

HRESULT QORETestStateless::Twice(int iValue, int* oValue) {
  if (!oValue) return E_POINTER;
  *oValue = 2 * iValue;
  return S_OK;
}

// Applies only to objects whose late type is QORTestObject.
extern "C" QOR_MODULE_EXPORT int QORTPSConditionTestObjectOnly(QORBaseUnknown* iObject) {
  return iObject && std::string_view(iObject->IsA()) == "QORTestObject" ? 1 : 0;
}
