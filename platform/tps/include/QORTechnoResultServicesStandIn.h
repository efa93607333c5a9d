// The platform's technological-result services: the results a test gives
// the features behind a path (by the path's identity, in order, each held),
// and the count of requests. Reset by QORResetPlatform.
#pragma once

#include "QORBaseUnknown.h"

class QORTechnoResultServicesStandIn {
 public:
  static void AddResult(QORBaseUnknown* iPath, QORBaseUnknown* iResult);
  static int RequestCount();
  static void Reset();
};
