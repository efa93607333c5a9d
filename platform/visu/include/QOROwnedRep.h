// An owning handle on a representation under construction: it holds the
// creator's hold of a rep that no holder has taken yet.
//
//   QOROwnedRep<QOR2DBagRep> bag(QOR2DBagRep::CreateRep());
//   if (!bag) return E_OUTOFMEMORY;
//   ...                                   // any early return destroys the bag
//   bag.GiveTo(parent);                   // the parent holds it (or, on failure, it is destroyed)
//   return bag.Release();                 // or: the caller holds it
//
// The handle destroys its rep (QORRep::Destroy) when it goes, when it is
// reset, and when GiveTo fails; Release hands the rep over to whoever takes
// the pointer, and leaves the handle empty. A handle moves, never copies; a
// handle of a derived rep moves into a handle of its base.
#pragma once

#include <utility>

#include "QORRep.h"

template <class Rep = QORRep>
class QOROwnedRep {
 public:
  QOROwnedRep() = default;
  explicit QOROwnedRep(Rep* iRep) : rep_(iRep) {}
  QOROwnedRep(const QOROwnedRep&) = delete;
  QOROwnedRep& operator=(const QOROwnedRep&) = delete;
  QOROwnedRep(QOROwnedRep&& ioOther) noexcept : rep_(ioOther.Release()) {}
  template <class Other>
  QOROwnedRep(QOROwnedRep<Other>&& ioOther) noexcept : rep_(ioOther.Release()) {}
  QOROwnedRep& operator=(QOROwnedRep&& ioOther) noexcept {
    if (this != &ioOther) Reset(ioOther.Release());
    return *this;
  }
  ~QOROwnedRep() { Reset(); }

  Rep* get() const { return rep_; }
  Rep* operator->() const { return rep_; }
  explicit operator bool() const { return rep_ != nullptr; }

  // The rep goes to the caller, who takes over the creator's hold (or has
  // already handed it to a holder); the handle is empty.
  Rep* Release() { return std::exchange(rep_, nullptr); }
  // Destroys the rep held, then holds iRep.
  void Reset(Rep* iRep = nullptr) {
    if (Rep* former = std::exchange(rep_, iRep)) former->Destroy();
  }
  // Adds the rep to iParent, which then holds it; the handle is empty
  // afterwards either way: a rep that iParent refused (or a null parent) is
  // destroyed. The result of AddChild (E_INVALIDARG for a null parent, E_FAIL
  // for an empty handle).
  HRESULT GiveTo(QORRep* iParent) {
    if (!rep_) return E_FAIL;
    const HRESULT result = iParent ? iParent->AddChild(rep_) : E_INVALIDARG;
    if (SUCCEEDED(result))
      rep_ = nullptr;
    else
      Reset();
    return result;
  }

 private:
  Rep* rep_ = nullptr;
};
