// How the host runs: interactively (mode 0) or in one of its batch modes
// (mode 2: without a display), and the largest viewport it can draw into (0 x
// 0 when it has no display). The platform starts interactive with a 1920 x
// 1080 viewport; tests and the host program set others.
#pragma once

class QORBatchMode {
 public:
  static int GetBatchMode();
  static void SetBatchMode(int iMode);
  static void GetMaxViewportSize(int& oWidth, int& oHeight);
  static void SetMaxViewportSize(int iWidth, int iHeight);
  static void Reset();
};
