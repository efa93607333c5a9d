/*
 * Returns the event name, held in static storage, to publishers and subscribers.
 */
#include "QORSpecNewEvents.h"

const char* QORSpecNewEvents::UpdateStampEvent() {
  static const char name[] = "UpdateStampEvent";
  return name;
}
