#include "QORETestAdapter.h"

QOR_DEFINE_CLASS(QORETestAdapter, QORCacheExtension, QORITestAdapter::MetaObject(), QORTracked, "QORTestObject",
                 "QORTestOther")
QOR_DEFINE_BOA(QORITestAdapter, QORETestAdapter)

HRESULT QORETestAdapter::GetLateType(const char** oName) {
  if (!oName) return E_POINTER;
  *oName = GetImpl()->IsA();
  return S_OK;
}

HRESULT QORETestAdapter::Touch(int* oTouches) {
  if (!oTouches) return E_POINTER;
  *oTouches = ++touches_;
  return S_OK;
}
