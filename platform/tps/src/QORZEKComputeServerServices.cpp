#include "QORZEKComputeServerServices.h"

#include "QORITPS.h"
#include "QORTPSSetObject.h"
#include "QORVar.h"

namespace {
// The set of the annotation (a reference held by the handle), or null.
QORBaseUnknown_var SetOf(QORBaseUnknown* iAnnotation) {
  QORVar<QORITPS> tps = QORQuery<QORITPS>(iAnnotation);
  QORBaseUnknown_var set;
  if (tps) tps->GetSet(set.Out());
  return set;
}
}  // namespace

bool QORZEKComputeServerServices::IsAsmeOrAnsiStandard(QORBaseUnknown* iAnnotation) {
  QORBaseUnknown_var set = SetOf(iAnnotation);
  const QORTPSSetObject* object = QORTPSSetObject::FromObject(set.get());
  return object && object->IsAsmeOrAnsi();
}

bool QORZEKComputeServerServices::Is_ISO_14405_2016_Supported(QORBaseUnknown* iAnnotation) {
  QORBaseUnknown_var set = SetOf(iAnnotation);
  const QORTPSSetObject* object = QORTPSSetObject::FromObject(set.get());
  return object && object->ISO14405Supported();
}

HRESULT QORZEKComputeServerServices::GetStandardandSetInfo(QORBaseUnknown* iAnnotation, unsigned char* oFirst,
                                                           unsigned char* oSecond, int*) {
  if (!oFirst || !oSecond) return E_POINTER;
  QORBaseUnknown_var set = SetOf(iAnnotation);
  const QORTPSSetObject* object = QORTPSSetObject::FromObject(set.get());
  if (!object) return E_FAIL;
  *oFirst = object->StandardFirstFlag();
  *oSecond = object->StandardSecondFlag();
  return S_OK;
}
