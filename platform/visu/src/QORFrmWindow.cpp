#include "QORFrmWindow.h"

QORViewer* QORFrmWindow::CreateViewer() {
  if (!viewer_) viewer_ = std::make_unique<QORViewer>();
  return viewer_.get();
}
