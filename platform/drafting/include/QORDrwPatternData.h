// The data of a drafting pattern, as a pattern gives it (a new record that the
// caller deletes) and takes it. Kinds: 0 plain, 1 hatching, 2 dotting,
// 3 colouring, 4 motif, 5 none, 6 vector pattern. A hatching's indices are its
// array (one entry per hatching line family); a dotting, colouring or vector
// pattern has one index value (-1: unset).
#pragma once

#include <vector>

struct QORDrwPatternData {
  int kind = 0;
  std::vector<int> hatching;
  int index = -1;
  bool operator==(const QORDrwPatternData&) const = default;
};
