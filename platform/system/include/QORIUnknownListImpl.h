// The platform's list of interface pointers: a reference-counted object that
// answers QORIUnknownList. Made with new, it starts with one reference that
// the creator releases once it has asked for the interface:
//
//   QORIUnknownListImpl* impl = new (std::nothrow) QORIUnknownListImpl();
//   QORIUnknownList* list = nullptr;
//   if (impl) impl->QueryInterface(IID_QORIUnknownList, reinterpret_cast<void**>(&list)), impl->Release();
#pragma once

#include "QORIUnknownList.h"
#include "QORUnknownItems.h"

class QORIUnknownListImpl : public QORIUnknownList {
 public:
  QORIUnknownListImpl() = default;
  const char* IsA() const override { return "QORIUnknownListImpl"; }

  HRESULT Count(unsigned* oCount) override { return items_.Count(oCount); }
  HRESULT Item(unsigned iIndex, QORBaseUnknown** oItem) override { return items_.Item(iIndex, oItem); }
  HRESULT Add(unsigned iIndex, QORBaseUnknown* iItem) override { return items_.Add(iIndex, iItem); }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  QORUnknownItems items_;
};
