// The subscription of a model object to the events it depends on (annotations,
// sets, views, construction geometry, drafting objects showing annotations).
//
//   Subscribe()     registers the object's callbacks.
//   Unsubscribe()   removes the callbacks that Subscribe registered.
//   IsSubscribed()  non-zero while subscribed (each implementation says what
//                   it counts).
//   Callback(event, publisher, notification, client data, id)   the reaction
//                   to an event of the event system (QOREventSubscriber.h).
#pragma once

#include "QORInterface.h"

class QORNotification;

// clang-format off
#define QORITPSSubscriber_OPERATIONS(OP) \
  OP(HRESULT, Subscribe, (), ()) \
  OP(HRESULT, Unsubscribe, (), ()) \
  OP(int, IsSubscribed, (), ()) \
  OP(void, Callback, (const char* iEvent, void* iPublisher, QORNotification* iNotification, void* iClientData, int iCallbackId), (iEvent, iPublisher, iNotification, iClientData, iCallbackId))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSSubscriber, QORBaseUnknown, "QORTPSInterfaces", QORITPSSubscriber_OPERATIONS)
