// The subscriber of drafting objects linked to 3D annotations (drafting
// texts, GDT, datum features and targets, roughness, weldings, coordinate
// dimensions, tables, indicators, transitions, annotation symbols). Its
// sources are the annotations that the object's own drafting links and its
// leaders' links point to. Subscribed, it follows each source's model
// events: a modified source has its Z copied onto the 3D annotation that
// owns the drafting object, whose associations and drafting properties are
// then refreshed; a deleted source ends every subscription.
//
// The callbacks are registered with the drafting object's subscriber
// interface (a new tie at each request) as subscriber: the event system
// holds a reference on it while they are registered, so the tie lives on
// after Subscribe returns, and a later request's tie is the same subscriber
// (by identity) to remove them.
#pragma once

#include "QOREventSubscriber.h"
#include "QORExtensionMacros.h"
#include "QORListValQORBaseUnknown_var.h"

class QORNotification;

class QORETPSDrwAnnotationSubscriber : public QOREventSubscriber {
  QOR_DECLARE_CLASS(QORETPSDrwAnnotationSubscriber)
 public:
  QORETPSDrwAnnotationSubscriber();
  ~QORETPSDrwAnnotationSubscriber() override;

  // Always S_OK.
  HRESULT Subscribe();
  HRESULT Unsubscribe();
  // 1 while it follows at least one source.
  int IsSubscribed();
  void Callback(const char* iEvent, void* iPublisher, QORNotification* iNotification, void* iClientData,
                int iCallbackId);

 private:
  // The annotations the drafting object is linked to, without duplicates:
  // S_OK when there is one at least.
  HRESULT CollectSources(QORListValQORBaseUnknown_var& oSources);
  // The 3D annotation that owns the drafting object (its QORITPS), or null.
  QORBaseUnknown_var OwningAnnotation();
  void CopyZ(QORBaseUnknown* iSource, const QORBaseUnknown_var& iOwner);

  QORListValQORBaseUnknown_var followed_;
};
