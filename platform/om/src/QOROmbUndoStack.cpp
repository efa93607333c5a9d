#include "QOROmbUndoStack.h"

#include <map>
#include <utility>

#include "QORVar.h"

namespace {
struct Stack {
  std::vector<std::pair<std::string, QOROmbUndoRedoMemento*>> done;
  std::vector<std::pair<std::string, QOROmbUndoRedoMemento*>> undone;
};
std::map<const void*, Stack>& Stacks() {
  static std::map<const void*, Stack> stacks;
  return stacks;
}
void ReleaseAll(std::vector<std::pair<std::string, QOROmbUndoRedoMemento*>>& ioSteps) {
  for (auto& step : ioSteps) step.second->Release();
  ioSteps.clear();
}
}  // namespace

int QOROmbUndoStack::Push(QORBaseUnknown* iContainer, const std::string& iFactoryName,
                          QOROmbUndoRedoMemento* iMemento) {
  Stack& stack = Stacks()[QORIdentityOf(iContainer)];
  ReleaseAll(stack.undone);
  iMemento->AddRef();
  stack.done.emplace_back(iFactoryName, iMemento);
  return static_cast<int>(stack.done.size()) - 1;
}

HRESULT QOROmbUndoStack::Undo(QORBaseUnknown* iContainer) {
  auto found = Stacks().find(QORIdentityOf(iContainer));
  if (found == Stacks().end() || found->second.done.empty()) return E_FAIL;
  auto step = found->second.done.back();
  found->second.done.pop_back();
  found->second.undone.push_back(step);
  return step.second->Undo();
}

HRESULT QOROmbUndoStack::Redo(QORBaseUnknown* iContainer) {
  auto found = Stacks().find(QORIdentityOf(iContainer));
  if (found == Stacks().end() || found->second.undone.empty()) return E_FAIL;
  auto step = found->second.undone.back();
  found->second.undone.pop_back();
  found->second.done.push_back(step);
  return step.second->Redo();
}

std::vector<std::string> QOROmbUndoStack::FactoryNames(QORBaseUnknown* iContainer) {
  std::vector<std::string> names;
  auto found = Stacks().find(QORIdentityOf(iContainer));
  if (found != Stacks().end())
    for (const auto& step : found->second.done) names.push_back(step.first);
  return names;
}

std::vector<QOROmbUndoRedoMemento*> QOROmbUndoStack::Steps(QORBaseUnknown* iContainer) {
  std::vector<QOROmbUndoRedoMemento*> steps;
  auto found = Stacks().find(QORIdentityOf(iContainer));
  if (found != Stacks().end())
    for (const auto& step : found->second.done) steps.push_back(step.second);
  return steps;
}

int QOROmbUndoStack::RedoCount(QORBaseUnknown* iContainer) {
  auto found = Stacks().find(QORIdentityOf(iContainer));
  return found == Stacks().end() ? 0 : static_cast<int>(found->second.undone.size());
}

void QOROmbUndoStack::Reset() {
  // Steps may hold objects whose release records nothing here; take the
  // stacks out first.
  std::map<const void*, Stack> stacks;
  stacks.swap(Stacks());
  for (auto& entry : stacks) {
    ReleaseAll(entry.second.done);
    ReleaseAll(entry.second.undone);
  }
}
