/*
 * Provides a shared table of indexed colours that can be read, changed and reset. One mutex guards
 * each access to the table, which is built on first use from Initial. An index outside the table
 * is refused before the lock is taken.
 */
#include "QORColorMap.h"

#include <algorithm>
#include <array>
#include <mutex>

namespace {
struct Entry {
  int red, green, blue;
};

std::array<Entry, QORColorMap::Size> Initial() {
  std::array<Entry, QORColorMap::Size> map{};
  const Entry basic[8] = {{0, 0, 0},   {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                          {0, 0, 255}, {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
  for (int i = 0; i < QORColorMap::Size; ++i) {
    // The grey ramp runs from 0 at index 0 to 255 at the last index, but the first eight entries
    // take the basic colours instead.
    const int grey = i * 255 / (QORColorMap::Size - 1);
    map[static_cast<std::size_t>(i)] = i < 8 ? basic[i] : Entry{grey, grey, grey};
  }
  // Written after the loop so that it replaces the entry the loop put there.
  map[QORColorMap::LowIntensityIndex] = Entry{160, 160, 160};
  return map;
}

std::mutex& Lock() {
  static std::mutex lock;
  return lock;
}

std::array<Entry, QORColorMap::Size>& Map() {
  static std::array<Entry, QORColorMap::Size> map = Initial();
  return map;
}
}  // namespace

HRESULT QORColorMap::GetColor(int iIndex, int& oRed, int& oGreen, int& oBlue) {
  if (iIndex < 0 || iIndex >= Size) return E_INVALIDARG;
  std::lock_guard<std::mutex> guard(Lock());
  const Entry& entry = Map()[static_cast<std::size_t>(iIndex)];
  oRed = entry.red;
  oGreen = entry.green;
  oBlue = entry.blue;
  return S_OK;
}

HRESULT QORColorMap::SetColor(int iIndex, int iRed, int iGreen, int iBlue) {
  if (iIndex < 0 || iIndex >= Size) return E_INVALIDARG;
  std::lock_guard<std::mutex> guard(Lock());
  // Components are clamped rather than refused: 300 becomes 255 and -5 becomes 0.
  Map()[static_cast<std::size_t>(iIndex)] =
      Entry{std::clamp(iRed, 0, 255), std::clamp(iGreen, 0, 255), std::clamp(iBlue, 0, 255)};
  return S_OK;
}

void QORColorMap::Reset() {
  std::lock_guard<std::mutex> guard(Lock());
  Map() = Initial();
}
