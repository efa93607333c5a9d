// The subscriber of welds: it follows one event of each knowledge parameter
// of the weld's welding feature (a "QORWeldUser" feature that the drafting
// welding symbol stands for); on an event the weld's drafting text
// properties are refreshed. Subscribe and Unsubscribe also do what the
// common base does.
#pragma once

#include "QORETPSSubscriberBase.h"
#include "QORExtensionMacros.h"
#include "QORListValQORBaseUnknown_var.h"

class QORETPSSubscriberWeld : public QORETPSSubscriberBase {
  QOR_DECLARE_CLASS(QORETPSSubscriberWeld)
 public:
  // S_OK without parameters; else S_OK when one parameter at least has
  // events, E_FAIL otherwise.
  HRESULT Subscribe() override;
  HRESULT Unsubscribe() override;
  int IsSubscribed() override { return subscribed_ ? 1 : 0; }
  void Callback(const char* iEvent, void* iPublisher, QORNotification* iNotification, void* iClientData,
                int iCallbackId) override;

 private:
  QORListValQORBaseUnknown_var Parameters();
  HRESULT Follow(bool iSubscribe);
  bool subscribed_ = false;
};
