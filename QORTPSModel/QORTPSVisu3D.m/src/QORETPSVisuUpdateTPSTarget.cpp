#include "QORETPSVisuUpdateTPSTarget.h"

#include <new>

#include "QORETPSVisuUpdateTPS.h"
#include "QORIModelEvents.h"
#include "QORITPSDatumTarget.h"
#include "QORIZEKDrawable.h"
#include "QORModify.h"

QOR_DEFINE_CLASS(QORETPSVisuUpdateTPSTarget, QORCodeExtension, QORBaseUnknown::MetaObject(), QORTracked, "QORTPSTarget")
QOR_DEFINE_TIE(QORITPSVisuUpdate, QORETPSVisuUpdateTPSTarget, QORTieNew)

QORETPSVisuUpdateTPSTarget::QORETPSVisuUpdateTPSTarget() = default;
QORETPSVisuUpdateTPSTarget::~QORETPSVisuUpdateTPSTarget() = default;

HRESULT QORETPSVisuUpdateTPSTarget::CreateVisu(unsigned char iMode, QORBaseUnknown* iContext) {
  bool goOn = false;
  const HRESULT gate = QORETPSVisuUpdateTPS::DraftingGate(GetImpl(), &goOn);
  if (!goOn) return gate;
  return QORETPSVisuUpdateBase::CreateVisu(iMode, iContext);
}

HRESULT QORETPSVisuUpdateTPSTarget::ModifyVisu() {
  bool goOn = false;
  const HRESULT gate = QORETPSVisuUpdateTPS::DraftingGate(GetImpl(), &goOn);
  if (!goOn) return gate;
  return QORETPSVisuUpdateBase::ModifyVisu();
}

HRESULT QORETPSVisuUpdateTPSTarget::ModifyVisuOfRelatedFeatures(QORIModelEvents* iEvents) {
  if (!iEvents) return E_FAIL;
  QORIZEKDrawable_var drawable = QORQuery<QORIZEKDrawable>(GetImpl());
  if (!drawable) return E_FAIL;
  QORBaseUnknown_var view;
  if (FAILED(drawable->GetView(view.Out())) || !view) return E_FAIL;
  QORBaseUnknown_var object = QORQuery<QORBaseUnknown>(view);
  QORModify* modify = object ? new (std::nothrow) QORModify(object.get(), IID_QORBaseUnknown, 1) : nullptr;
  if (!modify) return E_FAIL;
  iEvents->Dispatch(*modify);
  modify->Release();
  return S_OK;
}

HRESULT QORETPSVisuUpdateTPSTarget::RetrieveFathers(QORRawCollPV& oFathers) {
  QORITPSDatumTarget_var target = QORQuery<QORITPSDatumTarget>(GetImpl());
  if (!target) return E_FAIL;
  QORBaseUnknown_var datum;
  if (FAILED(target->GetDatum(datum.Out()))) return E_FAIL;
  AppendFather(datum.get(), oFathers);
  return S_OK;
}
