// The platform's QORITTRSList and its creation functions.
#include "QORITTRSList.h"

#include <new>

#include "QORUnknownItems.h"

namespace {

constexpr QORIID kTTRS = QORMakeIID("QORITTRS");

class QORITTRSListImpl : public QORITTRSList {
 public:
  const char* IsA() const override { return "QORITTRSListImpl"; }

  HRESULT Count(int* oCount) override { return items_.Count(oCount); }
  HRESULT Item(int iIndex, QORITTRS** oTTRS) override {
    return items_.ItemAs(iIndex, kTTRS, reinterpret_cast<void**>(oTTRS));
  }
  HRESULT GetTTRS(int iIndex, QORITTRS** oTTRS) override { return Item(iIndex, oTTRS); }
  HRESULT AddTTRS(int iIndex, QORBaseUnknown* iItem) override { return items_.Add(iIndex, iItem); }

  const QORUnknownItems& Items() const { return items_; }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override {
    if (iid != IID_QORITTRSList) return E_NOINTERFACE;
    AddRef();
    *oObject = static_cast<QORITTRSList*>(this);
    return S_OK;
  }

 private:
  QORUnknownItems items_;
};

}  // namespace

HRESULT QORCreateQORITTRSList(QORITTRSList** oList) { return QORCreateQORITTRSList(nullptr, oList); }

HRESULT QORCreateQORITTRSList(QORITTRSList* iCopyOf, QORITTRSList** oList) {
  if (!oList) return E_POINTER;
  *oList = nullptr;
  // The items of another implementation cannot be reached as QORBaseUnknown
  // here (QORITTRS is not known to the platform): only own lists are copied.
  const auto* source = dynamic_cast<const QORITTRSListImpl*>(iCopyOf);
  if (iCopyOf && !source) return E_INVALIDARG;
  QORITTRSListImpl* list = new (std::nothrow) QORITTRSListImpl();
  if (!list) return E_OUTOFMEMORY;
  if (source) {
    int copied = 0;
    for (const QORBaseUnknown_var& item : source->Items().Items()) {
      const HRESULT added = list->AddTTRS(copied++, item.get());
      if (FAILED(added)) {
        list->Release();
        return added;
      }
    }
  }
  *oList = list;
  return S_OK;
}
