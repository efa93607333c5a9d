#include "QORTPSOperatorAnnotPlane.h"

#include "QORITPSOperatorAnnotPlane.h"

QOR_DEFINE_CLASS(QORTPSOperatorAnnotPlane, QORComponent, QORBaseUnknown::MetaObject(), QORTracked,
                 "QORTPSOperatorAnnotPlane")
QOR_DEFINE_CREATION_BY_NAME(QORTPSOperatorAnnotPlane)
QOR_DEFINE_TIE(QORITPSOperatorAnnotPlane, QORTPSOperatorAnnotPlane, QORTieNew)

QORTPSOperatorAnnotPlane::~QORTPSOperatorAnnotPlane() { DeleteRedundantSavedViews(); }

void QORTPSOperatorAnnotPlane::DeleteRedundantSavedViews() {
  delete redundantSavedViews_;
  redundantSavedViews_ = nullptr;
}

HRESULT QORTPSOperatorAnnotPlane::Init(QORITPS* iAnnotation, unsigned char iUseAnnotationView) {
  if (!iAnnotation) return E_INVALIDARG;
  DeleteRedundantSavedViews();
  return QORTPSOperatorAnnotPlaneBase::Init(iAnnotation, iUseAnnotationView);
}

HRESULT QORTPSOperatorAnnotPlane::Compute() {
  if (!initialised_ || !positionSet_ || !viewDirectionsSet_ || caseCode_ == 0) return E_FAIL;
  return E_NOTIMPL;
}

HRESULT QORTPSOperatorAnnotPlane::AssociateDefaultSavedView(QORBaseUnknown_var&) { return E_NOTIMPL; }

HRESULT QORTPSOperatorAnnotPlane::GetOrCreateView(QORITPSView**, unsigned char*) { return E_NOTIMPL; }
