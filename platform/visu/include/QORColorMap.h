// The host's colour map: 256 indexed colours (red, green, blue 0..255).
//
// Entries 0 to 7 are black, red, green, yellow, blue, magenta, cyan and
// white; the others a grey ramp, except 252, the colour of annotations shown
// in low intensity (a light grey, 160, 160, 160). Tests and the host program
// may change an entry; Reset restores the map.
#pragma once

#include "QORTypes.h"

class QORColorMap {
 public:
  static constexpr int Size = 256;
  static constexpr int LowIntensityIndex = 252;

  // E_INVALIDARG for an index outside 0..255 (outputs unchanged).
  static HRESULT GetColor(int iIndex, int& oRed, int& oGreen, int& oBlue);
  static HRESULT SetColor(int iIndex, int iRed, int iGreen, int iBlue);
  static void Reset();
};
