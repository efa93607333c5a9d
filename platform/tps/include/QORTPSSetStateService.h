// The host's set-state service, component 60 of QORTPSInstantiateComponentBase
// (interface SetStateService): the display state of annotation sets. What the
// codes and the tests mean is the host's; the platform records every call, and
// a test (or the host program) sets what TestSet and TestSetInEditor answer.
//
//   SetCode(set, code)                     the set's state code.
//   Signal(set, on)                        tells the set's display about it.
//   SetCodePair(set, first, second)        two codes at once.
//   TestSet(set, oResult)                  the set's own test.
//   TestSetInEditor(set, editor, oResult)  the set's test in an editor.
// E_INVALIDARG for a null set, E_POINTER for a null out-pointer.
#pragma once

#include "QORInterface.h"
#include "QORObject.h"
#include "QORStandInCalls.h"

// clang-format off
#define SetStateService_OPERATIONS(OP) \
  OP(HRESULT, SetCode, (QORBaseUnknown* iSet, int iCode), (iSet, iCode)) \
  OP(HRESULT, Signal, (QORBaseUnknown* iSet, bool iOn), (iSet, iOn)) \
  OP(HRESULT, SetCodePair, (QORBaseUnknown* iSet, int iFirst, int iSecond), (iSet, iFirst, iSecond)) \
  OP(HRESULT, TestSet, (QORBaseUnknown* iSet, bool* oResult), (iSet, oResult)) \
  OP(HRESULT, TestSetInEditor, (QORBaseUnknown* iSet, QORBaseUnknown* iEditor, bool* oResult), (iSet, iEditor, oResult))
// clang-format on
QOR_DECLARE_INTERFACE(SetStateService, QORBaseUnknown, "QORTPSInterfaces", SetStateService_OPERATIONS)

class QORTPSSetStateService : public QORObject {
 public:
  QORTPSSetStateService();
  static QORBaseUnknown* Create();

  // The answers of the two tests (false at start and after Reset).
  static void SetTests(bool iTestSet, bool iTestSetInEditor);
  // The calls received by every instance, in order: the set recorded as its
  // identity's address.
  static const QORStandInCalls& Calls();
  static void ClearCalls();
  static void Reset();

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class ServiceFacet;
};
