// Interface handles: a handle holds one reference on its interface pointer.
#pragma once

#include <stdexcept>
#include <type_traits>
#include <utility>

#include "QORBaseUnknown.h"

// Thrown when a null handle is used.
class QORNullHandleError : public std::logic_error {
 public:
  explicit QORNullHandleError(const char* iInterfaceName);
};

template <class T>
class QORVar {
 public:
  QORVar() = default;
  QORVar(std::nullptr_t) {}
  // Takes a new reference on a pointer of the handle's own interface.
  QORVar(T* iPointer) : pointer_(iPointer) {
    if (pointer_) pointer_->AddRef();
  }
  QORVar(const QORVar& iOther) : QORVar(iOther.pointer_) {}
  QORVar(QORVar&& iOther) noexcept : pointer_(std::exchange(iOther.pointer_, nullptr)) {}
  // A handle built from a handle of another interface queries this interface:
  // the result is null when the object does not answer it.
  template <class U, class = std::enable_if_t<!std::is_same_v<T, U>>>
  QORVar(const QORVar<U>& iOther) {
    Query(iOther.get());
  }
  ~QORVar() { Reset(); }

  QORVar& operator=(const QORVar& iOther) {
    QORVar copy(iOther);
    std::swap(pointer_, copy.pointer_);
    return *this;
  }
  QORVar& operator=(QORVar&& iOther) noexcept {
    if (this != &iOther) {
      Reset();
      pointer_ = std::exchange(iOther.pointer_, nullptr);
    }
    return *this;
  }
  QORVar& operator=(std::nullptr_t) {
    Reset();
    return *this;
  }

  // "Give me this interface or null": queries any object for T.
  static QORVar FromQuery(QORBaseUnknown* iObject) {
    QORVar handle;
    handle.Query(iObject);
    return handle;
  }
  // Adopts a pointer that already carries a reference (an out-parameter's result).
  static QORVar Adopt(T* iPointer) {
    QORVar handle;
    handle.pointer_ = iPointer;
    return handle;
  }

  // "Give me this interface or throw": using a null handle throws.
  T* operator->() const {
    if (!pointer_) throw QORNullHandleError(T::InterfaceName());
    return pointer_;
  }
  T& operator*() const { return *operator->(); }

  T* get() const noexcept { return pointer_; }
  explicit operator bool() const noexcept { return pointer_ != nullptr; }
  int IsNull() const noexcept { return pointer_ == nullptr; }
  bool operator==(std::nullptr_t) const noexcept { return pointer_ == nullptr; }

  // Gives up the reference to the caller.
  T* Detach() noexcept { return std::exchange(pointer_, nullptr); }
  void Reset() noexcept {
    if (pointer_) std::exchange(pointer_, nullptr)->Release();
  }
  // Address for an out-parameter that receives a referenced pointer; the
  // handle's current pointer is released first. Out() for an operation that
  // hands back this interface, OutPointer() for a QueryInterface-style void**.
  T** Out() noexcept {
    Reset();
    return &pointer_;
  }
  void** OutPointer() noexcept {
    Reset();
    return reinterpret_cast<void**>(&pointer_);
  }

 private:
  void Query(QORBaseUnknown* iObject) {
    Reset();
    if (!iObject) return;
    void* result = nullptr;
    if (SUCCEEDED(iObject->QueryInterface(T::ClassIID(), &result))) pointer_ = static_cast<T*>(result);
  }

  T* pointer_ = nullptr;
};

using QORBaseUnknown_var = QORVar<QORBaseUnknown>;

// Queries an interface into a handle: QORQuery<QORIFoo>(object).
template <class T>
QORVar<T> QORQuery(QORBaseUnknown* iObject) {
  return QORVar<T>::FromQuery(iObject);
}
template <class T, class U>
QORVar<T> QORQuery(const QORVar<U>& iObject) {
  return QORVar<T>::FromQuery(iObject.get());
}

// The identity of an object (its QORBaseUnknown), as an address to compare
// or to key by; no reference is kept. Null for null.
inline const void* QORIdentityOf(QORBaseUnknown* iObject) { return QORQuery<QORBaseUnknown>(iObject).get(); }

// Hands a held object out through an out-pointer, with a reference for the
// caller (null for none); and a value through an out-pointer. E_POINTER for a
// null out-pointer, else S_OK.
template <class T>
HRESULT QORHandOut(const QORVar<T>& iObject, T** oObject) {
  if (!oObject) return E_POINTER;
  *oObject = QORVar<T>(iObject).Detach();
  return S_OK;
}
template <class T>
HRESULT QORHandOutValue(const T& iValue, T* oValue) {
  if (!oValue) return E_POINTER;
  *oValue = iValue;
  return S_OK;
}
