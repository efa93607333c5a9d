// The host's callback managers: an object's listeners register callbacks for
// named events, and code that changes the object dispatches the event through
// the object's default manager. The platform keeps a manager per object only
// when the host (or a test) gives the object one; every dispatch is recorded.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "QORBaseUnknown.h"

class QORCallbackManager {
 public:
  using Callback = std::function<void(const char* iEvent, QORBaseUnknown* iNotification, QORBaseUnknown* iData)>;

  // One dispatch as it was received. The pointers are kept for comparison
  // only: no reference is held.
  struct Dispatch {
    std::string event;
    QORBaseUnknown* notification = nullptr;
    QORBaseUnknown* data = nullptr;
  };

  QORCallbackManager() = default;
  ~QORCallbackManager();
  QORCallbackManager(const QORCallbackManager&) = delete;
  QORCallbackManager& operator=(const QORCallbackManager&) = delete;

  void AddCallback(const char* iEvent, Callback iCallback);
  // Calls, in the order they were added, the callbacks of the event.
  void DispatchCallbacks(const char* iEvent, QORBaseUnknown* iNotification, QORBaseUnknown* iData);
  const std::vector<Dispatch>& Dispatches() const { return dispatches_; }

  // Gives an object its default manager (null takes it away). The manager is
  // not owned: it must outlive the binding or be unbound first; a manager
  // that dies unbinds itself.
  static void SetDefault(QORBaseUnknown* iObject, QORCallbackManager* iManager);

 private:
  struct Entry {
    std::string event;
    Callback callback;
  };
  std::vector<Entry> callbacks_;
  std::vector<Dispatch> dispatches_;
};

// The default callback manager of an object, or null when it has none. The
// object is taken by its identity, so any of its interfaces finds it.
QORCallbackManager* GetDefaultCallbackManager(QORBaseUnknown* iObject);
