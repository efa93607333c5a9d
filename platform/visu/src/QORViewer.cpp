/*
 * Stores the viewer's background colour with each component clamped to 0 to 1, so 1.5 becomes 1.0.
 * Setting it sends no notification.
 */
#include "QORViewer.h"

#include <algorithm>

void QORViewer::GetBackgroundColor(float& oRed, float& oGreen, float& oBlue) const {
  oRed = red_;
  oGreen = green_;
  oBlue = blue_;
}

void QORViewer::SetBackgroundColor(float iRed, float iGreen, float iBlue) {
  red_ = std::clamp(iRed, 0.0f, 1.0f);
  green_ = std::clamp(iGreen, 0.0f, 1.0f);
  blue_ = std::clamp(iBlue, 0.0f, 1.0f);
}

const char* QORViewer::VIEWER_BACKGROUND_CHANGED() {
  static const char name[] = "VIEWER_BACKGROUND_CHANGED";
  return name;
}
