// A stand-in listener of a text model (a component that registers on an
// annotation's text-model observable): it answers QORIDrwTextModelListener
// itself, records each event it hears (its number, with the platform-wide
// sequence of stand-in calls) and, when a test gives it one, runs an action
// on an event (to add or remove listeners while it is notified).
#pragma once

#include <functional>
#include <vector>

#include "QORDrwTextModelListenerAdapter.h"

class QORDrwTextModelListenerStandIn : public QORDrwTextModelListenerAdapter {
 public:
  struct Heard {
    int event = 0;
    long sequence = 0;
  };
  QORDrwTextModelListenerStandIn() = default;

  const std::vector<Heard>& HeardEvents() const { return heard_; }
  // The events heard, in order.
  std::vector<int> Events() const;
  void Clear() { heard_.clear(); }
  // Runs iAction each time the listener hears event iEvent, after recording it.
  void OnEvent(int iEvent, std::function<void()> iAction) {
    actionEvent_ = iEvent;
    action_ = std::move(iAction);
  }

  HRESULT OnTextModelEvent1() override { return Hear(1); }
  HRESULT OnTextModelEvent2() override { return Hear(2); }
  HRESULT OnTextModelEvent3() override { return Hear(3); }
  HRESULT OnTextModelEvent4() override { return Hear(4); }
  HRESULT OnTextModelEvent5() override { return Hear(5); }
  HRESULT OnTextModelEvent6() override { return Hear(6); }
  HRESULT OnTextModelEvent7() override { return Hear(7); }
  HRESULT OnTextModelEvent8() override { return Hear(8); }
  HRESULT OnTextModelEvent9() override { return Hear(9); }
  HRESULT OnTextModelEvent10() override { return Hear(10); }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  HRESULT Hear(int iEvent);
  std::vector<Heard> heard_;
  int actionEvent_ = 0;
  std::function<void()> action_;
};
