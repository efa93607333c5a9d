// The TTRS set-cache service (interface SetCacheService), made by
// CreateQORITTRSSetCacheMngtSinglServices: one update flag shared by every
// service object (true at start and after Reset), read and written by the
// set's update-stamp handling. Every call is recorded.
//
//   GetUpdateFlag(oFlag)   the flag; E_POINTER for a null out-pointer.
//   SetUpdateFlag(iFlag)   writes it.
//   GetMode(oMode)         the cache mode, one int shared by every service
//                          object (1 at start and after Reset); E_POINTER for
//                          a null out-pointer.
//   SetMode(iMode)         writes it (any value is kept).
// A test makes the creation fail with SetUnavailable(true) (until Reset) and
// reads or sets the mode with Mode() and SetMode().
#pragma once

#include "QORInterface.h"
#include "QORStandInCalls.h"

// clang-format off
#define SetCacheService_OPERATIONS(OP) \
  OP(HRESULT, GetUpdateFlag, (bool* oFlag), (oFlag)) \
  OP(HRESULT, SetUpdateFlag, (bool iFlag), (iFlag)) \
  OP(HRESULT, GetMode, (int* oMode), (oMode)) \
  OP(HRESULT, SetMode, (int iMode), (iMode))
// clang-format on
QOR_DECLARE_INTERFACE(SetCacheService, QORBaseUnknown, "QORTTRSInterfaces", SetCacheService_OPERATIONS)

// A new service (reference for the caller). E_POINTER for a null out-pointer,
// E_OUTOFMEMORY when it cannot be made.
HRESULT CreateQORITTRSSetCacheMngtSinglServices(SetCacheService** oService);

class QORTTRSSetCacheServices {
 public:
  static void SetUpdateFlag(bool iFlag);
  static bool UpdateFlag();
  static void SetMode(int iMode);
  static int Mode();
  static void SetUnavailable(bool iUnavailable);
  static const QORStandInCalls& Calls();
  static void Reset();
};
