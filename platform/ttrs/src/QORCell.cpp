#include "QORCell.h"

#include <cstring>

int QORCell::IsAKindOf(const char* iClassName) const { return iClassName && std::strcmp(iClassName, ClassName()) == 0; }

HRESULT QORCell::GetGeometry(int iMode, QORBaseUnknown** oGeometry) const {
  if (!oGeometry) return E_POINTER;
  *oGeometry = nullptr;
  if (iMode != 0) return E_FAIL;
  return GetFirstGeometry(oGeometry);
}
