// Events of the host's feature model: UpdateStampEvent is fired on a feature
// (publisher: its identity) when its update stamp grows.
#pragma once

class QORSpecNewEvents {
 public:
  static const char* UpdateStampEvent();
};
