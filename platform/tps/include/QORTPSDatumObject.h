// Stand-in of a datum of the annotation model (late type "QORTPSDatum"): an
// annotation (QORTPSAnnotation, its surface sets through QORITPS) that also
// answers QORITPSDatumSimple (switched off with SetAnswersDatum(false)):
// whether it is a qualifying datum, the surface set of its parent datum and
// its label. Calls through QORITPSDatumSimple are recorded (DatumCalls), and
// any of them can be made to fail (Fail: E_FAIL).
#pragma once

#include <set>
#include <string>

#include "QORStandInCalls.h"
#include "QORTPSAnnotation.h"
#include "QORUnicodeString.h"

class QORTPSDatumObject : public QORTPSAnnotation {
 public:
  explicit QORTPSDatumObject(const QORUnicodeString& iLabel = QORUnicodeString());

  void SetAnswersDatum(bool iAnswers) { answersDatum_ = iAnswers; }
  void SetQualifying(int iQualifying) { qualifying_ = iQualifying; }
  // The parent datum's surface set (held with a reference; null: none).
  void SetParentDatum(QORBaseUnknown* iTTRS) { parent_ = iTTRS; }
  void SetLabel(const QORUnicodeString& iLabel) { label_ = iLabel; }
  const QORUnicodeString& Label() const { return label_; }
  void Fail(const std::string& iOperation) { failures_.insert(iOperation); }

  const QORStandInCalls& DatumCalls() const { return datumCalls_; }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class DatumSimpleFacet;
  bool answersDatum_ = true;
  int qualifying_ = 0;
  QORBaseUnknown_var parent_;
  QORUnicodeString label_;
  std::set<std::string> failures_;
  QORStandInCalls datumCalls_;
};
