// Who receives what an object dispatches: the objects that connected to it,
// in the order they connected, each once per link. Receivers are kept by weak
// reference (a receiver that dies drops out); nothing is owned.
//
// A dispatcher is also a publisher of the event system: GetConnexion names
// its event, and Send, after the receivers, fires the callbacks registered on
// the dispatcher (its address) for that name, with the notification.
#pragma once

#include <vector>

#include "QORNotification.h"
#include "QORWeakRef.h"

class QORNotificationDispatcher {
 public:
  QORNotificationDispatcher() = default;
  QORNotificationDispatcher(const QORNotificationDispatcher&) = delete;
  QORNotificationDispatcher& operator=(const QORNotificationDispatcher&) = delete;

  void AddReceiver(QORBaseUnknown* iReceiver);
  // Removes one link of the receiver; false when it had none.
  bool RemoveReceiver(QORBaseUnknown* iReceiver);
  // How many links the receiver has (0 when none).
  int LinksOf(QORBaseUnknown* iReceiver) const;
  int ReceiverCount() const;
  // Calls Receive on the model events of every live receiver, in order, then
  // the event system's callbacks on this dispatcher for its event.
  void Send(QORNotification& iNotification);
  // The name of the event the dispatcher fires (one name object for every
  // dispatcher: the dispatcher itself is the publisher).
  const char* GetConnexion() const;

 private:
  struct Link {
    const void* identity = nullptr;
    QORWeakRefBase weak;
  };
  void Prune();
  std::vector<Link> links_;
};
