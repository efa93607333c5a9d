// The viewer of a window: its background colour (components from 0 to 1)
// and its main 3D viewpoint. A new viewer has a black background. When the
// background changes, the host fires VIEWER_BACKGROUND_CHANGED on the viewer
// (publisher: its address) through the event system.
#pragma once

#include "QOR3DViewpoint.h"

class QORViewer {
 public:
  static const char* VIEWER_BACKGROUND_CHANGED();

  void GetBackgroundColor(float& oRed, float& oGreen, float& oBlue) const;
  void SetBackgroundColor(float iRed, float iGreen, float iBlue);
  QOR3DViewpoint& GetMain3DViewpoint() { return viewpoint_; }
  const QOR3DViewpoint& GetMain3DViewpoint() const { return viewpoint_; }

 private:
  float red_ = 0.0f, green_ = 0.0f, blue_ = 0.0f;
  QOR3DViewpoint viewpoint_;
};
