/*
 * Keeps one process-wide list of callbacks and fires events by walking it. The free functions and
 * the subscriber's methods add entries through Register and remove them through RemoveIf, with
 * publishers compared by pointer. An entry holds a reference on its subscriber until it is
 * removed, except one on the subscriber's own interface, which holds it weakly and is dropped once
 * the subscriber is gone. Fire collects the matching ids first and looks each one up again before
 * its call, so a callback may change the list.
 */
#include "QOREventSubscriber.h"

#include <algorithm>
#include <utility>

#include "QORInterface.h"
#include "QORObjectModeler.h"
#include "QORWeakRef.h"

namespace {

// One registration in one of three forms: plain (called on the subscriber), byInterface (called on
// the publisher's answer to the interface) or onSubscriberInterface (called on the subscriber's
// answer). At most one of the two flags is set.
struct Registered {
  QOREventSystem::Callback record;
  QORBaseUnknown* subscriber = nullptr;  // one reference held, unless held weakly
  QORCallbackFunction callback = nullptr;
  QORIID interface {};  // subscriptions by interface: the publisher's answer is called
  bool byInterface = false;
  // Callbacks on the subscriber's answer to the interface: the subscriber
  // is held weakly and asked at each firing.
  bool onSubscriberInterface = false;
  QORWeakRefBase weakSubscriber;
};

struct Registry {
  std::vector<Registered> callbacks;
  // Raised before use, so the first id is 1 and 0 stays free to mean that nothing was registered.
  int lastId = 0;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

// The object must not be null. The pointer returned carries no reference and serves for
// comparison.
const void* IdentityOf(QORBaseUnknown* iObject) {
  void* identity = nullptr;
  if (FAILED(iObject->QueryInterface(IID_QORBaseUnknown, &identity)) || !identity) return iObject;
  static_cast<QORBaseUnknown*>(identity)->Release();
  return identity;
}

// Null stays null and is a publisher value of its own: a callback registered on null is called by
// an event fired on null, not by every event.
void* PublisherIdentity(QORBaseUnknown* iPublisher) {
  return iPublisher ? const_cast<void*>(IdentityOf(iPublisher)) : nullptr;
}

// Weakly held subscribers that went take their callbacks with them.
void DropGoneSubscribers() {
  // Nothing is released here, since a weak entry took no reference.
  std::erase_if(TheRegistry().callbacks, [](const Registered& entry) {
    return entry.onSubscriberInterface && entry.weakSubscriber.IsExpired();
  });
}

// Whether the entry's subscriber is the given one: the same pointer or the
// same identity (the identity asked only when the pointer differs).
class SubscriberMatch {
 public:
  // The removal lambdas capture the matcher by reference, so an identity asked for once serves the
  // whole pass. A null subscriber matches no entry.
  explicit SubscriberMatch(QORBaseUnknown* iSubscriber) : subscriber_(iSubscriber) {}
  bool operator()(const Registered& iEntry) {
    if (!subscriber_) return false;
    if (iEntry.subscriber == subscriber_) return true;
    if (!identity_) identity_ = IdentityOf(subscriber_);
    return iEntry.record.identity == identity_;
  }

