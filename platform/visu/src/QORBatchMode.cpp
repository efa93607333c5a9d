/*
 * Keeps the process-wide batch mode and maximum viewport size in atomics, so single values can be
 * read and written across threads; 1920 by 1080 is the starting size, which Reset restores.
 */
#include "QORBatchMode.h"

#include <atomic>

namespace {
std::atomic<int> mode{0};
std::atomic<int> width{1920};
std::atomic<int> height{1080};
}  // namespace

int QORBatchMode::GetBatchMode() { return mode; }
void QORBatchMode::SetBatchMode(int iMode) { mode = iMode; }

void QORBatchMode::GetMaxViewportSize(int& oWidth, int& oHeight) {
  oWidth = width;
  oHeight = height;
}

void QORBatchMode::SetMaxViewportSize(int iWidth, int iHeight) {
  width = iWidth;
  height = iHeight;
}

void QORBatchMode::Reset() {
  mode = 0;
  width = 1920;
  height = 1080;
}
