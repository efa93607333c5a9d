/*
 * Looks up the objects designated by an annotation and the view belonging to an annotation or a
 * specification object. Annotations are resolved through their QORDrwComponent, while other
 * objects use a shared table filled by SetDifviewOf. Calls are logged first and outputs cleared
 * before validation, so a failure leaves no stale result.
 */
#include "QORTPSMBDServices.h"

#include "QORDrwComponent.h"
#include "QORPerObject.h"

namespace {
QORStandInCalls& CallRecord() {
  static QORStandInCalls calls;
  return calls;
}
QORPerObject<QORBaseUnknown_var>& Views() {
  static QORPerObject<QORBaseUnknown_var> views;
  return views;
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
  // An annotation whose view is missing or lacks the interface still gives S_OK with a null oView,
  // so callers must test the view. The overload below returns E_FAIL instead.
  oView = QORQuery<QORIMBDView>(annotation->View());
  return S_OK;
}

HRESULT QORTPSMBDServices::GetDifview(QORISpecObject* iObject, QORIMBDView_var& oView) {
  CallRecord().Record("QORTPSMBDServices", "GetDifview", iObject);
  oView = nullptr;
  if (!iObject) return E_INVALIDARG;
  const QORBaseUnknown_var* view = Views().Find(iObject);
  if (!view) return E_FAIL;
  oView = QORQuery<QORIMBDView>(view->get());
  return oView ? S_OK : E_FAIL;
}

void QORTPSMBDServices::SetDifviewOf(QORBaseUnknown* iObject, QORBaseUnknown* iView) {
  Views().Set(iObject, QORBaseUnknown_var(iView));
}

// Drops the registered views as well as the log; ClearCalls keeps the views.
void QORTPSMBDServices::Reset() {
  CallRecord().Clear();
  Views().Clear();
}

const QORStandInCalls& QORTPSMBDServices::Calls() { return CallRecord(); }

void QORTPSMBDServices::ClearCalls() { CallRecord().Clear(); }
