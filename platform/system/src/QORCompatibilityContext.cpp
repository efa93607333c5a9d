#include "QORCompatibilityContext.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {
struct ContextState {
  std::vector<std::string> open;
  std::map<std::string, int> opened;
  std::unique_ptr<QORError> failNext;
};
ContextState& State() {
  static ContextState state;
  return state;
}
std::string NameOf(const char* iName) { return iName ? iName : ""; }
}  // namespace

QORCompatibilityContext::QORCompatibilityContext(const char* iName) : name_(NameOf(iName)) {
  ContextState& state = State();
  if (state.failNext) {
    const QORError error = *std::exchange(state.failNext, nullptr);
    throw error;
  }
  state.open.push_back(name_);
  ++state.opened[name_];
}

QORCompatibilityContext::~QORCompatibilityContext() {
  std::vector<std::string>& open = State().open;
  const auto innermost = std::find(open.rbegin(), open.rend(), name_);
  if (innermost != open.rend()) open.erase(std::next(innermost).base());
}

bool QORCompatibilityContext::IsOpen(const char* iName) { return OpenDepth(iName) > 0; }

int QORCompatibilityContext::OpenDepth(const char* iName) {
  const std::vector<std::string>& open = State().open;
  return static_cast<int>(std::count(open.begin(), open.end(), NameOf(iName)));
}

int QORCompatibilityContext::TimesOpened(const char* iName) {
  const auto& opened = State().opened;
  const auto found = opened.find(NameOf(iName));
  return found == opened.end() ? 0 : found->second;
}

std::vector<std::string> QORCompatibilityContext::OpenContexts() { return State().open; }

void QORCompatibilityContext::FailNextOpen(const QORError& iError) {
  State().failNext = std::make_unique<QORError>(iError);
}

void QORCompatibilityContext::Reset() {
  State().opened.clear();
  State().failNext.reset();
}
