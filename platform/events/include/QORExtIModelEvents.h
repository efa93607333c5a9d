// The host's model-event adapter: the base of the classes that answer
// QORIModelEvents on model objects, and a model-event object of its own when
// built with new (it then answers QORIModelEvents itself).
//
// A model-event object knows the objects it is connected to (ConnectTo links,
// in order, one entry per link) and keeps its dispatcher (the objects
// connected to it). Dispatch records the notification and sends it to the
// dispatcher's receivers; Receive records it and passes it to the
// visualization of the extended object (QORI3DGeoVisu::ModifyRep) when it has
// one. A nested dispatch of the same object while it dispatches is dropped, so
// that two objects connected to each other do not loop.
//
// Connection targets and receivers are held by weak reference: model events
// never keep an object alive. A notification is recorded by its class name
// and the object it is about (identity, no reference).
#pragma once

#include <string>
#include <vector>

#include "QORIModelEvents.h"
#include "QORNotificationDispatcher.h"

class QORExtIModelEvents : public QORIModelEvents {
 public:
  struct Record {
    std::string kind;             // class name of the notification
    const void* about = nullptr;  // identity of the object it is about (QORModify), or null
  };

  QORExtIModelEvents();
  ~QORExtIModelEvents() override;

  void Dispatch(QORNotification& iNotification) override;
  QORNotificationDispatcher* GetDispatcher() override { return &dispatcher_; }
  void ConnectTo(QORBaseUnknown* iObject) override;
  void DeconnectFrom(QORBaseUnknown* iObject) override;
  void Receive(QORNotification& iNotification) override;
  // State 2 (the object leaves the model): every link is dropped.
  HRESULT ChangeComponentState(int iFromState, int iToState, const QORBaseUnknown* iContext) override;

  // Read-back.
  // How many ConnectTo links lead to the object (compared by identity).
  int LinksTo(QORBaseUnknown* iObject) const;
  int LinkCount() const;
  const std::vector<Record>& Dispatched() const { return dispatched_; }
  const std::vector<Record>& Received() const { return received_; }

  // The model-event adapter behind an interface pointer of a model object,
  // when the object's QORIModelEvents is one (tie or adapter); else null.
  static QORExtIModelEvents* From(QORIModelEvents* iEvents);

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;
  static Record Describe(QORNotification& iNotification);

 private:
  QORBaseUnknown* Owner();
  struct Target {
    const void* identity = nullptr;
    QORWeakRefBase weak;
  };
  std::vector<Target> targets_;
  QORNotificationDispatcher dispatcher_;
  std::vector<Record> dispatched_;
  std::vector<Record> received_;
  bool dispatching_ = false;
};
