// The host's window layout: its windows and the current one. The platform
// has at most one current layout (none at start; a batch run has none).
//
// GetCurrentWindow answers the window made current, or, when none was, the
// only window of a layout that has exactly one; else null.
#pragma once

#include <memory>
#include <vector>

#include "QORFrmWindow.h"
#include "QORTypes.h"

class QORFrmLayout {
 public:
  static QORFrmLayout* GetCurrentLayout();
  // Makes a new, empty current layout (the former one is destroyed).
  static QORFrmLayout* CreateCurrentLayout();
  static void RemoveCurrentLayout();

  QORFrmWindow* AddWindow();
  int GetWindowCount() const { return static_cast<int>(windows_.size()); }
  QORFrmWindow* GetWindow(int iIndex) const;
  // E_INVALIDARG for a window that is not one of the layout's (null clears).
  HRESULT SetCurrentWindow(QORFrmWindow* iWindow);
  QORFrmWindow* GetCurrentWindow() const;

 private:
  std::vector<std::unique_ptr<QORFrmWindow>> windows_;
  QORFrmWindow* current_ = nullptr;
};
