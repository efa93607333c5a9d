// A window of the host's layout; it may show a viewer (GetViewer null when it
// shows none). The window owns its viewer. A window has a kind, tested by
// class name (IsAKindOf): a new window is a "QORFrmWindow"; SetKind gives
// it a kind of the host ("QORFrmNavigGraphicWindow", "QOR2DLWindow",
// "QORGraphAndDrwWindow", "QORDftWindow"), a kind of "QORFrmWindow" too.
// It may show an editor, followed without being kept alive.
#pragma once

#include <memory>
#include <string>

#include "QORViewer.h"
#include "QORWeakRef.h"

class QORFrmEditor;

class QORFrmWindow {
 public:
  void SetKind(const char* iKind) { kind_ = iKind ? iKind : "QORFrmWindow"; }
  int IsAKindOf(const char* iKind) const;
  // The editor (no reference), or null once it is gone.
  QORFrmEditor* GetEditor() const;
  void SetEditor(QORFrmEditor* iEditor);

  QORViewer* GetViewer() const { return viewer_.get(); }
  // Gives the window a viewer (kept when it has one) and answers it.
  QORViewer* CreateViewer();
  void RemoveViewer() { viewer_.reset(); }

 private:
  std::unique_ptr<QORViewer> viewer_;
  std::string kind_ = "QORFrmWindow";
  QORWeakRefBase editor_;
};
