/*
 * Keeps a time stamp and a list of type names per object in one shared table, where each setter
 * copies the entry, changes the copy and stores it back.
 */
#include "QORSpecObjectData.h"

#include <cstring>
#include <string>
#include <vector>

#include "QORPerObject.h"

namespace {
struct Data {
  int stamp = 0;
  std::vector<std::string> types;
};
QORPerObject<Data>& TheData() {
  static QORPerObject<Data> data;
  return data;
}
}  // namespace

void QORSpecObjectData::SetTimeStamp(QORBaseUnknown* iObject, int iStamp) {
  const Data* found = TheData().Find(iObject);
  // Starting from the existing entry keeps the types already added when only the stamp changes.
  Data data = found ? *found : Data{};
  data.stamp = iStamp;
  TheData().Set(iObject, data);
}

int QORSpecObjectData::TimeStamp(QORBaseUnknown* iObject) {
  const Data* found = TheData().Find(iObject);
  // 0 also comes back for an object that has types but was never stamped.
  return found ? found->stamp : 0;
}

void QORSpecObjectData::AddType(QORBaseUnknown* iObject, const char* iType) {
  if (!iType) return;
  const Data* found = TheData().Find(iObject);
  Data data = found ? *found : Data{};
  data.types.emplace_back(iType);
  TheData().Set(iObject, data);
}

bool QORSpecObjectData::IsOfType(QORBaseUnknown* iObject, const char* iType) {
  QORBaseUnknown* identity = QORPerObject<Data>::Identity(iObject);
  if (!identity || !iType) return false;
  const char* lateType = identity->IsA();
  // The object's own class name matches even without a table entry.
  if (lateType && std::strcmp(lateType, iType) == 0) return true;
  const Data* found = TheData().Find(identity);
  if (!found) return false;
  for (const std::string& type : found->types)
    if (type == iType) return true;
  return false;
}

// Drops stamps and added types together; IsOfType then matches on IsA alone.
void QORSpecObjectData::Reset() { TheData().Clear(); }
