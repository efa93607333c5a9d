// Stand-in of a knowledge parameter of the model (late type "QORJvdParm"):
// it answers QORIJvdParm (its magnitude, its value as text, its value
// object) and, as its own value object, QORIJvdValue (the value as a number,
// in the model's units: metres for lengths).
//
// What a test sets is answered; an operation made to fail (Fail, by name)
// answers E_FAIL; every call is recorded (Calls).
#pragma once

#include <set>
#include <string>

#include "QORObject.h"
#include "QORStandInCalls.h"
#include "QORUnicodeString.h"

class QORJvdParmStandIn : public QORObject {
 public:
  QORJvdParmStandIn();

  void SetMagnitude(const QORUnicodeString& iMagnitude) { magnitude_ = iMagnitude; }
  void SetValueText(const QORUnicodeString& iText) { text_ = iText; }
  void SetRealValue(double iValue) { value_ = iValue; }
  void Fail(const std::string& iOperation) { failures_.insert(iOperation); }
  bool Fails(const std::string& iOperation) const { return failures_.count(iOperation) != 0; }

  const QORStandInCalls& Calls() const { return calls_; }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class ParmFacet;
  class ValueFacet;
  QORUnicodeString magnitude_;
  QORUnicodeString text_;
  double value_ = 0.0;
  std::set<std::string> failures_;
  QORStandInCalls calls_;
};
