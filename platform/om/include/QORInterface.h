// Declaring an interface: one macro call per interface gives its identifier,
// its meta-object, its handle type and the forwarding of its ties.
//
//   #define QORIFoo_OPERATIONS(OP)
//     OP(HRESULT, GetValue, (int* oValue), (oValue))
//     OP(HRESULT, SetValue, (int iValue), (iValue))
//   (each line but the last continued with a backslash)
//   QOR_DECLARE_INTERFACE(QORIFoo, QORBaseUnknown, "QORFooFramework", QORIFoo_OPERATIONS)
//
// Each OP names the return type, the operation, its parameter list and the
// argument list that forwards them. A tie of QORIFoo over a class calls the
// class's operation of the same name with the same arguments.
#pragma once

#include "QORBaseUnknown.h"
#include "QORMetaClass.h"
#include "QORVar.h"

class QORTieBaseAccess;

// Finds or creates the meta-object of an interface (one per identifier).
QORMetaClass* QORInterfaceMetaObject(const QORIID& iid, const char* iName, QORMetaClass* iBase, const char* iFramework);

// What a tie holds besides the object it sits on.
struct QORTieState {
  QORMetaClass* tieMeta = nullptr;
  QORBaseUnknown* extension = nullptr;  // the extension object, one reference held
  ENUMTypeOfClass classKind = QORDataExtension;
  long* liveTies = nullptr;  // the tie class's count of live ties
  long refs = 1;
  bool plainAllocation = false;  // second form: plain allocator
};

namespace vbr::internal {
HRESULT Tie_Query(QORBaseUnknown* iTie, QORMetaClass* iTieMeta, int iFlag, const QORIID& iid, void** oObject);
ULONG Tie_AddRef(QORTieState& ioState);
ULONG Tie_Release(int* oDestroy, QORBaseUnknown* iTie, QORTieState& ioState);
void Tie_Destruct(QORBaseUnknown* iTie, QORTieState& ioState);
}  // namespace vbr::internal

// The common part of every tie: identity, reference counting and the
// meta-object go through the platform's tie functions.
template <class Root>
class QORTieBase : public Root {
 public:
  HRESULT QueryInterface(const QORIID& iid, void** oObject) override {
    return vbr::internal::Tie_Query(this, state_.tieMeta, 1, iid, oObject);
  }
  using Root::QueryInterface;
  ULONG AddRef() override { return vbr::internal::Tie_AddRef(state_); }
  ULONG Release() override {
    int destroy = 0;
    ULONG count = vbr::internal::Tie_Release(&destroy, this, state_);
    if (destroy) DestroyTie();
    return count;
  }
  QORMetaClass* GetMetaObject() const override { return state_.tieMeta; }
  QORTieState& TieState() { return state_; }

 protected:
  template <class Impl>
  Impl* Extension() const {
    return static_cast<Impl*>(state_.extension);
  }
  // Tie_Destruct, then the destructors and the freeing of the tie.
  virtual void DestroyTie() = 0;

 private:
  QORTieState state_;
};

// The forwarding operations of a tie of interface Itf, by interface: each
// declared interface specialises this with its own operations on top of its
// base interface's.
template <class Itf>
struct QORTieOpsOf;

template <>
struct QORTieOpsOf<QORBaseUnknown> {
  template <class Impl, class Root>
  using Ops = QORTieBase<Root>;
};

#define QOR_DECLARE_OPERATION(Ret, Op, Params, Args) virtual Ret Op Params = 0;
#define QOR_FORWARD_OPERATION(Ret, Op, Params, Args) \
  Ret Op Params override { return this->template Extension<Impl>()->Op Args; }

#define QOR_DECLARE_INTERFACE(Name, Base, Framework, OPERATIONS)                                                  \
  class Name;                                                                                                     \
  inline constexpr QORIID IID_##Name = QORMakeIID(#Name);                                                         \
  class Name : public Base {                                                                                      \
   public:                                                                                                        \
    using QORBaseInterface = Base;                                                                                \
    static constexpr const char* InterfaceName() { return #Name; }                                                \
    static constexpr QORIID ClassIID() { return IID_##Name; }                                                     \
    static QORMetaClass* MetaObject() {                                                                           \
      static QORMetaClass* const meta = QORInterfaceMetaObject(IID_##Name, #Name, Base::MetaObject(), Framework); \
      return meta;                                                                                                \
    }                                                                                                             \
    OPERATIONS(QOR_DECLARE_OPERATION)                                                                             \
  };                                                                                                              \
  using Name##_var = QORVar<Name>;                                                                                \
  template <class Impl, class Root>                                                                               \
  class QORTieOps_##Name : public QORTieOpsOf<Base>::template Ops<Impl, Root> {                                   \
   public:                                                                                                        \
    OPERATIONS(QOR_FORWARD_OPERATION)                                                                             \
  };                                                                                                              \
  template <>                                                                                                     \
  struct QORTieOpsOf<Name> {                                                                                      \
    template <class Impl, class Root>                                                                             \
    using Ops = QORTieOps_##Name<Impl, Root>;                                                                     \
  };
