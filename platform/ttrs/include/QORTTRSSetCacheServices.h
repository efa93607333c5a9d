// The TTRS set-cache service (interface SetCacheService), made by
// CreateQORITTRSSetCacheMngtSinglServices: one update flag shared by every
// service object (true at start and after Reset), read and written by the
// set's update-stamp handling. Every call is recorded.
//
//   GetUpdateFlag(oFlag)   the flag; E_POINTER for a null out-pointer.
//   SetUpdateFlag(iFlag)   writes it.
#pragma once

#include "QORInterface.h"
#include "QORStandInCalls.h"

// clang-format off
#define SetCacheService_OPERATIONS(OP) \
  OP(HRESULT, GetUpdateFlag, (bool* oFlag), (oFlag)) \
  OP(HRESULT, SetUpdateFlag, (bool iFlag), (iFlag))
// clang-format on
QOR_DECLARE_INTERFACE(SetCacheService, QORBaseUnknown, "QORTTRSInterfaces", SetCacheService_OPERATIONS)

// A new service (reference for the caller). E_POINTER for a null out-pointer,
// E_OUTOFMEMORY when it cannot be made.
HRESULT CreateQORITTRSSetCacheMngtSinglServices(SetCacheService** oService);

class QORTTRSSetCacheServices {
 public:
  static void SetUpdateFlag(bool iFlag);
  static bool UpdateFlag();
  static const QORStandInCalls& Calls();
  static void Reset();
};
