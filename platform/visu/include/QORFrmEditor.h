// The host's editors: an editor shows a document in windows and has a
// UI-active object (the path of the object the user works in) and a current
// selection (its CSO). At most one editor is current; the platform follows it
// without keeping it alive (a destroyed editor is no longer current).
//
// An editor is a host object (late type "QORFrmEditor") made with new and
// given up with Release. Tests and the host program set its window count and
// its UI-active path. The editor's events are fired through the event system
// (QOREventSystem::Fire, in the events area above this one): when the
// UI-active object changes, UIACTIVEOBJECT_CHANGED on the current layout and
// UIACTIVEOBJECT_CHANGECOMPLETED on the editor (publisher: its identity).
#pragma once

#include "QORCSO.h"
#include "QORObject.h"
#include "QORPathElement.h"

class QORFrmEditor : public QORObject {
 public:
  QORFrmEditor();
  ~QORFrmEditor() override;

  // The event names (compared by identity).
  static const char* UIACTIVEOBJECT_CHANGED();
  static const char* UIACTIVEOBJECT_CHANGECOMPLETED();

  // The current editor (no reference), or null.
  static QORFrmEditor* GetCurrentEditor();
  static void SetCurrentEditor(QORFrmEditor* iEditor);

  int GetWindowCount() const { return windowCount_; }
  void SetWindowCount(int iCount) { windowCount_ = iCount; }
  // A copy of the UI-active path.
  QORPathElement GetUIActiveObject() const { return uiActive_; }
  void SetUIActiveObject(const QORPathElement& iPath) { uiActive_ = iPath; }
  // The editor's selection (owned by the editor).
  QORCSO* GetCSO() { return &cso_; }

 private:
  int windowCount_ = 1;
  QORPathElement uiActive_;
  QORCSO cso_;
};
