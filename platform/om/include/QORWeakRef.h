// Weak references: a weak reference does not keep its object alive and reads
// null once the object is destroyed.
#pragma once

#include "QORVar.h"

struct QORWeakBlock;

class QORWeakRefBase {
 public:
  QORWeakRefBase() = default;
  explicit QORWeakRefBase(QORBaseUnknown* iObject);
  QORWeakRefBase(const QORWeakRefBase& iOther);
  QORWeakRefBase& operator=(const QORWeakRefBase& iOther);
  ~QORWeakRefBase();

  // The object (with no reference taken) or null once it is gone.
  QORBaseUnknown* Target() const;
  bool IsExpired() const { return Target() == nullptr; }

 private:
  QORWeakBlock* block_ = nullptr;
};

template <class T>
class QORWeakRef : public QORWeakRefBase {
 public:
  QORWeakRef() = default;
  explicit QORWeakRef(T* iPointer) : QORWeakRefBase(iPointer), pointer_(iPointer) {}
  // A handle with a new reference, or a null handle when the object is gone.
  QORVar<T> Lock() const { return Target() ? QORVar<T>(pointer_) : QORVar<T>(); }

 private:
  T* pointer_ = nullptr;
};

// Hands the object of a weak reference out through an out-pointer, with a
// reference for the caller (null once it is gone). E_POINTER for a null
// out-pointer, else S_OK.
template <class T>
HRESULT QORHandOut(const QORWeakRef<T>& iObject, T** oObject) {
  if (!oObject) return E_POINTER;
  *oObject = iObject.Lock().Detach();
  return S_OK;
}
