// The host's slide monitor: it gives the slide services while a slide
// session is open (SetAvailable), and null otherwise (the default).
//
// The services keep, by property type and geometry type, the values a slide
// holds: a read of a pair the slide holds answers it (S_OK), any other read
// fails (E_FAIL) so that the object answers. Every write is recorded; a
// recorded write becomes what the slide holds when SetRecordsWrites is on
// (off by default: the slide holds only what a test put in it).
#pragma once

#include <vector>

#include "QORIUSMServices.h"

class QORUSMMonitor {
 public:
  struct Call {
    bool write = false;
    const void* extension = nullptr;  // identity of the adapter that asked (no reference)
    QORVisPropertyType propertyType = 0;
    int geomType = 0;
    QORVisPropertiesValues values;
  };

  // The slide services (reference for the caller), or null when none are open.
  static QORIUSMServices* GetServices();

  static void SetAvailable(bool iAvailable);
  static void SetSlideValues(QORVisPropertyType iPropertyType, int iGeomType, const QORVisPropertiesValues& iValues);
  static void SetRecordsWrites(bool iRecords);
  static const std::vector<Call>& Calls();
  // Closes the session and forgets every value and call.
  static void Reset();
};
