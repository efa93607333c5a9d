#include "QORTestComponent.h"

QOR_DEFINE_CLASS(QORTestComponent, QORComponent, QORITestService::MetaObject(), QORTracked, "QORTestComponent")
QOR_DEFINE_BOA(QORITestService, QORTestComponent)
QOR_DEFINE_CREATION_BY_NAME(QORTestComponent)
QOR_DEFINE_FOREIGN_INTERFACE(QORITestForeignBody, "QORTestForeignFramework")

HRESULT QORTestComponent::Add(int iFirst, int iSecond, int* oSum) {
  if (!oSum) return E_POINTER;
  *oSum = iFirst + iSecond;
  return S_OK;
}
