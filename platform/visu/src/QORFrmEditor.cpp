/*
 * Keeps the current editor of the process in one static weak reference and supplies the names of
 * two notifications. SetCurrentEditor replaces the reference, null included, and GetCurrentEditor
 * asks it for its target at each call.
 */
#include "QORFrmEditor.h"

#include "QORWeakRef.h"

namespace {
QORWeakRef<QORFrmEditor>& Current() {
  static QORWeakRef<QORFrmEditor> current;
  return current;
}
}  // namespace

QORFrmEditor::QORFrmEditor() : QORObject("QORFrmEditor") {}

QORFrmEditor::~QORFrmEditor() = default;

const char* QORFrmEditor::UIACTIVEOBJECT_CHANGED() {
  static const char name[] = "UIACTIVEOBJECT_CHANGED";
  return name;
}

const char* QORFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED() {
  static const char name[] = "UIACTIVEOBJECT_CHANGECOMPLETED";
  return name;
}

QORFrmEditor* QORFrmEditor::GetCurrentEditor() { return static_cast<QORFrmEditor*>(Current().Target()); }

void QORFrmEditor::SetCurrentEditor(QORFrmEditor* iEditor) { Current() = QORWeakRef<QORFrmEditor>(iEditor); }
