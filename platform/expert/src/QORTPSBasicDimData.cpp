/*
 * Takes one reference on each non-null surface set at construction and releases it at destruction,
 * so either pointer may be null.
 */
#include "QORTPSBasicDimData.h"

namespace {
// The same object given as both first and second is counted twice, matching the two Drop calls.
QORBaseUnknown* Held(QORBaseUnknown* iObject) {
  if (iObject) iObject->AddRef();
  return iObject;
}
void Drop(QORBaseUnknown* iObject) {
  if (iObject) iObject->Release();
}
}  // namespace

QORTPSBasicDimData::QORTPSBasicDimData(QORBaseUnknown* iFirst, QORBaseUnknown* iSecond, QORDrwDimType iType)
    : first_(Held(iFirst)), second_(Held(iSecond)), type_(iType) {}

QORTPSBasicDimData::~QORTPSBasicDimData() {
  Drop(first_);
  Drop(second_);
}

QORTPSCGData::QORTPSCGData(QORBaseUnknown* iFirst, QORBaseUnknown* iSecond, QORZEKCGType iType)
    : first_(Held(iFirst)), second_(Held(iSecond)), type_(iType) {}

QORTPSCGData::~QORTPSCGData() {
  Drop(first_);
  Drop(second_);
}
