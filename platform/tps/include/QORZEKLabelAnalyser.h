// The platform's label analyser (QORIZEKLabelAnalyser), component 72 of
// QORZEKInstantiateComponentBase; a new one is made for each creation. It
// answers from what a test gave it, for every analyser alike:
//   the standard: the standard information of the context (component 0 of
//   QORZEKInstantiateComponentBase), E_FAIL without a context or one;
//   the token filter and the rewriting: the text given for the label, else an
//   empty text;
//   the label text: the text given for the label, else the label;
//   the preparation: leaves the working text as the caller preset it;
//   the tokeniser: the tokens given for the text, else E_FAIL;
//   the datum labels: the labels and objects given (AddDatum), in order.
// Every call is recorded (Calls) with its context; any operation can be made
// to fail (SetFails, by operation name).
#pragma once

#include <string>
#include <vector>

#include "QORIZEKLabelAnalyser.h"
#include "QORObject.h"
#include "QORStandInCalls.h"
#include "QORVar.h"

class QORZEKLabelAnalyser : public QORObject {
 public:
  struct Token {
    int kind;
    int value;
    QORUnicodeString text;
  };
  QORZEKLabelAnalyser();
  static QORBaseUnknown* Create();

  static void SetFilterText(const QORUnicodeString& iLabel, const QORUnicodeString& iText);
  static void SetRewriting(const QORUnicodeString& iLabel, const QORUnicodeString& iText);
  static void SetLabelText(const QORUnicodeString& iLabel, const QORUnicodeString& iText);
  static void SetTokens(const QORUnicodeString& iText, const std::vector<Token>& iTokens);
  // Tokens whose three lists have these lengths (kinds, values, texts), for
  // the lists' check of equal lengths.
  static void SetUnevenTokens(const QORUnicodeString& iText, const std::vector<Token>& iTokens, int iValues,
                              int iTexts);
  // A datum of the set: its label and the object that carries it (held).
  static void AddDatum(const QORUnicodeString& iLabel, QORBaseUnknown* iObject);
  static void SetFails(const std::string& iOperation, bool iFails);
  static const QORStandInCalls& Calls();
  // The context given to the last analyser (null when none or null).
  static const void* LastContext();
  static void Reset();

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class AnalyserFacet;
  QORBaseUnknown_var context_;
};
