/*
 * Sets up the property dialog object and serves its PropModified name from static storage.
 */
#include "QORPropertyDialog.h"

QORPropertyDialog::QORPropertyDialog() : QORObject("QORPropertyDialog") {}

QORPropertyDialog::~QORPropertyDialog() = default;

const char* QORPropertyDialog::PropModified() {
  static const char name[] = "PropModified";
  return name;
}
