#include "QORMetaClass.h"

#include <cstring>
#include <utility>

QORMetaClass::QORMetaClass(std::string iName, ENUMTypeOfClass iKind, QORMetaClass* iBase, std::string iFramework,
                           std::size_t iSize)
    : name_(std::move(iName)), kind_(iKind), base_(iBase), framework_(std::move(iFramework)), size_(iSize) {}

void QORMetaClass::SetExtensionOf(QORMetaClass* iLateType) {
  if (!iLateType) return;
  for (QORMetaClass* lateType : lateTypes_)
    if (lateType == iLateType) return;
  lateTypes_.push_back(iLateType);
}

int QORMetaClass::IsAKindOf(const QORMetaClass* iMeta, const char* iClassName) {
  if (!iClassName) return 0;
  for (const QORMetaClass* meta = iMeta; meta; meta = meta->base_)
    if (meta->name_ == iClassName) return 1;
  return 0;
}
