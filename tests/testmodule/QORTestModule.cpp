// The test module's object and registration list. Each registration function
// of the list is wrapped so that a test can see how often it was called.
#include "QORExtensionMacros.h"
#include "QORTestInterfaces.h"

#define QOR_TEST_REGISTRATIONS(X)                    \
  X(QORRegister_QORETestAdapter_QORITestAdapter)     \
  X(QORRegister_QORETestData_QORITestCounter)        \
  X(QORRegister_QORETestData_QORITestForm2)          \
  X(QORRegister_QORETestData_QORITestNamedCounter)   \
  X(QORRegister_QORETestStateless_QORITestStateless) \
  X(QORRegister_QORTestComponent_ByName)             \
  X(QORRegister_QORTestComponent_QORITestService)    \
  X(QORRegister_QORITestForeignBody_Declaration)

#define QOR_TEST_DECLARE(Function) QOR_REGISTRATION_DECLARE(Function)
QOR_TEST_REGISTRATIONS(QOR_TEST_DECLARE)

namespace {
enum Slot {
  kFirstSlot = 0,
#define QOR_TEST_SLOT_NAME(Function) Slot_##Function,
  QOR_TEST_REGISTRATIONS(QOR_TEST_SLOT_NAME) kSlotCount
};
int calls[kSlotCount] = {};

template <int Index, QORRegistrationFunction Function>
QOROMModule* Counted() {
  ++calls[Index];
  return Function();
}

#define QOR_TEST_COUNTED(Function) &Counted<Slot_##Function, &Function>,
const QORRegistrationFunction registrationList[] = {nullptr, QOR_TEST_REGISTRATIONS(QOR_TEST_COUNTED) nullptr};

QOROMModule moduleObject(QOROMModuleInfo{&registrationList[0], &registrationList[kSlotCount]});
}  // namespace

QOROMModule& QORModuleObject() { return moduleObject; }

extern "C" QOR_MODULE_EXPORT QOROMModule* QOROMGetModuleObject() { return &moduleObject; }

extern "C" QOR_MODULE_EXPORT int QORTestModuleRegistrationCalls(int iSlot) {
  return iSlot >= 1 && iSlot < kSlotCount ? calls[iSlot] : 0;
}

extern "C" QOR_MODULE_EXPORT int QORTestModuleRegistrationSlots() { return kSlotCount - 1; }
