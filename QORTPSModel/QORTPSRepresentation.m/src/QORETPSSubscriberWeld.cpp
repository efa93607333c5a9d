/*
 * Follows the boolean parameters of the weld feature behind a weld annotation. Parameters walks
 * from the drawable through the drafting annotation and its welding model to the feature, and
 * gives an empty list when a link is missing. Follow adds or removes the callback on the usable
 * ones, and Subscribe and Unsubscribe call the common base after it.
 */
#include "QORETPSSubscriberWeld.h"

#include "QORCGUpdateInterfaces.h"
#include "QORIDftAnnotation.h"
#include "QORIDrwTextProperties.h"
#include "QORIDrwWeldingModel.h"
#include "QORIJvdParm.h"
#include "QORISpecObject.h"
#include "QORITPSSubscriber.h"
#include "QORIZEKDrawable.h"
#include "QORKweInterfaces.h"

QOR_DEFINE_CLASS(QORETPSSubscriberWeld, QORDataExtension, QOREventSubscriber::MetaObject(), QORUntracked, "QORTPSWeld")
QOR_DEFINE_TIE(QORITPSSubscriber, QORETPSSubscriberWeld, QORTieNew)

QORListValQORBaseUnknown_var QORETPSSubscriberWeld::Parameters() {
  QORListValQORBaseUnknown_var parameters;
  QORIZEKDrawable_var drawable = QORQuery<QORIZEKDrawable>(this);
  if (!drawable) return parameters;
  QORIDftAnnotation_var drafting;
  drawable->GetDraftingAnnotation(drafting.Out());
  QORIDrwWeldingModel_var welding = QORQuery<QORIDrwWeldingModel>(drafting);
  if (!welding) return parameters;
  QORBaseUnknown_var feature;
  // Starts at a nonzero value, so the feature is accepted only if the call itself sets kind to 0.
  int kind = 6;
  if (welding->GetWeldFeature(feature.Out(), kind, 1) != S_OK || kind != 0 || !feature) return parameters;
  QORIParmPublisher_var publisher = QORQuery<QORIParmPublisher>(feature);
  QORISpecObject_var spec = QORQuery<QORISpecObject>(feature);
  if (!publisher || !QORQuery<QORIAnnWeldAnnotable>(feature) || !spec) return parameters;
  QORIKweModelServices_var services = QORJvdGlobalFunctions::GetModelServices();
  // Features of another type yield no parameters, even when they can publish some.
  if (!services || !spec->IsOfType("QORWeldUser")) return parameters;
  services->ListParameters(QORBaseUnknown_var(publisher.get()), &parameters, QORJvd::Boolean, 0);
  return parameters;
}

HRESULT QORETPSSubscriberWeld::Follow(bool iSubscribe) {
  const QORListValQORBaseUnknown_var parameters = Parameters();
  if (parameters.Size() == 0) return S_OK;
  // Stands only when the list has entries but none is usable; with three parameters, one that has
  // both interfaces is enough for S_OK.
  HRESULT result = E_FAIL;
  for (const QORBaseUnknown_var& parameter : parameters) {
    QORIParmEvents_var events = QORQuery<QORIParmEvents>(parameter);
    if (!QORQuery<QORIJvdParm>(parameter) || !events) continue;
    // Set inside the loop, so the flag changes only once a usable parameter is reached.
    subscribed_ = iSubscribe;
    result = S_OK;
    events->SelectEvents(1);
    if (iSubscribe)
      AddCallback(events.get(), events->GetEventNameA(), QORCallbackOf(&QORETPSSubscriberWeld::Callback), nullptr);
    else
      RemoveCallbacksOn(events.get(), events->GetEventNameA(), nullptr);
  }
  return result;
}

HRESULT QORETPSSubscriberWeld::Subscribe() {
  // Without this test a second call would add another callback to each parameter.
  if (subscribed_) return S_OK;
  const HRESULT result = Follow(true);
  // Called even when Follow failed; the caller gets Follow's result.
  QORETPSSubscriberBase::Subscribe();
  return result;
}

HRESULT QORETPSSubscriberWeld::Unsubscribe() {
  if (!subscribed_) return S_OK;
  const HRESULT result = Follow(false);
  QORETPSSubscriberBase::Unsubscribe();
  return result;
}

void QORETPSSubscriberWeld::Callback(const char*, void*, QORNotification*, void*, int) {
  // Neither the event nor the publisher is examined, so each followed parameter has the same
  // effect.
  QORIDrwTextProperties_var properties = QORQuery<QORIDrwTextProperties>(this);
  if (!properties) return;
  int none = 0;
  properties->Operation110(&none);
}
