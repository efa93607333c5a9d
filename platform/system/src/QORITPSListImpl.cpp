// The platform's QORITPSList and its creation functions.
#include "QORITPSList.h"

#include <new>

#include "QORUnknownItems.h"

namespace {

constexpr QORIID kTPS = QORMakeIID("QORITPS");

class QORITPSListImpl : public QORITPSList {
 public:
  const char* IsA() const override { return "QORITPSListImpl"; }

  HRESULT Count(int* oCount) override { return items_.Count(oCount); }
  HRESULT Item(int iIndex, QORBaseUnknown** oItem) override { return items_.Item(iIndex, oItem); }
  HRESULT GetTPS(int iIndex, QORITPS** oTPS) override {
    return items_.ItemAs(iIndex, kTPS, reinterpret_cast<void**>(oTPS));
  }
  HRESULT AddTPS(int iIndex, QORBaseUnknown* iItem) override { return items_.Add(iIndex, iItem); }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override {
    if (iid != IID_QORITPSList) return E_NOINTERFACE;
    AddRef();
    *oObject = static_cast<QORITPSList*>(this);
    return S_OK;
  }

 private:
  QORUnknownItems items_;
};

}  // namespace

HRESULT QORCreateQORITPSList(QORITPSList** oList) { return QORCreateQORITPSList(nullptr, oList); }

HRESULT QORCreateQORITPSList(QORITPSList* iCopyOf, QORITPSList** oList) {
  if (!oList) return E_POINTER;
  *oList = nullptr;
  QORITPSListImpl* list = new (std::nothrow) QORITPSListImpl();
  if (!list) return E_OUTOFMEMORY;
  // A copy holds the items of the source that can be read, in order.
  int count = 0;
  if (iCopyOf && SUCCEEDED(iCopyOf->Count(&count))) {
    int copied = 0;
    for (int index = 0; index < count; ++index) {
      QORBaseUnknown* item = nullptr;
      if (FAILED(iCopyOf->Item(index, &item)) || !item) continue;
      const HRESULT added = list->AddTPS(copied, item);
      item->Release();
      if (FAILED(added)) {
        list->Release();
        return added;
      }
      ++copied;
    }
  }
  *oList = list;
  return S_OK;
}
