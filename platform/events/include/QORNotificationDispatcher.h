// Who receives what an object dispatches: the objects that connected to it,
// in the order they connected, each once per link. Receivers are kept by weak
// reference (a receiver that dies drops out); nothing is owned.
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
  // Calls Receive on the model events of every live receiver, in order.
  void Send(QORNotification& iNotification);

 private:
  struct Link {
    const void* identity = nullptr;
    QORWeakRefBase weak;
  };
  void Prune();
  std::vector<Link> links_;
};
