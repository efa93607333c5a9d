// Stand-in of a knowledge parameter of the model: its magnitude, its value as
// a number and as text, as a test gives them. It answers QORIJvdParm, and is
// its own value object (QORIJvdValue). Every call is recorded (Calls).
#pragma once

#include "QORObject.h"
#include "QORStandInCalls.h"
#include "QORUnicodeString.h"

class QORJvdParmStandIn : public QORObject {
 public:
  explicit QORJvdParmStandIn(double iValue = 0.0, const char* iMagnitude = "LENGTH");

  void SetValue(double iValue, HRESULT iResult = S_OK) {
    value_ = iValue;
    valueResult_ = iResult;
  }
  void SetValueText(const QORUnicodeString& iText) { text_ = iText; }
  const QORStandInCalls& Calls() const { return calls_; }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class ParmFacet;
  class ValueFacet;

  double value_;
  HRESULT valueResult_ = S_OK;
  QORUnicodeString magnitude_;
  QORUnicodeString text_;
  QORStandInCalls calls_;
};
