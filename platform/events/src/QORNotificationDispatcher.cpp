/*
 * Sends a notification to each linked receiver that has model events, then fires it as an event
 * published under the dispatcher's own address. Links are weak and keyed by identity, so they keep
 * no receiver alive; expired ones are passed over when counting or sending and pruned when
 * receivers are added or removed.
 */
#include "QORNotificationDispatcher.h"

#include <algorithm>

#include "QOREventSubscriber.h"
#include "QORIModelEvents.h"

namespace {
const void* IdentityOf(QORBaseUnknown* iObject) {
  QORBaseUnknown_var identity = QORQuery<QORBaseUnknown>(iObject);
  return identity.get();
}
}  // namespace

void QORNotificationDispatcher::AddReceiver(QORBaseUnknown* iReceiver) {
  const void* identity = IdentityOf(iReceiver);
  if (!identity) return;
  Prune();
  // Not checked for duplicates: a receiver added twice gets each notification twice.
  links_.push_back(Link{identity, QORWeakRefBase(static_cast<QORBaseUnknown*>(const_cast<void*>(identity)))});
}

bool QORNotificationDispatcher::RemoveReceiver(QORBaseUnknown* iReceiver) {
  const void* identity = IdentityOf(iReceiver);
  // Pruning comes first so that an expired link cannot match a new object that lives at the same
  // address.
  Prune();
  auto found = std::find_if(links_.begin(), links_.end(), [&](const Link& link) { return link.identity == identity; });
  if (!identity || found == links_.end()) return false;
  // Takes out one link per call, so a receiver added twice stays linked once.
  links_.erase(found);
  return true;
}

int QORNotificationDispatcher::LinksOf(QORBaseUnknown* iReceiver) const {
  const void* identity = IdentityOf(iReceiver);
  if (!identity) return 0;
  return static_cast<int>(std::count_if(links_.begin(), links_.end(), [&](const Link& link) {
    return link.identity == identity && !link.weak.IsExpired();
  }));
}

int QORNotificationDispatcher::ReceiverCount() const {
  return static_cast<int>(
      std::count_if(links_.begin(), links_.end(), [](const Link& link) { return !link.weak.IsExpired(); }));
}

void QORNotificationDispatcher::Send(QORNotification& iNotification) {
  // A copy: a receiver may connect or disconnect while it receives.
  std::vector<QORBaseUnknown_var> receivers;
  for (const Link& link : links_)
    if (QORBaseUnknown* target = link.weak.Target()) receivers.emplace_back(target);
  for (const QORBaseUnknown_var& receiver : receivers) {
    QORVar<QORIModelEvents> events = QORQuery<QORIModelEvents>(receiver);
    if (events) events->Receive(iNotification);
  }
  // The cast selects the void* overload, so subscribers must register under this same address.
  QOREventSystem::Fire(static_cast<void*>(this), GetConnexion(), &iNotification);
}

const char* QORNotificationDispatcher::GetConnexion() const {
  static const char* const name = "QORNotificationDispatcher::Connexion";
  return name;
}

void QORNotificationDispatcher::Prune() {
  std::erase_if(links_, [](const Link& link) { return link.weak.IsExpired(); });
}
