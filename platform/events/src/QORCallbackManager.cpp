/*
 * Keeps a manager's named callbacks, records each dispatch and calls the callbacks whose event
 * name matches. Beside that, a process-wide map gives an object, by identity, its default manager.
 * The map holds plain pointers, so a manager's destructor takes its own entries out; the mutex
 * covers this map only.
 */
#include "QORCallbackManager.h"

#include <map>
#include <mutex>

#include "QORInterface.h"

namespace {

std::mutex& DefaultsLock() {
  static std::mutex lock;
  return lock;
}

// Default managers by object identity.
std::map<const QORBaseUnknown*, QORCallbackManager*>& Defaults() {
  static std::map<const QORBaseUnknown*, QORCallbackManager*> defaults;
  return defaults;
}

// Reduces any interface pointer to the object's identity, so that two interfaces of one object
// give the same map key. The reference gained by the query is released at once: the result is a
// key and keeps nothing alive.
const QORBaseUnknown* IdentityOf(QORBaseUnknown* iObject) {
  if (!iObject) return nullptr;
  void* identity = nullptr;
  if (FAILED(iObject->QueryInterface(IID_QORBaseUnknown, &identity)) || !identity) return iObject;
  QORBaseUnknown* object = static_cast<QORBaseUnknown*>(identity);
  object->Release();
  return object;
}

}  // namespace

QORCallbackManager::~QORCallbackManager() {
  std::lock_guard<std::mutex> guard(DefaultsLock());
  // One manager may be the default of several objects, so the walk goes on after a match.
  for (auto entry = Defaults().begin(); entry != Defaults().end();)
    entry = entry->second == this ? Defaults().erase(entry) : std::next(entry);
}

void QORCallbackManager::AddCallback(const char* iEvent, Callback iCallback) {
  if (!iEvent || !iCallback) return;
  callbacks_.push_back(Entry{iEvent, std::move(iCallback)});
}

void QORCallbackManager::DispatchCallbacks(const char* iEvent, QORBaseUnknown* iNotification, QORBaseUnknown* iData) {
  const std::string event = iEvent ? iEvent : "";
  dispatches_.push_back(Dispatch{event, iNotification, iData});
  // A callback may add callbacks: walk a copy.
  const std::vector<Entry> callbacks = callbacks_;
  for (const Entry& entry : callbacks)
    if (entry.event == event) entry.callback(event.c_str(), iNotification, iData);
}

void QORCallbackManager::SetDefault(QORBaseUnknown* iObject, QORCallbackManager* iManager) {
  const QORBaseUnknown* identity = IdentityOf(iObject);
  if (!identity) return;
  std::lock_guard<std::mutex> guard(DefaultsLock());
  // A null manager removes the object's default.
  if (iManager)
    Defaults()[identity] = iManager;
  else
    Defaults().erase(identity);
}

QORCallbackManager* GetDefaultCallbackManager(QORBaseUnknown* iObject) {
  const QORBaseUnknown* identity = IdentityOf(iObject);
  if (!identity) return nullptr;
  std::lock_guard<std::mutex> guard(DefaultsLock());
  auto found = Defaults().find(identity);
  return found == Defaults().end() ? nullptr : found->second;
}
