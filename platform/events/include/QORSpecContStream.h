// Events of the host's feature containers: EvtRemoveContainer is fired on a
// container (publisher: its identity) when it is removed.
#pragma once

class QORSpecContStream {
 public:
  static const char* EvtRemoveContainer();
};
