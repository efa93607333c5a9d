#include "QORPropertyDialog.h"

#include "QOREventSubscriber.h"

QORPropertyDialog::QORPropertyDialog() : QORObject("QORPropertyDialog") {}

QORPropertyDialog::~QORPropertyDialog() { QOREventSystem::RemovePublisher(static_cast<QORBaseUnknown*>(this)); }

const char* QORPropertyDialog::PropModified() {
  static const char name[] = "PropModified";
  return name;
}

int QORPropertyDialog::Modify() {
  return QOREventSystem::Fire(static_cast<QORBaseUnknown*>(this), PropModified(), nullptr);
}
