// A stand-in of the text properties of a drafting object: a host object that
// answers QORIDrwTextProperties itself, records every call it receives (the
// operation's order in the interface, 1 to 96, and its arguments) and keeps
// what is written, so that a test can read it back.
//
// Reads hand back the values kept for the operation: those a test set with
// SetValues / SetText, or those written by the paired write (the write just
// after the read in the interface, SetWidthModeAndValue for GetWidthMode and
// GetWidthValue). Every operation answers S_OK unless a test sets another
// result; a read fills its out-parameters only when its result is a success.
//
// Optional roles, each answered only once a test gives it:
// - QORIDftElementWithStandard: the drafting standard of the element.
#pragma once

#include <cstddef>
#include <map>
#include <type_traits>
#include <vector>

#include "QORIDrwTextProperties.h"
#include "QORObject.h"

// One call received by the stand-in.
struct QORDrwTextPropertiesCall {
  int operation = 0;            // order in the interface, 1 to 96
  std::vector<double> numbers;  // numeric arguments in order (ints, doubles, values given by address)
  QORUnicodeString text;        // the string argument, when the operation takes one
};

class QORDrwTextPropertiesStandIn : public QORObject {
 public:
  explicit QORDrwTextPropertiesStandIn(const char* iLateType = "QORDrwTextPropertiesStandIn");
  ~QORDrwTextPropertiesStandIn() override;

  // The order of an operation from its name (1 to 96), 0 for an unknown name.
  static int OrderOf(const char* iOperationName);
  // True for the writes that take their values by address (SetTextColor,
  // SetPlacementCode, ...): their pointers are read, never filled.
  static bool TakesValuesByAddress(int iOperation);

  // Configuration.
  void SetResult(int iOperation, HRESULT iResult) { results_[iOperation] = iResult; }
  void SetValues(int iOperation, std::vector<double> iValues) { values_[iOperation] = std::move(iValues); }
  void SetText(int iOperation, const QORUnicodeString& iText) { texts_[iOperation] = iText; }
  void SetFrameNames(const QORListValQORUnicodeString& iNames) { frameNames_ = iNames; }
  // Gives the element a drafting standard (QORIDftElementWithStandard::GetStandard
  // answers it with a new reference); null takes the role away.
  void SetStandard(QORBaseUnknown* iStandard);

  // Read-back.
  const std::vector<QORDrwTextPropertiesCall>& Calls() const { return calls_; }
  // The operations received, in order.
  std::vector<int> Operations() const;
  int CallCount(int iOperation) const;
  // The last call of an operation; null when it was never called.
  const QORDrwTextPropertiesCall* LastCall(int iOperation) const;
  // The values and the text kept for an operation (written or set).
  std::vector<double> Values(int iOperation) const;
  QORUnicodeString Text(int iOperation) const;
  void ClearCalls() { calls_.clear(); }

  // The facet's entry: records the call and answers it.
  template <class... Args>
  HRESULT Receive(int iOperation, Args&&... iArgs);

  QORBaseUnknown* Standard() const { return standard_; }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  void Keep(const QORDrwTextPropertiesCall& iCall);
  HRESULT ResultOf(int iOperation) const;

  // Recording of one argument.
  static void Take(QORDrwTextPropertiesCall& ioCall, bool iByAddress, int iValue);
  static void Take(QORDrwTextPropertiesCall& ioCall, bool iByAddress, unsigned int iValue);
  static void Take(QORDrwTextPropertiesCall& ioCall, bool iByAddress, double iValue);
  static void Take(QORDrwTextPropertiesCall& ioCall, bool iByAddress, const QORUnicodeString& iValue);
  static void Take(QORDrwTextPropertiesCall& ioCall, bool iByAddress, const int* iValue);
  static void Take(QORDrwTextPropertiesCall& ioCall, bool iByAddress, const unsigned int* iValue);
  static void Take(QORDrwTextPropertiesCall& ioCall, bool iByAddress, const double* iValue);
  static void Take(QORDrwTextPropertiesCall& ioCall, bool iByAddress, const QORUnicodeString* iValue);
  static void Take(QORDrwTextPropertiesCall& ioCall, bool iByAddress, const QORListValQORUnicodeString* iValue);

  // Filling of one out-argument of a read from the kept values.
  struct Fill {
    const QORDrwTextPropertiesStandIn& standIn;
    int operation;
    std::size_t next = 0;
    void operator()(int) {}
    void operator()(unsigned int) {}
    void operator()(double) {}
    void operator()(const QORUnicodeString&) {}
    void operator()(int* oValue);
    void operator()(unsigned int* oValue);
    void operator()(double* oValue);
    void operator()(QORUnicodeString* oValue);
    void operator()(QORListValQORUnicodeString* oValue);
    double NextNumber();
  };

  std::vector<QORDrwTextPropertiesCall> calls_;
  std::map<int, HRESULT> results_;
  std::map<int, std::vector<double>> values_;
  std::map<int, QORUnicodeString> texts_;
  QORListValQORUnicodeString frameNames_;
  QORBaseUnknown* standard_ = nullptr;  // one reference held
};

template <class... Args>
HRESULT QORDrwTextPropertiesStandIn::Receive(int iOperation, Args&&... iArgs) {
  QORDrwTextPropertiesCall call;
  call.operation = iOperation;
  const bool byAddress = TakesValuesByAddress(iOperation);
  (Take(call, byAddress, iArgs), ...);
  calls_.push_back(call);
  const HRESULT result = ResultOf(iOperation);
  constexpr bool hasPointer = (std::is_pointer_v<std::remove_reference_t<Args>> || ...);
  if (!hasPointer || byAddress) {
    Keep(call);
  } else if (SUCCEEDED(result)) {
    Fill fill{*this, iOperation};
    (fill(iArgs), ...);
  }
  return result;
}
