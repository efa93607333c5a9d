// The items of the platform's interface lists (QORIUnknownList, QORITPSList,
// QORITTRSList): an ordered store of references with indexes from 0, and the
// checks and result codes those lists share.
#pragma once

#include <vector>

#include "QORVar.h"

class QORUnknownItems {
 public:
  std::size_t Size() const { return items_.size(); }

  // E_POINTER for a null out-pointer.
  HRESULT Count(unsigned* oCount) const;
  HRESULT Count(int* oCount) const;
  // The item at iIndex with a new reference. E_POINTER for a null
  // out-pointer; E_INVALIDARG and null outside the list.
  HRESULT Item(long long iIndex, QORBaseUnknown** oItem) const;
  // The item at iIndex asked for iid (a new reference). As Item, and
  // E_NOINTERFACE with null when the item does not answer iid.
  HRESULT ItemAs(long long iIndex, const QORIID& iid, void** oItem) const;
  // Inserts iItem at iIndex (0 to Size; Size appends) with a reference.
  // E_INVALIDARG for a null item or an index outside that range.
  HRESULT Add(long long iIndex, QORBaseUnknown* iItem);

  const std::vector<QORBaseUnknown_var>& Items() const { return items_; }

 private:
  bool IsIndex(long long iIndex) const { return iIndex >= 0 && static_cast<std::size_t>(iIndex) < items_.size(); }

  std::vector<QORBaseUnknown_var> items_;
};
