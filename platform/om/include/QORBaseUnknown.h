// The reference-counted base of every object, extension and interface.
#pragma once

#include <cstddef>
#include <new>

#include "QORTypes.h"

class QORMetaClass;
struct QORObjectRecord;

class QORBaseUnknown {
 public:
  QORBaseUnknown() = default;
  QORBaseUnknown(const QORBaseUnknown&) = delete;
  QORBaseUnknown& operator=(const QORBaseUnknown&) = delete;

  static constexpr const char* InterfaceName() { return "QORBaseUnknown"; }
  static constexpr QORIID ClassIID() { return QORMakeIID("QORBaseUnknown"); }
  static QORMetaClass* MetaObject();
  // The name of the object modeler's base class, the same for every object
  // (IsA gives an object's own class name).
  static const char* ClassName();

  // Answers the object's own interfaces first, then the extensions registered
  // for its late type. An extension delegates to the object it extends, so that
  // every interface of one object leads back to the same identity.
  virtual HRESULT QueryInterface(const QORIID& iid, void** oObject);
  virtual ULONG AddRef();
  virtual ULONG Release();
  virtual HRESULT GetTypeInfoCount(unsigned* oCount);
  virtual HRESULT GetTypeInfo(unsigned iIndex, void** oInfo);
  virtual HRESULT GetIDsOfNames(const char* const* iNames, unsigned iCount, int* oIds);
  virtual HRESULT Invoke(int iId, void* iParams, void* oResult);
  // Query by interface name, for callers that hold only the name.
  virtual HRESULT QueryInterface(const char* iInterfaceName, void** oObject);
  virtual ~QORBaseUnknown();
  virtual QORMetaClass* GetMetaObject() const;
  virtual const char* IsA() const;
  virtual int IsAKindOf(const char* iClassName) const;
  // The extended object for an extension or a tie; the object itself otherwise.
  virtual QORBaseUnknown* GetImpl(int iFlag = 0) const;
  virtual int IsNull() const;
  virtual int IsEqual(const QORBaseUnknown* iOther) const;
  virtual HRESULT ChangeComponentState(int iFromState, int iToState, const QORBaseUnknown* iContext);

  // The object allocator: extension objects and ties are allocated through it
  // so that a test can make allocations fail (see QORAllocationFailures).
  static void* Allocate(std::size_t iSize) noexcept;
  static void Free(void* iMemory) noexcept;
  static void* operator new(std::size_t iSize);
  static void* operator new(std::size_t iSize, const std::nothrow_t&) noexcept;
  static void operator delete(void* iMemory) noexcept;

  // Reference count, for tests and diagnostics.
  long RefCount() const { return refs_; }

 protected:
  // Interfaces an object implements itself (host objects of the platform).
  // The default answers none.
  virtual HRESULT QueryOwnInterface(const QORIID& iid, void** oObject);

 private:
  friend class QORObjectModeler;

  long refs_ = 1;
  QORBaseUnknown* impl_ = nullptr;     // the extended object, for extensions
  QORObjectRecord* record_ = nullptr;  // late type, extensions and ties of a host object
  bool keptByImpl_ = false;            // a data extension kept alive by its object
};

// Interface identifier of QORBaseUnknown.
inline constexpr QORIID IID_QORBaseUnknown = QORBaseUnknown::ClassIID();

// Identity comparison of two interface pointers: equal when both lead to the
// same object (or both are null).
int QORComCmp(QORBaseUnknown* iFirst, QORBaseUnknown* iSecond);

// Replaces a held interface pointer by another: a reference is taken on the
// new one before the old one is released, so handing back the pointer already
// held is safe. Either may be null.
template <class T>
void QORReplaceHeld(T*& ioHeld, T* iNew) {
  if (iNew) iNew->AddRef();
  if (ioHeld) ioHeld->Release();
  ioHeld = iNew;
}

// Test hook of the object allocator: the next iCount allocations after
// iSkip successful ones fail. QORAllocationFailuresReset() clears it.
void QORAllocationFailures(int iCount, int iSkip = 0);
void QORAllocationFailuresReset();
