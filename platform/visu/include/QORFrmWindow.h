// A window of the host's layout; it may show a viewer (GetViewer null when it
// shows none). The window owns its viewer.
#pragma once

#include <memory>

#include "QORViewer.h"

class QORFrmWindow {
 public:
  QORViewer* GetViewer() const { return viewer_.get(); }
  // Gives the window a viewer (kept when it has one) and answers it.
  QORViewer* CreateViewer();
  void RemoveViewer() { viewer_.reset(); }

 private:
  std::unique_ptr<QORViewer> viewer_;
};
