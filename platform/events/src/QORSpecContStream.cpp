/*
 * Returns the event name from a static array that outlives every caller.
 */
#include "QORSpecContStream.h"

const char* QORSpecContStream::EvtRemoveContainer() {
  static const char name[] = "EvtRemoveContainer";
  return name;
}
