// The subscriber of dimensions and non-semantic dimensions: while the
// dimension's surface-set work mode is 1, it follows two events of the
// knowledge parameter of its generative dimension (client data 1 and 2) and
// hands each to the generative dimension (HandleParmEvent1, 2). The
// subscriptions are the dimension's own, made through its specification
// events by the interface name "QORITPSSubscriber" (the event system holds
// the dimension weakly: they go with it). Subscribe and Unsubscribe also do
// what the common base does, whatever the parameter.
#pragma once

#include "QORETPSSubscriberBase.h"
#include "QORExtensionMacros.h"

class QORETPSSubscriberDim : public QORETPSSubscriberBase {
  QOR_DECLARE_CLASS(QORETPSSubscriberDim)
 public:
  QORETPSSubscriberDim();
  ~QORETPSSubscriberDim() override;

  // S_OK, or E_FAIL when the parameter or the dimension lacks its events.
  HRESULT Subscribe() override;
  HRESULT Unsubscribe() override;
  int IsSubscribed() override { return subscribed_ ? 1 : 0; }
  void Callback(const char* iEvent, void* iPublisher, QORNotification* iNotification, void* iClientData,
                int iCallbackId) override;

 private:
  // The knowledge parameter of the dimension's generative dimension (its
  // first), or null.
  QORBaseUnknown_var Parameter();
  bool subscribed_ = false;
};
