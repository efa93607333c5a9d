/*
 * A cell keeps one reference on its factory and gives out its geometry through the
 * GetFirstGeometry of the derived class.
 */
#include "QORCell.h"

#include <cstring>

#include "QORBody.h"
#include "QORGeometry.h"

int QORCell::IsAKindOf(const char* iClassName) const {
  // The geometry class name is accepted too, so a cell also passes as a geometry.
  return iClassName &&
         (std::strcmp(iClassName, ClassName()) == 0 || std::strcmp(iClassName, QORGeometry::ClassName()) == 0);
}

QORCell::~QORCell() {
  if (container_) container_->Release();
}

QORGeoFactory* QORCell::GetContainer(int iKind, int iMode) const {
  return iKind == 1 && iMode == 8 ? container_ : nullptr;
}

void QORCell::SetContainer(QORGeoFactory* iFactory) {
  // Adding the new reference before releasing the old one keeps the factory alive when the same
  // one is set again.
  if (iFactory) iFactory->AddRef();
  if (container_) container_->Release();
  container_ = iFactory;
}

HRESULT QORCell::GetGeometry(int iMode, QORBaseUnknown** oGeometry) const {
  if (!oGeometry) return E_POINTER;
  *oGeometry = nullptr;
  if (iMode != 0) return E_FAIL;
  return GetFirstGeometry(oGeometry);
}
