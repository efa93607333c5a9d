#include "QORDrwTextModelListenerStandIn.h"

#include "QORStandInCalls.h"

std::vector<int> QORDrwTextModelListenerStandIn::Events() const {
  std::vector<int> events;
  for (const Heard& heard : heard_) events.push_back(heard.event);
  return events;
}

HRESULT QORDrwTextModelListenerStandIn::Hear(int iEvent) {
  heard_.push_back(Heard{iEvent, QORStandInNextSequence()});
  if (action_ && iEvent == actionEvent_) action_();
  return S_OK;
}

HRESULT QORDrwTextModelListenerStandIn::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIDrwTextModelListener) {
    *oObject = static_cast<QORIDrwTextModelListener*>(this);
    AddRef();
    return S_OK;
  }
  return QORDrwTextModelListenerAdapter::QueryOwnInterface(iid, oObject);
}
