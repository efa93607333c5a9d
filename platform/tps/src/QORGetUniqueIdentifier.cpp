#include "QORGetUniqueIdentifier.h"

#include <map>

namespace {
struct Identifiers {
  std::map<const void*, unsigned> given;
  unsigned next = 1;
};
Identifiers& State() {
  static Identifiers identifiers;
  return identifiers;
}
}  // namespace

unsigned QORGetUniqueIdentifier(const QORISpecObject_var& iObject) {
  if (!iObject) return 0;
  auto [entry, made] = State().given.try_emplace(QORIdentityOf(iObject.get()), 0u);
  if (made) entry->second = State().next++;
  return entry->second;
}

void QORSetUniqueIdentifier(QORBaseUnknown* iObject, unsigned iIdentifier) {
  State().given[QORIdentityOf(iObject)] = iIdentifier;
}

void QORResetUniqueIdentifiers() {
  State().given.clear();
  State().next = 1;
}
