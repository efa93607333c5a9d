// The viewer of a window: its background colour (components from 0 to 1)
// and its main 3D viewpoint. A new viewer has a black background. Changing
// the background fires VIEWER_BACKGROUND_CHANGED (publisher: the viewer); a
// viewer that goes takes the callbacks registered on it with it.
#pragma once

#include "QOR3DViewpoint.h"

class QORViewer {
 public:
  QORViewer() = default;
  ~QORViewer();
  QORViewer(const QORViewer&) = delete;
  QORViewer& operator=(const QORViewer&) = delete;
  static const char* VIEWER_BACKGROUND_CHANGED();

  void GetBackgroundColor(float& oRed, float& oGreen, float& oBlue) const;
  void SetBackgroundColor(float iRed, float iGreen, float iBlue);
  QOR3DViewpoint& GetMain3DViewpoint() { return viewpoint_; }
  const QOR3DViewpoint& GetMain3DViewpoint() const { return viewpoint_; }

 private:
  float red_ = 0.0f, green_ = 0.0f, blue_ = 0.0f;
  QOR3DViewpoint viewpoint_;
};
