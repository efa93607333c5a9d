// The data of a drafting pattern, as a pattern gives it (a new record that the
// caller deletes) and takes it. Kinds: 0 plain, 1 hatching, 2 dotting,
// 3 colouring, 4 motif, 5 none, 6 vector pattern. A hatching's indices are its
// array (one entry per hatching line family); a dotting, colouring or vector
// pattern has one index value (-1: unset).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One hatching family of a pattern's description: three values and the
// line type, thickness and colour (RGBA) of its lines.
struct QORDrwHatchingFamily {
  float first = 0.0f, second = 0.0f, third = 0.0f;
  std::uint32_t lineType = 0, thickness = 0, colour = 0;
  bool operator==(const QORDrwHatchingFamily&) const = default;
};

// The description of the pattern that a fill is drawn with, by kind:
// hatching (1) its families; dotting (2) its value, colour and int;
// colouring (3) its colour; motif (4) its name (unused by fills); named
// hatching (6) its name, two values, thickness, colour and line type.
struct QORDrwPatternData {
  int kind = 0;
  std::vector<int> hatching;
  int index = -1;
  std::vector<QORDrwHatchingFamily> families = {};
  float dotValue = 0.0f;
  int dotInt = 0;
  std::uint32_t colour = 0;
  std::u16string name = {};
  double first = 0.0, second = 0.0;
  int thickness = 0;
  std::uint32_t lineType = 0;
  bool operator==(const QORDrwPatternData&) const = default;
};
