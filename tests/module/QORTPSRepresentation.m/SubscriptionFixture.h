// A module fixture for the subscribers: the objects a test makes are kept
// and released at its end, after every callback left in the event system is
// dropped (a registered callback holds its subscriber, and so its object).
#pragma once

#include <string>
#include <vector>

#include "ModuleFixture.h"
#include "QORAssertion.h"
#include "QOREventSubscriber.h"
#include "QORStandInCalls.h"

class SubscriptionTest : public ModuleTest {
 protected:
  void TearDown() override {
    QOREventSystem::Reset();
    for (auto object = objects_.rbegin(); object != objects_.rend(); ++object) (*object)->Release();
    objects_.clear();
    ModuleTest::TearDown();
  }
  template <class T>
  T* Keep(T* iObject) {
    objects_.push_back(iObject);
    return iObject;
  }
  // The operations of a record, in order ("Interface::Operation" when asked).
  static std::vector<std::string> Operations(const QORStandInCalls& iCalls, bool iWithInterface = false) {
    std::vector<std::string> names;
    for (const QORStandInCall& call : iCalls.All())
      names.push_back(iWithInterface ? call.interfaceName + "::" + call.operation : call.operation);
    return names;
  }
  // Assertions reported, as "kind|message|line".
  static std::vector<std::string> Assertions() {
    std::vector<std::string> texts;
    for (const QORAssertionRecord& record : QORAssertionRecords())
      texts.push_back(record.kind + "|" + record.message + "|" + std::to_string(record.line));
    return texts;
  }

 private:
  std::vector<QORBaseUnknown*> objects_;
};
