#include "QORTPSMBDServices.h"

#include "QORDrwComponent.h"

namespace {
QORStandInCalls& CallRecord() {
  static QORStandInCalls calls;
  return calls;
}
}  // namespace

HRESULT QORTPSMBDServices::GetTTRSForAnnot(QORIDftAnnotation* iAnnotation, QORListValQORBaseUnknown_var& oObjects) {
  CallRecord().Record("QORTPSMBDServices", "GetTTRSForAnnot", iAnnotation);
  oObjects.RemoveAll();
  if (!iAnnotation) return E_INVALIDARG;
  QORDrwComponent* annotation = QORDrwComponent::From(iAnnotation);
  if (!annotation) return E_FAIL;
  oObjects = annotation->DesignatedObjects();
  return S_OK;
}

HRESULT QORTPSMBDServices::GetDifview(QORIDftAnnotation* iAnnotation, QORIMBDView_var& oView) {
  CallRecord().Record("QORTPSMBDServices", "GetDifview", iAnnotation);
  oView = nullptr;
  if (!iAnnotation) return E_INVALIDARG;
  QORDrwComponent* annotation = QORDrwComponent::From(iAnnotation);
  if (!annotation) return E_FAIL;
  oView = QORQuery<QORIMBDView>(annotation->View());
  return S_OK;
}

const QORStandInCalls& QORTPSMBDServices::Calls() { return CallRecord(); }

void QORTPSMBDServices::ClearCalls() { CallRecord().Clear(); }
