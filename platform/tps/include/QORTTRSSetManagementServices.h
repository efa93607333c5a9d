// The host's surface-set management and reference-element associativity
// services, as a set's visu uses them, and the platform's stand-ins.
//
// QORITTRSSetManagementServices (CreateQORITTRSSetManagementServices):
//   Operation16(object, mode, oFirst, oSecond, flag)   the object associated
//                  with a given object (the second object a test gave it) in
//                  oFirst, oSecond null; E_FAIL and nulls when none.
//   Operation17()  not used: E_NOTIMPL.
//   Operation18(set, oObject)   the object a test gave the set; E_FAIL and
//                  null when none.
// QORIRGEAssociativityServices (CreateQORIRGEAssociativityServices):
//   Operation16(), Operation17()   not used: E_NOTIMPL.
//   Operation18(object)   brings the associativity of the object's reference
//                  elements up to date: recorded.
// Every call of both is recorded platform-wide (objects by identity); a test
// can make the creations fail. Reset (in QORResetPlatform) forgets it all.
#pragma once

#include "QORInterface.h"
#include "QORStandInCalls.h"

// clang-format off
#define QORITTRSSetManagementServices_OPERATIONS(OP) \
  OP(HRESULT, Operation16, (QORBaseUnknown* iObject, int iMode, QORBaseUnknown** oFirst, QORBaseUnknown** oSecond, int iFlag), (iObject, iMode, oFirst, oSecond, iFlag)) \
  OP(HRESULT, Operation17, (), ()) \
  OP(HRESULT, Operation18, (QORBaseUnknown* iSet, QORBaseUnknown** oObject), (iSet, oObject))
#define QORIRGEAssociativityServices_OPERATIONS(OP) \
  OP(HRESULT, Operation16, (), ()) \
  OP(HRESULT, Operation17, (), ()) \
  OP(HRESULT, Operation18, (const QORBaseUnknown_var& iObject), (iObject))
// clang-format on
QOR_DECLARE_INTERFACE(QORITTRSSetManagementServices, QORBaseUnknown, "QORTTRSInterfaces",
                      QORITTRSSetManagementServices_OPERATIONS)
QOR_DECLARE_INTERFACE(QORIRGEAssociativityServices, QORBaseUnknown, "QORTTRSInterfaces",
                      QORIRGEAssociativityServices_OPERATIONS)

// A new service for the caller (E_FAIL and null when made unavailable).
HRESULT CreateQORITTRSSetManagementServices(QORITTRSSetManagementServices** oServices);
HRESULT CreateQORIRGEAssociativityServices(QORIRGEAssociativityServices** oServices);

class QORTTRSSetManagementServicesStandIn {
 public:
  static void SetObjectOfSet(QORBaseUnknown* iSet, QORBaseUnknown* iObject);
  static void SetSecondObject(QORBaseUnknown* iObject, QORBaseUnknown* iSecond);
  static void SetUnavailable(bool iSetManagement, bool iAssociativity);
  static const QORStandInCalls& Calls();
  static void Reset();
};
