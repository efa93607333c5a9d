#include "QORTPSPurify.h"

#include <cstdlib>
#include <unordered_set>

namespace {
struct PurifyState {
  std::unordered_multiset<const void*> tracked;  // an object pushed twice is popped twice
  long unmatchedPops = 0;
};
PurifyState& State() {
  static PurifyState state;
  return state;
}
}  // namespace

int QORTPSPurifyEnv = std::getenv("QORTPSPurifyEnv") != nullptr ? 1 : 0;

void QORTPSPurifyPush(const void* iObject) { State().tracked.insert(iObject); }

void QORTPSPurifyPop(const void* iObject) {
  auto found = State().tracked.find(iObject);
  if (found == State().tracked.end()) {
    ++State().unmatchedPops;
    return;
  }
  State().tracked.erase(found);
}

long QORTPSPurifyBalance() { return static_cast<long>(State().tracked.size()); }

bool QORTPSPurifyIsTracked(const void* iObject) { return State().tracked.count(iObject) != 0; }

long QORTPSPurifyUnmatchedPops() { return State().unmatchedPops; }
