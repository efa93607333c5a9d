#include "QORIJvdObject.h"

HRESULT QORJvdSharedServices::GetValueAsString(QORIJvdObject* iObject, const QORUnicodeString& iName,
                                               QORUnicodeString& oText) {
  if (!iObject) return E_FAIL;
  QORIJvdParm* parm = nullptr;
  if (FAILED(iObject->GetAttribute(iName, &parm)) || !parm) return E_FAIL;
  QORIJvdParm_var held = QORIJvdParm_var::Adopt(parm);
  return held->GetValueText(&oText);
}
