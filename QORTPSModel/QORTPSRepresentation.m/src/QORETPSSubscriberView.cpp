/*
 * Turns a change of one view parameter into redisplays. The parameter is looked up again on each
 * Subscribe and Unsubscribe, while subscribed_ remembers whether the callback was added. Callback
 * updates the view first, then its annotations, and notifies the set last.
 */
#include "QORETPSSubscriberView.h"

#include "QORCGUpdateInterfaces.h"
#include "QORITPSSubscriber.h"
#include "QORITPSView.h"
#include "QORITPSVisuUpdate.h"
#include "QORIUnknownList.h"
#include "QORKweInterfaces.h"

QOR_DEFINE_CLASS(QORETPSSubscriberView, QORDataExtension, QOREventSubscriber::MetaObject(), QORTracked, "QORTPSView")
QOR_DEFINE_TIE(QORITPSSubscriber, QORETPSSubscriberView, QORTieNew)

QORBaseUnknown_var QORETPSSubscriberView::RatioEvents() {
  QORITPSView_var view = QORQuery<QORITPSView>(this);
  QORIParmPublisher_var publisher = QORQuery<QORIParmPublisher>(this);
  // The view itself is not used further; the query only restricts the lookup to objects that are
  // views.
  if (!view || !publisher) return QORBaseUnknown_var();
  QORIKweModelServices_var services = QORJvdGlobalFunctions::GetModelServices();
  if (!services) return QORBaseUnknown_var();
  QORBaseUnknown_var parameter;
  services->FindParameter(parameter.Out(), QORBaseUnknown_var(publisher.get()), "DisplayRatioJvd", QORJvd::Boolean);
  return QORQuery<QORIParmEvents>(parameter);
}

HRESULT QORETPSSubscriberView::Subscribe() {
  if (subscribed_) return S_OK;
  QORIParmEvents_var events = QORQuery<QORIParmEvents>(RatioEvents());
  // The flag stays false when the parameter is not found, so a later Subscribe tries again.
  if (!events) return S_OK;
  subscribed_ = true;
  events->SelectEvents(2);
  AddCallback(events.get(), events->GetEventNameB(), QORCallbackOf(&QORETPSSubscriberView::Callback), nullptr);
  return S_OK;
}

HRESULT QORETPSSubscriberView::Unsubscribe() {
  if (!subscribed_) return S_OK;
  QORIParmEvents_var events = QORQuery<QORIParmEvents>(RatioEvents());
  if (!events) return S_OK;
  subscribed_ = false;
  // Same selection and event name as in Subscribe, so the removal names the event that was
  // registered.
  events->SelectEvents(2);
  RemoveCallbacksOn(events.get(), events->GetEventNameB(), nullptr);
  return S_OK;
}

void QORETPSSubscriberView::Callback(const char*, void*, QORNotification*, void*, int) {
  QORITPSView_var view = QORQuery<QORITPSView>(this);
  if (!view) return;
  if (QORITPSVisuUpdate_var update = QORQuery<QORITPSVisuUpdate>(view)) update->ModifyVisu();
  QORIUnknownList* annotations = nullptr;
  if (SUCCEEDED(view->GetAnnotations(&annotations)) && annotations) {
    // Starts at zero, so no item is read if Count does not set it; a count of 3 reads items 0, 1
    // and 2.
    unsigned count = 0;
    annotations->Count(&count);
    for (unsigned index = 0; index < count; ++index) {
      QORBaseUnknown_var annotation;
      annotations->Item(index, annotation.Out());
      if (QORITPSVisuUpdate_var update = QORQuery<QORITPSVisuUpdate>(annotation)) update->ModifyVisu();
    }
    // The list is held by a raw pointer and must be released by hand, unlike the items.
    annotations->Release();
  }
  QORBaseUnknown_var set;
  view->GetSet(set.Out());
  if (QORIZEKViewsObservable_var observable = QORQuery<QORIZEKViewsObservable>(set)) observable->NotifyViewsChanged();
}
