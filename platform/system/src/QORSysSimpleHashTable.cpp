#include "QORSysSimpleHashTable.h"

QORSysSimpleHashTable::QORSysSimpleHashTable(int iSize, HashFunction iHash, EqualFunction iEqual)
    : hash_(iHash), equal_(iEqual) {
  if (iSize > 0) entries_.reserve(static_cast<std::size_t>(iSize));
}

int QORSysSimpleHashTable::Insert(void* iEntry) {
  if (!iEntry || Locate(iEntry)) return 0;
  entries_.push_back({iEntry, Hash(iEntry)});
  return 1;
}

void* QORSysSimpleHashTable::Locate(void* iEntry) const {
  if (!iEntry) return nullptr;
  const unsigned hash = Hash(iEntry);
  for (const Slot& slot : entries_) {
    if (slot.hash != hash) continue;
    if (equal_ ? equal_(slot.entry, iEntry) != 0 : slot.entry == iEntry) return slot.entry;
  }
  return nullptr;
}

void* QORSysSimpleHashTable::Get(int iPosition) const {
  if (iPosition < 1 || iPosition > Size()) return nullptr;
  return entries_[static_cast<std::size_t>(iPosition - 1)].entry;
}
