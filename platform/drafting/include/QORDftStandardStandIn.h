// A stand-in of a drafting standard: answers QORIDftAnnDataFromStd with the
// names a test gives to coded values, and records the values it was asked.
// It is a drafting standard (QORIDrwStandard, presence).
#pragma once

#include <map>
#include <vector>

#include "QORObject.h"
#include "QORUnicodeString.h"

class QORDftStandardStandIn : public QORObject {
 public:
  QORDftStandardStandIn() : QORObject("QORDftStandardStandIn") {}

  // The name of a value; a value without a name is not known (E_FAIL).
  void SetValueName(int iValue, const QORUnicodeString& iName) { names_[iValue] = iName; }
  // Whether the standard answers QORIDftAnnDataFromStd (it does by default).
  void SetAnswersAnnotationData(bool iAnswers) { answersData_ = iAnswers; }

  HRESULT ValueName(int iValue, QORUnicodeString* oName);
  const std::vector<int>& AskedValues() const { return asked_; }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  std::map<int, QORUnicodeString> names_;
  std::vector<int> asked_;
  bool answersData_ = true;
};
