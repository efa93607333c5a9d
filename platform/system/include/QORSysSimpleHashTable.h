// The host's simple hash table of raw entries. It owns nothing: whoever fills
// it says who frees the entries. Entries keep the order in which they were
// inserted, positions from 1 (Get).
//
//   Insert(iEntry)   adds the entry; 0 (not added) for null or when an equal
//                    entry is there already, else 1.
//   Locate(iEntry)   the equal entry held, or null.
//   Size(), Get(iPosition)
//                    the entries in insertion order (null outside 1..Size()).
//
// Entries are equal when the equality function says so (identity without
// one); the hash function (none: every entry hashes alike) narrows the search.
#pragma once

#include <vector>

class QORSysSimpleHashTable {
 public:
  using HashFunction = unsigned (*)(void* iEntry);
  using EqualFunction = int (*)(void* iFirst, void* iSecond);

  explicit QORSysSimpleHashTable(int iSize = 0, HashFunction iHash = nullptr, EqualFunction iEqual = nullptr);

  int Insert(void* iEntry);
  void* Locate(void* iEntry) const;
  int Size() const { return static_cast<int>(entries_.size()); }
  void* Get(int iPosition) const;
  void RemoveAll() { entries_.clear(); }

 private:
  unsigned Hash(void* iEntry) const { return hash_ ? hash_(iEntry) : 0u; }
  struct Slot {
    void* entry;
    unsigned hash;
  };
  HashFunction hash_;
  EqualFunction equal_;
  std::vector<Slot> entries_;
};
