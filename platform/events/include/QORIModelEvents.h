// The host's model-event interface: model objects exchange change
// notifications through it. An object dispatches notifications to the objects
// connected to it and receives those of the objects it is connected to.
//
//   Dispatch(notification)   sends the notification to every object connected
//                            to this one (their Receive).
//   GetDispatcher()          the dispatcher that keeps who is connected to
//                            this object (owned by the object's events).
//   ConnectTo(object)        this object receives, from now on, what the given
//                            object dispatches. Each call makes one more link.
//   DeconnectFrom(object)    removes one link made by ConnectTo.
//   Receive(notification)    a notification of an object this one is
//                            connected to.
#pragma once

#include "QORInterface.h"
#include "QORNotification.h"

class QORNotificationDispatcher;

// clang-format off
#define QORIModelEvents_OPERATIONS(OP)                                          \
  OP(void, Dispatch, (QORNotification & iNotification), (iNotification))       \
  OP(QORNotificationDispatcher*, GetDispatcher, (), ())                         \
  OP(void, ConnectTo, (QORBaseUnknown* iObject), (iObject))                     \
  OP(void, DeconnectFrom, (QORBaseUnknown* iObject), (iObject))                 \
  OP(void, Receive, (QORNotification & iNotification), (iNotification))
// clang-format on
QOR_DECLARE_INTERFACE(QORIModelEvents, QORBaseUnknown, "QORModelEventsInterfaces", QORIModelEvents_OPERATIONS)
