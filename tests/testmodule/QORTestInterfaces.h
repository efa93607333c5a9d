// Interfaces of the test module.
#pragma once

#include "QORInterface.h"

#define QORITestCounter_OPERATIONS(OP)           \
  OP(HRESULT, GetValue, (int* oValue), (oValue)) \
  OP(HRESULT, SetValue, (int iValue), (iValue))
QOR_DECLARE_INTERFACE(QORITestCounter, QORBaseUnknown, "QORTestModule", QORITestCounter_OPERATIONS)

// Derives the counter: a tie of it forwards the counter's operations too.
#define QORITestNamedCounter_OPERATIONS(OP) OP(HRESULT, GetName, (const char** oName), (oName))
QOR_DECLARE_INTERFACE(QORITestNamedCounter, QORITestCounter, "QORTestModule", QORITestNamedCounter_OPERATIONS)

#define QORITestForm2_OPERATIONS(OP) OP(HRESULT, GetValue, (int* oValue), (oValue))
QOR_DECLARE_INTERFACE(QORITestForm2, QORBaseUnknown, "QORTestModule", QORITestForm2_OPERATIONS)

#define QORITestStateless_OPERATIONS(OP) OP(HRESULT, Twice, (int iValue, int* oValue), (iValue, oValue))
QOR_DECLARE_INTERFACE(QORITestStateless, QORBaseUnknown, "QORTestModule", QORITestStateless_OPERATIONS)

#define QORITestAdapter_OPERATIONS(OP)                    \
  OP(HRESULT, GetLateType, (const char** oName), (oName)) \
  OP(HRESULT, Touch, (int* oTouches), (oTouches))
QOR_DECLARE_INTERFACE(QORITestAdapter, QORBaseUnknown, "QORTestModule", QORITestAdapter_OPERATIONS)

#define QORITestService_OPERATIONS(OP) OP(HRESULT, Add, (int iFirst, int iSecond, int* oSum), (iFirst, iSecond, oSum))
QOR_DECLARE_INTERFACE(QORITestService, QORBaseUnknown, "QORTestModule", QORITestService_OPERATIONS)

// Test hooks exported by the test module.
extern "C" {
// How many times each registration function of the list was called (index
// from 1 in list order); 0 for an index outside the list.
int QORTestModuleRegistrationCalls(int iSlot);
int QORTestModuleRegistrationSlots();
}
