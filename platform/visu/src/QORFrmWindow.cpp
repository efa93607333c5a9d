/*
 * Creates a window's viewer on first request and keeps it, and ties the window to its editor
 * through a weak reference.
 */
#include "QORFrmWindow.h"

#include "QORFrmEditor.h"

QORViewer* QORFrmWindow::CreateViewer() {
  if (!viewer_) viewer_ = std::make_unique<QORViewer>();
  return viewer_.get();
}

// Answers 1 for the window's own kind_ and also for the base name, whatever kind_ holds.
int QORFrmWindow::IsAKindOf(const char* iKind) const {
  if (!iKind) return 0;
  return kind_ == iKind || std::string(iKind) == "QORFrmWindow" ? 1 : 0;
}

QORFrmEditor* QORFrmWindow::GetEditor() const { return static_cast<QORFrmEditor*>(editor_.Target()); }

void QORFrmWindow::SetEditor(QORFrmEditor* iEditor) { editor_ = QORWeakRefBase(iEditor); }
