// The subscriber of tables: it follows the change event of each cell of the
// table's drafting component (a cell's change reaches every sub-string cell
// of the table as a selection change), makes the table a listener of the
// component's text model, and does what the common base does. Whether the
// table is subscribed is the component's answer (QORIDrwSubscriber).
//
// Subscribe without a table model still makes the table a listener (no cell
// to follow); Unsubscribe without one removes the listener as well, so that
// what Subscribe did is undone (see Unsubscribe).
#pragma once

#include "QORETPSSubscriberBase.h"
#include "QORExtensionMacros.h"

class QORETPSSubscriberTable : public QORETPSSubscriberBase {
  QOR_DECLARE_CLASS(QORETPSSubscriberTable)
 public:
  QORETPSSubscriberTable();
  ~QORETPSSubscriberTable() override;

  HRESULT Subscribe() override;
  HRESULT Unsubscribe() override;
  int IsSubscribed() override;
  void Callback(const char* iEvent, void* iPublisher, QORNotification* iNotification, void* iClientData,
                int iCallbackId) override;

 private:
  HRESULT FollowTextModel(const QORBaseUnknown_var& iComponent, bool iSubscribe);
};
