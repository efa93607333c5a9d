// The host's set service, component 46 of QORZEKInstantiateComponent
// (interface QORIZEKSetKindServices): the kind of an annotation set and the
// object through which the set's subscriptions are managed. What the kinds
// mean is the host's (a set of kind 1 has its father feature as default
// father); a test (or the host program) gives each set its kind and its
// subscription object, and every call is recorded.
//
//   GetSetKind(set, oKind)                  (slot 16) the kind given for the
//                                           set; E_FAIL when none was given.
//   Operation17(set)                        (slot 17) not used by the module:
//                                           recorded, E_NOTIMPL.
//   GetSubscriptionObject(set, oObject)     (slot 18) the object given for the
//                                           set (reference for the caller);
//                                           E_FAIL and null when none.
// E_INVALIDARG for a null set, E_POINTER for a null out-pointer.
#pragma once

#include "QORInterface.h"
#include "QORObject.h"
#include "QORStandInCalls.h"

// clang-format off
#define QORIZEKSetKindServices_OPERATIONS(OP) \
  OP(HRESULT, GetSetKind, (QORBaseUnknown* iSet, int* oKind), (iSet, oKind)) \
  OP(HRESULT, Operation17, (QORBaseUnknown* iSet), (iSet)) \
  OP(HRESULT, GetSubscriptionObject, (QORBaseUnknown* iSet, QORBaseUnknown** oObject), (iSet, oObject))
// clang-format on
QOR_DECLARE_INTERFACE(QORIZEKSetKindServices, QORBaseUnknown, "QORTPSInterfaces", QORIZEKSetKindServices_OPERATIONS)

class QORZEKSetKindService : public QORObject {
 public:
  QORZEKSetKindService();
  // Null while the service is made unavailable.
  static QORBaseUnknown* Create();

  static void SetKindOf(QORBaseUnknown* iSet, int iKind);
  // The subscription object of the set (kept by weak reference).
  static void SetSubscriptionOf(QORBaseUnknown* iSet, QORBaseUnknown* iObject);
  static void SetUnavailable(bool iUnavailable);
  // Every call of every instance, in order (sets recorded by identity).
  static const QORStandInCalls& Calls();
  static void Reset();

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class ServiceFacet;
};
