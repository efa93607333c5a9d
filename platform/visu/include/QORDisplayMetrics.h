// The metrics of the display the host draws on, as the desktop's device
// context reports them: the screen's size in millimetres (HORZSIZE,
// VERTSIZE) and in pixels (HORZRES, VERTRES), and the logical pixels per
// inch across and down (LOGPIXELSX, LOGPIXELSY).
//
// The platform starts with a 1920 x 1080 pixel screen of 508 x 286 mm at 96
// logical pixels per inch; tests and the host program's options set others.
#pragma once

struct QORDisplayMetricsValues {
  int widthMillimetres = 508;   // HORZSIZE
  int heightMillimetres = 286;  // VERTSIZE
  int widthPixels = 1920;       // HORZRES
  int heightPixels = 1080;      // VERTRES
  int logicalPixelsX = 96;      // LOGPIXELSX
  int logicalPixelsY = 96;      // LOGPIXELSY
};

class QORDisplayMetrics {
 public:
  static QORDisplayMetricsValues Get();
  static void Set(const QORDisplayMetricsValues& iValues);
  static void Reset();
  // How many times the metrics were read.
  static int GetReadCount();
};
