// The events of a specification object of the feature model.
//
//   GetChangeEventName()     the name of the event the object fires when it
//                            changes (one name object per object).
//   AddSubscription(publisher, event, callback, interface name, client data)
//                            the object subscribes itself to the publisher's
//                            event: when it fires, the object is asked for the
//                            named interface and the callback is called on
//                            that answer (AddCallbackOnInterface); the id, or
//                            0 when nothing was registered.
//   RemoveSubscription(publisher, event, interface name, client data)
//                            removes those subscriptions of the object (a null
//                            client data matches any).
#pragma once

#include "QOREventSubscriber.h"
#include "QORInterface.h"

// clang-format off
#define QORISpecEvents_OPERATIONS(OP)                                                                  \
  OP(const char*, GetChangeEventName, (), ())                                                          \
  OP(int, AddSubscription, (QORBaseUnknown * iPublisher, const char* iEvent, QORCallbackFunction iCallback, \
     const char* iInterfaceName, void* iClientData), (iPublisher, iEvent, iCallback, iInterfaceName, iClientData)) \
  OP(void, RemoveSubscription, (QORBaseUnknown * iPublisher, const char* iEvent, const char* iInterfaceName, \
     void* iClientData), (iPublisher, iEvent, iInterfaceName, iClientData))
// clang-format on
QOR_DECLARE_INTERFACE(QORISpecEvents, QORBaseUnknown, "QORSpecInterfaces", QORISpecEvents_OPERATIONS)
