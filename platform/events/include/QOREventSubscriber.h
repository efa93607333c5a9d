// The host's event system: subscribers register callbacks on a publisher for
// a named event, and the publisher's code fires the event. Event names are
// objects: each event has one name object (a static text that a class gives,
// such as QORViewer::VIEWER_BACKGROUND_CHANGED()), and callbacks are matched
// by the identity of that object, never by its text.
//
// A callback is a member function of the subscriber object, taken as a
// pointer to a member of QORBaseUnknown:
//
//   int id = AddCallback(subscriber, publisher, QORViewer::VIEWER_BACKGROUND_CHANGED(),
//                        QORCallbackOf(&QORMySubscriber::OnBackground), nullptr);
//
// Publishers are plain addresses: a model object is given by its identity
// (its QORBaseUnknown), a layout, viewer or repository by its own address.
// A publisher given as an object (any of its interfaces) stands for its
// identity, and a subscriber is matched by identity too: two ties of one
// object's interface, asked for apart, are the same subscriber.
// The event system keeps a reference on each subscriber while one of its
// callbacks is registered, and one more for the length of each call, so a
// callback may remove callbacks (its own too) while it runs. Ids are
// positive and not reused until Reset; removing an id that is not registered, or with
// another subscriber or publisher, does nothing.
#pragma once

#include <vector>

#include "QORBaseUnknown.h"

class QORNotification;

using QORCallbackFunction = void (QORBaseUnknown::*)(const char* iEvent, void* iPublisher,
                                                     QORNotification* iNotification, void* iClientData,
                                                     int iCallbackId);

// A member of a class deriving QORBaseUnknown (through a single chain of
// bases) as a callback.
template <class C>
QORCallbackFunction QORCallbackOf(void (C::*iMember)(const char*, void*, QORNotification*, void*, int)) {
  return static_cast<QORCallbackFunction>(iMember);
}

// 0 (nothing registered) for a null subscriber, event name or callback.
int AddCallback(QORBaseUnknown* iSubscriber, void* iPublisher, const char* iEvent, QORCallbackFunction iCallback,
                void* iClientData);
int AddCallback(QORBaseUnknown* iSubscriber, QORBaseUnknown* iPublisher, const char* iEvent,
                QORCallbackFunction iCallback, void* iClientData);
void RemoveCallback(QORBaseUnknown* iSubscriber, void* iPublisher, int iCallbackId);
void RemoveCallback(QORBaseUnknown* iSubscriber, QORBaseUnknown* iPublisher, int iCallbackId);
// The subscriber's callbacks on the publisher for the event with that client
// data; a null event name removes them for every event (any client data).
void RemoveCallbacksOn(QORBaseUnknown* iSubscriber, void* iPublisher, const char* iEvent, void* iClientData);
void RemoveCallbacksOn(QORBaseUnknown* iSubscriber, QORBaseUnknown* iPublisher, const char* iEvent,
                       void* iClientData);
void QORSysRemoveSubscriberCallback(QORBaseUnknown* iSubscriber, int iCallbackId);

// Callbacks found by interface on the subscriber: when the event fires, the
// subscriber is asked for the interface and the callback is called on its
// answer (nothing when it does not answer). The subscriber is held weakly:
// an object that subscribes itself this way may go, and its callbacks go
// with it. Removal: a null event name matches every event, a null client
// data any client data. What QORISpecEvents's subscriptions are made of.
int AddCallbackOnInterface(QORBaseUnknown* iSubscriber, QORBaseUnknown* iPublisher, const char* iEvent,
                           QORCallbackFunction iCallback, const QORIID& iInterface, void* iClientData);
void RemoveCallbacksOnInterface(QORBaseUnknown* iSubscriber, QORBaseUnknown* iPublisher, const char* iEvent,
                                const QORIID& iInterface, void* iClientData);

// The base the host gives its subscriber classes: the event-system functions
// as members with the object itself as subscriber. A subscriber that is
// destroyed drops whatever callbacks are left registered for it.
class QOREventSubscriber : public QORBaseUnknown {
 public:
  QOREventSubscriber() = default;
  ~QOREventSubscriber() override;

  // The meta-object of the host's subscriber base (the base meta-object of
  // the module's subscriber classes that say so).
  static QORMetaClass* MetaObject();

  virtual int AddCallback(void* iPublisher, const char* iEvent, QORCallbackFunction iCallback, void* iClientData);
  virtual void RemoveCallback(void* iPublisher, int iCallbackId);
  virtual void RemoveCallbacksOn(void* iPublisher, const char* iEvent, void* iClientData);
  // The same with an object as publisher: its identity.
  int AddCallback(QORBaseUnknown* iPublisher, const char* iEvent, QORCallbackFunction iCallback, void* iClientData);
  void RemoveCallback(QORBaseUnknown* iPublisher, int iCallbackId);
  void RemoveCallbacksOn(QORBaseUnknown* iPublisher, const char* iEvent, void* iClientData);
  // Every callback of this subscriber on the publisher.
  virtual void RemoveSubscriberCallbacks(void* iPublisher);
  // This platform has one event system for every subscriber: null.
  virtual void* GetCallbackManager();
  // Subscriptions by interface: the callback is called on the publisher's
  // answer to the interface when the event fires (not registered when the
  // publisher does not answer it). The publisher is an object here.
  virtual int AddSubscription(QORBaseUnknown* iPublisher, const char* iEvent, QORCallbackFunction iCallback,
                              const QORIID& iInterface, void* iClientData);
  virtual int AddSubscription(QORBaseUnknown* iPublisher, const char* iEvent, QORCallbackFunction iCallback,
                              const char* iInterfaceName, void* iClientData);
  virtual void RemoveSubscriptionsOn(QORBaseUnknown* iPublisher, const char* iEvent, const QORIID& iInterface,
                                     void* iClientData);
  virtual void RemoveSubscriptionsOn(QORBaseUnknown* iPublisher, const char* iEvent, const char* iInterfaceName,
                                     void* iClientData);
  virtual void RemoveInterfaceSubscriptions(QORBaseUnknown* iPublisher, const QORIID& iInterface);
  virtual void RemoveInterfaceSubscriptions(QORBaseUnknown* iPublisher, const char* iInterfaceName);
};

// Firing and reading back, for the platform's publishers, tests and the
// host program.
class QOREventSystem {
 public:
  struct Callback {
    int id = 0;
    const void* subscriber = nullptr;  // the object registered
    const void* identity = nullptr;    // its identity (the object it extends)
    const void* publisher = nullptr;
    const char* event = nullptr;
    void* clientData = nullptr;
  };

  // Calls, in the order they were registered, every callback on the
  // publisher for the event (the name object); answers how many ran.
  static int Fire(void* iPublisher, const char* iEvent, QORNotification* iNotification);
  // An object as publisher: its identity.
  static int Fire(QORBaseUnknown* iPublisher, const char* iEvent, QORNotification* iNotification);
  static std::vector<Callback> Callbacks();
  // Callbacks registered on the publisher (any when null), for the event
  // (any when null), by subscribers of that identity (any when null). An
  // object publisher is counted by its identity (QORIdentityOf).
  static int Count(const void* iPublisher, const char* iEvent = nullptr, const void* iIdentity = nullptr);
  // Drops every callback of a publisher that goes away.
  static void RemovePublisher(const void* iPublisher);
  // Drops every callback (and the references on their subscribers).
  static void Reset();
};
