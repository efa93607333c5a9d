#include "QORBaseUnknown.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "QORMetaClass.h"
#include "QORObjectModeler.h"

namespace {
struct AllocationFailures {
  int skip = 0;
  int count = 0;
};
AllocationFailures& Failures() {
  static AllocationFailures failures;
  return failures;
}
}  // namespace

void QORAllocationFailures(int iCount, int iSkip) { Failures() = AllocationFailures{iSkip, iCount}; }

void QORAllocationFailuresReset() { Failures() = AllocationFailures{}; }

void* QORBaseUnknown::Allocate(std::size_t iSize) noexcept {
  AllocationFailures& failures = Failures();
  if (failures.count > 0) {
    if (failures.skip > 0) {
      --failures.skip;
    } else {
      --failures.count;
      return nullptr;
    }
  }
  return std::malloc(iSize == 0 ? 1 : iSize);
}

void QORBaseUnknown::Free(void* iMemory) noexcept { std::free(iMemory); }

void* QORBaseUnknown::operator new(std::size_t iSize) {
  void* memory = Allocate(iSize);
  if (!memory) throw std::bad_alloc();
  return memory;
}

void* QORBaseUnknown::operator new(std::size_t iSize, const std::nothrow_t&) noexcept { return Allocate(iSize); }

void QORBaseUnknown::operator delete(void* iMemory) noexcept { Free(iMemory); }

QORMetaClass* QORBaseUnknown::MetaObject() {
  static QORMetaClass* const meta = QORInterfaceMetaObject(ClassIID(), "QORBaseUnknown", nullptr, "QORSystemFramework");
  return meta;
}

QORBaseUnknown::~QORBaseUnknown() {
  if (record_) QORObjectModeler::DestroyRecord(this);
}

HRESULT QORBaseUnknown::QueryInterface(const QORIID& iid, void** oObject) {
  if (!oObject) return E_POINTER;
  *oObject = nullptr;
  if (impl_) return impl_->QueryInterface(iid, oObject);
  if (iid == IID_QORBaseUnknown) {
    AddRef();
    *oObject = this;
    return S_OK;
  }
  if (SUCCEEDED(QueryOwnInterface(iid, oObject)) && *oObject) return S_OK;
  *oObject = nullptr;
  return QORObjectModeler::QueryExtension(this, iid, oObject);
}

HRESULT QORBaseUnknown::QueryInterface(const char* iInterfaceName, void** oObject) {
  if (!oObject) return E_POINTER;
  *oObject = nullptr;
  if (!iInterfaceName) return E_INVALIDARG;
  return QueryInterface(QORMakeIID(iInterfaceName), oObject);
}

HRESULT QORBaseUnknown::QueryOwnInterface(const QORIID&, void**) { return E_NOINTERFACE; }

ULONG QORBaseUnknown::AddRef() {
  // An extension held by anyone keeps the object it extends alive.
  if (++refs_ == 1 && impl_) impl_->AddRef();
  return static_cast<ULONG>(refs_);
}

ULONG QORBaseUnknown::Release() {
  const long count = --refs_;
  if (count == 0) QORObjectModeler::ReleaseLast(this);
  return count < 0 ? 0u : static_cast<ULONG>(count);
}

HRESULT QORBaseUnknown::GetTypeInfoCount(unsigned* oCount) {
  if (!oCount) return E_POINTER;
  *oCount = 0;
  return S_OK;
}

HRESULT QORBaseUnknown::GetTypeInfo(unsigned, void** oInfo) {
  if (oInfo) *oInfo = nullptr;
  return E_NOTIMPL;
}

HRESULT QORBaseUnknown::GetIDsOfNames(const char* const*, unsigned, int*) { return E_NOTIMPL; }

HRESULT QORBaseUnknown::Invoke(int, void*, void*) { return E_NOTIMPL; }

QORMetaClass* QORBaseUnknown::GetMetaObject() const { return MetaObject(); }

const char* QORBaseUnknown::ClassName() { return "QORBaseUnknown"; }

const char* QORBaseUnknown::IsA() const {
  QORMetaClass* meta = GetMetaObject();
  return meta ? meta->GetClassName() : "QORBaseUnknown";
}

int QORBaseUnknown::IsAKindOf(const char* iClassName) const {
  return QORMetaClass::IsAKindOf(GetMetaObject(), iClassName);
}

QORBaseUnknown* QORBaseUnknown::GetImpl(int) const { return impl_ ? impl_ : const_cast<QORBaseUnknown*>(this); }

int QORBaseUnknown::IsNull() const { return 0; }

int QORBaseUnknown::IsEqual(const QORBaseUnknown* iOther) const {
  return QORComCmp(const_cast<QORBaseUnknown*>(this), const_cast<QORBaseUnknown*>(iOther));
}

HRESULT QORBaseUnknown::ChangeComponentState(int, int, const QORBaseUnknown*) { return S_OK; }

int QORComCmp(QORBaseUnknown* iFirst, QORBaseUnknown* iSecond) {
  if (iFirst == iSecond) return 1;
  if (!iFirst || !iSecond) return 0;
  void* first = nullptr;
  void* second = nullptr;
  iFirst->QueryInterface(IID_QORBaseUnknown, &first);
  iSecond->QueryInterface(IID_QORBaseUnknown, &second);
  const int same = first != nullptr && first == second;
  if (first) static_cast<QORBaseUnknown*>(first)->Release();
  if (second) static_cast<QORBaseUnknown*>(second)->Release();
  return same;
}
