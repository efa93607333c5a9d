// The subscriber of annotation views: it follows the view's boolean
// knowledge parameter "DisplayRatioJvd"; when it changes, the view and each
// of its annotations are redisplayed and the set's views observable is told.
#pragma once

#include "QOREventSubscriber.h"
#include "QORExtensionMacros.h"

class QORNotification;

class QORETPSSubscriberView : public QOREventSubscriber {
  QOR_DECLARE_CLASS(QORETPSSubscriberView)
 public:
  // Always S_OK.
  virtual HRESULT Subscribe();
  virtual HRESULT Unsubscribe();
  virtual int IsSubscribed() { return subscribed_ ? 1 : 0; }
  virtual void Callback(const char* iEvent, void* iPublisher, QORNotification* iNotification, void* iClientData,
                        int iCallbackId);

 private:
  // The events of the view's parameter "DisplayRatioJvd", or null.
  QORBaseUnknown_var RatioEvents();
  bool subscribed_ = false;
};
