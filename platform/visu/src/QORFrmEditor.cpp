#include "QORFrmEditor.h"

#include "QOREventSubscriber.h"
#include "QORFrmLayout.h"
#include "QORWeakRef.h"

namespace {
QORWeakRef<QORFrmEditor>& Current() {
  static QORWeakRef<QORFrmEditor> current;
  return current;
}
}  // namespace

QORFrmEditor::QORFrmEditor() : QORObject("QORFrmEditor") {}

// An editor that goes takes its callbacks with it.
QORFrmEditor::~QORFrmEditor() { QOREventSystem::RemovePublisher(static_cast<QORBaseUnknown*>(this)); }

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

void QORFrmEditor::ChangeUIActiveObject(const QORPathElement& iPath) {
  uiActive_ = iPath;
  if (QORFrmLayout* layout = QORFrmLayout::GetCurrentLayout())
    QOREventSystem::Fire(layout, UIACTIVEOBJECT_CHANGED(), nullptr);
  QOREventSystem::Fire(static_cast<QORBaseUnknown*>(this), UIACTIVEOBJECT_CHANGECOMPLETED(), nullptr);
}
