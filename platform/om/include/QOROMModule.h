// The module object: every module exposes one, built at load over the bounds of
// its registration list, a table of registration functions between a leading
// and a trailing null slot.
#pragma once

#include <string>

class QOROMModule;
using QORRegistrationFunction = QOROMModule* (*)();

struct QOROMModuleInfo {
  const QORRegistrationFunction* first;  // the leading null slot
  const QORRegistrationFunction* last;   // the trailing null slot
};

class QOROMModule {
 public:
  explicit QOROMModule(const QOROMModuleInfo& iInfo) : info_(iInfo) {}
  QOROMModule(const QOROMModule&) = delete;
  QOROMModule& operator=(const QOROMModule&) = delete;

  const QOROMModuleInfo& Info() const { return info_; }

  // Calls every registration function strictly between the two bounds, once
  // each. Returns how many were called; a function that does not return this
  // module object counts in oMismatches.
  int WalkRegistrations(int* oMismatches = nullptr) const;

  // Count of the module's live extension objects and ties: incremented at
  // creation, decremented at destruction, so tests can see it come back.
  long LiveObjects() const { return live_; }
  void ObjectCreated() { ++live_; }
  void ObjectDestroyed() { --live_; }

 private:
  QOROMModuleInfo info_;
  long live_ = 0;
};

// The symbol through which the loader finds a module's object.
#define QOR_MODULE_ENTRY_SYMBOL "QOROMGetModuleObject"
