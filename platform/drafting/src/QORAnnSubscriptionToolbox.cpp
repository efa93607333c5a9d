/*
 * Keeps a log of subscription calls and a running connection count per component, all in one
 * function-local static shared by the whole process. ConnectText and DisconnectText both go
 * through Record, which logs the call, looks up the configured result and adjusts the count. Since
 * this state outlives any single caller, Reset is what separates one scenario from the next.
 */
#include "QORAnnSubscriptionToolbox.h"

#include <map>

#include "QORStandInCalls.h"
#include "QORVar.h"

namespace {
struct State {
  std::vector<QORAnnSubscriptionToolbox::Call> calls;
  std::map<std::string, HRESULT> results;
  std::map<const void*, int> connections;
};
State& TheState() {
  static State state;
  return state;
}
HRESULT Record(const char* iOperation, QORBaseUnknown* iComponent, unsigned char iFlag, int iStep) {
  State& state = TheState();
  const void* identity = QORIdentityOf(iComponent);
  state.calls.push_back({iOperation, identity, iFlag, QORStandInNextSequence()});
  auto found = state.results.find(iOperation);
  const HRESULT result = found == state.results.end() ? S_OK : found->second;
  // A failing result is still logged but leaves the count as it was. Connect, connect, disconnect
  // gives 1 + 1 - 1 = 1; a disconnect with no earlier connect gives -1.
  if (SUCCEEDED(result) && identity) state.connections[identity] += iStep;
  return result;
}
}  // namespace

HRESULT QORAnnSubscriptionToolbox::ConnectText(QORBaseUnknown* iComponent, unsigned char iFlag) {
  return Record("ConnectText", iComponent, iFlag, 1);
}

HRESULT QORAnnSubscriptionToolbox::DisconnectText(QORBaseUnknown* iComponent, unsigned char iFlag) {
  return Record("DisconnectText", iComponent, iFlag, -1);
}

const std::vector<QORAnnSubscriptionToolbox::Call>& QORAnnSubscriptionToolbox::Calls() { return TheState().calls; }

int QORAnnSubscriptionToolbox::Connections(QORBaseUnknown* iComponent) {
  auto found = TheState().connections.find(QORIdentityOf(iComponent));
  return found == TheState().connections.end() ? 0 : found->second;
}

void QORAnnSubscriptionToolbox::SetResult(const std::string& iOperation, HRESULT iResult) {
  TheState().results[iOperation] = iResult;
}

void QORAnnSubscriptionToolbox::Reset() { TheState() = State{}; }
