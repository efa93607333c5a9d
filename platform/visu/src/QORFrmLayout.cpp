/*
 * Owns the process-wide current layout, which in turn owns its windows and a property dialog made
 * on first request. The window pointers handed out stay owned by the layout and die with it.
 */
#include "QORFrmLayout.h"

namespace {
std::unique_ptr<QORFrmLayout>& Current() {
  static std::unique_ptr<QORFrmLayout> layout;
  return layout;
}
}  // namespace

QORFrmLayout* QORFrmLayout::GetCurrentLayout() { return Current().get(); }

QORFrmLayout* QORFrmLayout::CreateCurrentLayout() {
  // Assigning destroys any earlier layout along with its windows, so pointers obtained from it
  // must not be used afterwards.
  Current() = std::make_unique<QORFrmLayout>();
  return Current().get();
}

void QORFrmLayout::RemoveCurrentLayout() { Current().reset(); }

QORFrmWindow* QORFrmLayout::AddWindow() { return windows_.emplace_back(std::make_unique<QORFrmWindow>()).get(); }

QORFrmWindow* QORFrmLayout::GetWindow(int iIndex) const {
  if (iIndex < 0 || iIndex >= GetWindowCount()) return nullptr;
  return windows_[static_cast<std::size_t>(iIndex)].get();
}

// Null clears the choice; a window of another layout is refused and the former choice stays.
HRESULT QORFrmLayout::SetCurrentWindow(QORFrmWindow* iWindow) {
  if (iWindow) {
    bool found = false;
    for (const auto& window : windows_) found = found || window.get() == iWindow;
    if (!found) return E_INVALIDARG;
  }
  current_ = iWindow;
  return S_OK;
}

// Without an explicit choice a lone window counts as current; with two windows and no choice the
// answer is null.
QORFrmWindow* QORFrmLayout::GetCurrentWindow() const {
  if (current_) return current_;
  return windows_.size() == 1 ? windows_.front().get() : nullptr;
}

std::vector<QORFrmWindow*> QORFrmLayout::GetWindowList(int, int) const {
  std::vector<QORFrmWindow*> windows;
  for (const auto& window : windows_) windows.push_back(window.get());
  return windows;
}

QORPropertyDialog* QORFrmLayout::CreatePropertyDialog() {
  if (!dialog_) dialog_ = QORVar<QORPropertyDialog>::Adopt(new QORPropertyDialog());
  return dialog_.get();
}
