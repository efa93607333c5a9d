// The common base of the annotation subscribers (semantic annotations,
// dimensions, welds, tables, texts). A subscribed annotation follows the
// support plane of its drafting representation: Subscribe adds the
// annotation to the plane's view-plane observers, Unsubscribe removes it.
// The base keeps no state: every Subscribe adds the annotation once more and
// every Unsubscribe removes it once, without looking at what was done before.
//
// Subscribe and Unsubscribe answer E_POINTER when the annotation has no
// QORITPSDrawable, and S_OK otherwise, also when nothing is there to follow
// (no drawing component, no 3D position, no support plane, a plane that
// cannot be observed). IsSubscribed answers 0 and Callback ignores every event.
#pragma once

#include "QOREventSubscriber.h"

class QORNotification;

class QORETPSSubscriberBase : public QOREventSubscriber {
 public:
  QORETPSSubscriberBase();
  ~QORETPSSubscriberBase() override;

  virtual HRESULT Subscribe();
  virtual HRESULT Unsubscribe();
  virtual int IsSubscribed();
  virtual void Callback(const char* iEvent, void* iPublisher, QORNotification* iNotification, void* iClientData,
                        int iCallbackId);

 private:
  // Adds the annotation to (or removes it from) its support plane's observers.
  HRESULT FollowSupportPlane(bool iAdd);
};
