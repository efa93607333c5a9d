// Whether the host works offline (off its PLM server): online at start; a
// test or the host program switches it; QORResetPlatform sets it back.
#pragma once

class QOROmyOnlineOfflineSwitch {
 public:
  static bool IsOffline();
  static void SetOffline(bool iOffline);
  static void Reset() { SetOffline(false); }
};
