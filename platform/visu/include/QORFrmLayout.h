// The host's window layout: its windows and the current one. The platform
// has at most one current layout (none at start; a batch run has none).
//
// GetCurrentWindow answers the window made current, or, when none was, the
// only window of a layout that has exactly one; else null.
//
// A layout may have a property dialog (none at start).
#pragma once

#include <memory>
#include <vector>

#include "QORFrmWindow.h"
#include "QORPropertyDialog.h"
#include "QORTypes.h"
#include "QORVar.h"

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
  // The windows in order (the arguments, a filter of the host, are not used
  // by this platform: pass 0, 0).
  std::vector<QORFrmWindow*> GetWindowList(int iFirst, int iSecond) const;

  // The property dialog (no reference), or null.
  QORPropertyDialog* GetPropertyDialog() const { return dialog_.get(); }
  QORPropertyDialog* CreatePropertyDialog();
  void RemovePropertyDialog() { dialog_ = nullptr; }

 private:
  std::vector<std::unique_ptr<QORFrmWindow>> windows_;
  QORFrmWindow* current_ = nullptr;
  QORVar<QORPropertyDialog> dialog_;
};