 private:
  QORBaseUnknown* subscriber_;
  const void* identity_ = nullptr;
};

// Returns the new id, or 0 when the subscriber, the event or the callback is null. An interface
// alone makes a byInterface entry; with iOnSubscriber true it makes an onSubscriberInterface one.
int Register(QORBaseUnknown* iSubscriber, void* iPublisher, const char* iEvent, QORCallbackFunction iCallback,
             void* iClientData, const QORIID* iInterface, bool iOnSubscriber = false) {
  if (!iSubscriber || !iEvent || !iCallback) return 0;
  DropGoneSubscribers();
  Registry& registry = TheRegistry();
  Registered entry;
  // With lastId at 4 the new entry gets id 5. The record keeps both the pointer given and the
  // identity, because SubscriberMatch accepts either.
  entry.record = QOREventSystem::Callback{++registry.lastId, iSubscriber, IdentityOf(iSubscriber),
                                          iPublisher,        iEvent,      iClientData};
  entry.subscriber = iSubscriber;
  entry.callback = iCallback;
  if (iInterface) {
    entry.interface = *iInterface;
    entry.byInterface = !iOnSubscriber;
    entry.onSubscriberInterface = iOnSubscriber;
  }
  // The weak form skips AddRef, and RemoveIf skips the matching Release for it. The two conditions
  // must stay in step, or the subscriber's count goes wrong.
  if (iOnSubscriber)
    entry.weakSubscriber = QORWeakRefBase(static_cast<QORBaseUnknown*>(const_cast<void*>(entry.record.identity)));
  else
    iSubscriber->AddRef();
  registry.callbacks.push_back(entry);
  return entry.record.id;
}

// Takes the matching entries out first, then releases their subscribers: a
// subscriber that goes may remove callbacks of its own from its destructor.
template <class Match>
void RemoveIf(Match iMatch) {
  std::vector<Registered>& callbacks = TheRegistry().callbacks;
  std::vector<QORBaseUnknown*> released;
  // The partition keeps the remaining entries in registration order, which is the order Fire calls
  // them in. With ids 1, 2, 3 and a match on 2, the list becomes 1, 3, 2 and the tail is cut off.
  auto kept = std::stable_partition(callbacks.begin(), callbacks.end(),
                                    [&](const Registered& entry) { return !iMatch(entry); });
  for (auto entry = kept; entry != callbacks.end(); ++entry)
    if (!entry->onSubscriberInterface) released.push_back(entry->subscriber);
  callbacks.erase(kept, callbacks.end());
  for (QORBaseUnknown* subscriber : released) subscriber->Release();
}

}  // namespace

// The publisher is taken as given, with no identity query, so any address can publish. The
// overload for QORBaseUnknown reduces the pointer to the identity first; an object must be
// registered and fired under the same one.
int AddCallback(QORBaseUnknown* iSubscriber, void* iPublisher, const char* iEvent, QORCallbackFunction iCallback,
                void* iClientData) {
  return Register(iSubscriber, iPublisher, iEvent, iCallback, iClientData, nullptr);
}

int AddCallback(QORBaseUnknown* iSubscriber, QORBaseUnknown* iPublisher, const char* iEvent,
                QORCallbackFunction iCallback, void* iClientData) {
  return Register(iSubscriber, PublisherIdentity(iPublisher), iEvent, iCallback, iClientData, nullptr);
}

// Id, publisher and subscriber must all match, otherwise nothing is removed.
void RemoveCallback(QORBaseUnknown* iSubscriber, void* iPublisher, int iCallbackId) {
  SubscriberMatch subscriber(iSubscriber);
  RemoveIf([&](const Registered& entry) {
    return entry.record.id == iCallbackId && entry.record.publisher == iPublisher && subscriber(entry);
  });
}

void RemoveCallback(QORBaseUnknown* iSubscriber, QORBaseUnknown* iPublisher, int iCallbackId) {
  RemoveCallback(iSubscriber, PublisherIdentity(iPublisher), iCallbackId);
}

// Touches plain callbacks only. A null event removes those on the publisher whatever their client
// data; with an event, the client data must match as well, so null client data then matches only
// entries registered with null.
void RemoveCallbacksOn(QORBaseUnknown* iSubscriber, void* iPublisher, const char* iEvent, void* iClientData) {
  SubscriberMatch subscriber(iSubscriber);
  RemoveIf([&](const Registered& entry) {
    if (entry.record.publisher != iPublisher || entry.byInterface || entry.onSubscriberInterface) return false;
    if (iEvent && (entry.record.event != iEvent || entry.record.clientData != iClientData)) return false;
    return subscriber(entry);
  });
}

void RemoveCallbacksOn(QORBaseUnknown* iSubscriber, QORBaseUnknown* iPublisher, const char* iEvent,
                       void* iClientData) {
  RemoveCallbacksOn(iSubscriber, PublisherIdentity(iPublisher), iEvent, iClientData);
}

// Needs no publisher and looks at no flag, so it reaches an entry of any of the three forms.
void QORSysRemoveSubscriberCallback(QORBaseUnknown* iSubscriber, int iCallbackId) {
  SubscriberMatch subscriber(iSubscriber);
  RemoveIf([&](const Registered& entry) { return entry.record.id == iCallbackId && subscriber(entry); });
}

// A publisher is required here, unlike in AddCallback. The final true makes the entry weak: it
// does not keep the subscriber alive.
int AddCallbackOnInterface(QORBaseUnknown* iSubscriber, QORBaseUnknown* iPublisher, const char* iEvent,
                           QORCallbackFunction iCallback, const QORIID& iInterface, void* iClientData) {
  if (!iPublisher) return 0;
  return Register(iSubscriber, PublisherIdentity(iPublisher), iEvent, iCallback, iClientData, &iInterface, true);
}

// Null event and null client data both mean "any" here, whereas RemoveCallbacksOn compares the
// client data whenever an event is given.
void RemoveCallbacksOnInterface(QORBaseUnknown* iSubscriber, QORBaseUnknown* iPublisher, const char* iEvent,
                                const QORIID& iInterface, void* iClientData) {
  if (!iPublisher) return;
  DropGoneSubscribers();
  void* publisher = PublisherIdentity(iPublisher);
  SubscriberMatch subscriber(iSubscriber);
  RemoveIf([&](const Registered& entry) {
    return entry.onSubscriberInterface && entry.record.publisher == publisher && entry.interface == iInterface &&
           (!iEvent || entry.record.event == iEvent) && (!iClientData || entry.record.clientData == iClientData) &&
           subscriber(entry);
  });
}

// A subscriber that goes takes its callbacks with it (none that holds a
// reference on it can be left: those keep it alive).
QOREventSubscriber::~QOREventSubscriber() {
  // Compares pointers only, with no identity query on an object already being destroyed. A weak
  // entry registered through another interface pointer does not match and is left to
  // DropGoneSubscribers.
  std::erase_if(TheRegistry().callbacks, [this](const Registered& entry) {
    return entry.subscriber == static_cast<QORBaseUnknown*>(this);
  });
}

QORMetaClass* QOREventSubscriber::MetaObject() {
  static QORMetaClass* const meta = vbr::internal::fct_RetrieveMetaObject(
      "QOREventSubscriber", QORImplementation, QORBaseUnknown::MetaObject(), nullptr, "QORSystem",
      sizeof(QOREventSubscriber));
  return meta;
}

// The leading :: is needed: inside the class the member of the same name hides the free function.
int QOREventSubscriber::AddCallback(void* iPublisher, const char* iEvent, QORCallbackFunction iCallback,
                                    void* iClientData) {
  return ::AddCallback(this, iPublisher, iEvent, iCallback, iClientData);
}

void QOREventSubscriber::RemoveCallback(void* iPublisher, int iCallbackId) {
  ::RemoveCallback(this, iPublisher, iCallbackId);
}

void QOREventSubscriber::RemoveCallbacksOn(void* iPublisher, const char* iEvent, void* iClientData) {
  ::RemoveCallbacksOn(this, iPublisher, iEvent, iClientData);
}

// PublisherIdentity returns a void*, which selects the void* overload. Passing iPublisher itself
// would make the method call itself without end.
int QOREventSubscriber::AddCallback(QORBaseUnknown* iPublisher, const char* iEvent, QORCallbackFunction iCallback,
                                    void* iClientData) {
  return AddCallback(PublisherIdentity(iPublisher), iEvent, iCallback, iClientData);
}

void QOREventSubscriber::RemoveCallback(QORBaseUnknown* iPublisher, int iCallbackId) {
  RemoveCallback(PublisherIdentity(iPublisher), iCallbackId);
}

void QOREventSubscriber::RemoveCallbacksOn(QORBaseUnknown* iPublisher, const char* iEvent, void* iClientData) {
  RemoveCallbacksOn(PublisherIdentity(iPublisher), iEvent, iClientData);
}

// Removes entries of all three forms that were registered with this pointer. The publisher is
// compared as given, so for an object it must be the identity pointer.
void QOREventSubscriber::RemoveSubscriberCallbacks(void* iPublisher) {
  RemoveIf([&](const Registered& entry) { return entry.subscriber == this && entry.record.publisher == iPublisher; });
}

void* QOREventSubscriber::GetCallbackManager() { return nullptr; }

// The callback will be called on the publisher's answer to the interface, not on this object; this
// object is still held by a reference until the entry is removed.
int QOREventSubscriber::AddSubscription(QORBaseUnknown* iPublisher, const char* iEvent, QORCallbackFunction iCallback,
                                        const QORIID& iInterface, void* iClientData) {
  if (!iPublisher) return 0;
  return Register(this, const_cast<void*>(IdentityOf(iPublisher)), iEvent, iCallback, iClientData, &iInterface);
}

int QOREventSubscriber::AddSubscription(QORBaseUnknown* iPublisher, const char* iEvent, QORCallbackFunction iCallback,
                                        const char* iInterfaceName, void* iClientData) {
  if (!iInterfaceName) return 0;
  return AddSubscription(iPublisher, iEvent, iCallback, QORMakeIID(iInterfaceName), iClientData);
}

// A null event means any event, but the client data must be equal even then.
void QOREventSubscriber::RemoveSubscriptionsOn(QORBaseUnknown* iPublisher, const char* iEvent, const QORIID& iInterface,
                                               void* iClientData) {
  if (!iPublisher) return;
  const void* publisher = IdentityOf(iPublisher);
  RemoveIf([&](const Registered& entry) {
    return entry.subscriber == this && entry.byInterface && entry.record.publisher == publisher &&
           entry.interface == iInterface && (!iEvent || entry.record.event == iEvent) &&
           entry.record.clientData == iClientData;
  });
}

void QOREventSubscriber::RemoveSubscriptionsOn(QORBaseUnknown* iPublisher, const char* iEvent,
                                               const char* iInterfaceName, void* iClientData) {
  if (iInterfaceName) RemoveSubscriptionsOn(iPublisher, iEvent, QORMakeIID(iInterfaceName), iClientData);
}

// Wider than RemoveSubscriptionsOn: event and client data are not looked at.
void QOREventSubscriber::RemoveInterfaceSubscriptions(QORBaseUnknown* iPublisher, const QORIID& iInterface) {
  if (!iPublisher) return;
  const void* publisher = IdentityOf(iPublisher);
  RemoveIf([&](const Registered& entry) {
    return entry.subscriber == this && entry.byInterface && entry.record.publisher == publisher &&
           entry.interface == iInterface;
  });
}

void QOREventSubscriber::RemoveInterfaceSubscriptions(QORBaseUnknown* iPublisher, const char* iInterfaceName) {
  if (iInterfaceName) RemoveInterfaceSubscriptions(iPublisher, QORMakeIID(iInterfaceName));
}

int QOREventSystem::Fire(QORBaseUnknown* iPublisher, const char* iEvent, QORNotification* iNotification) {
  return Fire(PublisherIdentity(iPublisher), iEvent, iNotification);
}

// Returns how many callbacks were called; an entry whose target does not answer its interface is
// not counted.
int QOREventSystem::Fire(void* iPublisher, const char* iEvent, QORNotification* iNotification) {
  if (!iEvent) return 0;
  DropGoneSubscribers();
  // A callback may add or remove callbacks: walk the ids registered now and
  // call each one that is still there when its turn comes.
  std::vector<int> ids;
  for (const Registered& entry : TheRegistry().callbacks)
    if (entry.record.publisher == iPublisher && entry.record.event == iEvent) ids.push_back(entry.record.id);
  int called = 0;
  // The ids are fixed before the first call. With ids 1, 2, 3, where callback 1 removes 2 and adds
  // 4, the calls are 1 and 3 and the result is 2; 4 waits for the next firing.
  for (int id : ids) {
    const std::vector<Registered>& callbacks = TheRegistry().callbacks;
    auto found = std::find_if(callbacks.begin(), callbacks.end(),
                              [id](const Registered& entry) { return entry.record.id == id; });
    if (found == callbacks.end()) continue;
    // A copy, because the callback may change the vector and leave a reference into it dangling.
    const Registered entry = *found;
    QORBaseUnknown* target = entry.subscriber;
    if (entry.onSubscriberInterface) {
      QORBaseUnknown* subscriber = entry.weakSubscriber.Target();
      void* answer = nullptr;
      // A successful query hands over a reference, which the Release after the call gives back.
      if (!subscriber || FAILED(subscriber->QueryInterface(entry.interface, &answer)) || !answer) continue;
      target = static_cast<QORBaseUnknown*>(answer);
    } else if (entry.byInterface) {
      void* answer = nullptr;
      // The cast back from void* holds because byInterface entries are registered under a non-null
      // QORBaseUnknown identity, and only an equal pointer gets here.
      QORBaseUnknown* publisher = static_cast<QORBaseUnknown*>(iPublisher);
      if (FAILED(publisher->QueryInterface(entry.interface, &answer)) || !answer) continue;
      target = static_cast<QORBaseUnknown*>(answer);
    } else {
      // Keeps the subscriber alive through the call even if the callback removes its own entry,
      // and balances the shared Release below.
      target->AddRef();
    }
    (target->*entry.callback)(iEvent, iPublisher, iNotification, entry.record.clientData, id);
    target->Release();
    ++called;
  }
  return called;
}

std::vector<QOREventSystem::Callback> QOREventSystem::Callbacks() {
  DropGoneSubscribers();
  std::vector<Callback> records;
  for (const Registered& entry : TheRegistry().callbacks) records.push_back(entry.record);
  return records;
}

// A null argument leaves that criterion out, so three nulls count the whole list. A null publisher
// therefore means any publisher here, unlike in Fire.
int QOREventSystem::Count(const void* iPublisher, const char* iEvent, const void* iIdentity) {
  DropGoneSubscribers();
  int count = 0;
  for (const Registered& entry : TheRegistry().callbacks)
    if ((!iPublisher || entry.record.publisher == iPublisher) && (!iEvent || entry.record.event == iEvent) &&
        (!iIdentity || entry.record.identity == iIdentity))
      ++count;
  return count;
}

// Compared as given: for an object, pass its identity pointer. Subscribers held by the removed
// entries are released.
void QOREventSystem::RemovePublisher(const void* iPublisher) {
  RemoveIf([&](const Registered& entry) { return entry.record.publisher == iPublisher; });
}

// Numbering starts again at 1, so an id kept from before a reset may later name another callback.
void QOREventSystem::Reset() {
  RemoveIf([](const Registered&) { return true; });
  TheRegistry().lastId = 0;
}
