// Declaring an interface: one macro call per interface gives its identifier,
// its meta-object, its handle type, the forwarding of its ties and a
// delegating implementation.
//
//   #define QORIFoo_OPERATIONS(OP)
//     OP(HRESULT, GetValue, (int* oValue), (oValue))
//     OP(HRESULT, SetValue, (int iValue), (iValue))
//   (each line but the last continued with a backslash)
//   QOR_DECLARE_INTERFACE(QORIFoo, QORBaseUnknown, "QORFooFramework", QORIFoo_OPERATIONS)
//
// Each OP names the return type, the operation, its parameter list and the
// argument list that forwards them.
//
// Ties. A tie of QORIFoo over a class calls the class's implementation for
// QORIFoo: the object that QORImplementationFor(extension, QORFor<QORIFoo>())
// gives when the class names one (QOR_IMPLEMENTATION_FOR), else the extension
// itself, so that a class answering one interface simply has members named
// like its operations. The operations an interface inherits go to the class's
// implementation for the base interface that declares them. Two interfaces
// with operations of the same name thus never meet in one overload set, and
// an implementation that lacks an operation with the interface's parameters
// is a compile error naming the interface.
//
// Delegation. QORDelegation<QORIFoo, Self> (or <QORIFoo, Self, Base>, Base
// being QORIFoo itself or a class deriving it, for a class that derives the
// interface) defines every operation of QORIFoo's own list as a call of
// Self's QORDelegate<Ret, IsResult, Name>(call, callBase): the operation's
// return type, whether it returns a result code, its name, a call of the same
// operation with the same arguments on any target pointer, and a call of
// Base's own version of it (when Base is a class deriving the interface).
// QOR_DELEGATE_TO(lookup, fallback), in Self's public part, is the common
// QORDelegate: every operation goes to what the lookup gives (a handle or a
// pointer of the interface, looked up at every call), or, when it gives
// nothing, answers the fallback (operations returning HRESULT), a zero value
// (other returns) or nothing (void). Self declares the operations that do
// more than forward itself; they hide, or override, the generated ones.
// Policies that choose by name keep their tables of names beside the class;
// QOROperationsOf and QOREachOperationInOneTable check them at compile time.
#pragma once

#include <cstddef>
#include <string_view>
#include <type_traits>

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

// What every tie keeps besides its interfaces; the object modeler reaches it
// from any interface pointer of a tie (QORObjectModeler::TieExtension).
class QORTieCore {
 public:
  QORTieState& TieState() { return state_; }
  const QORTieState& TieState() const { return state_; }

 private:
  QORTieState state_;
};

// The common part of every tie: identity, reference counting and the
// meta-object go through the platform's tie functions.
template <class Root>
class QORTieBase : public Root, public QORTieCore {
 public:
  HRESULT QueryInterface(const QORIID& iid, void** oObject) override {
    return vbr::internal::Tie_Query(this, TieState().tieMeta, 1, iid, oObject);
  }
  using Root::QueryInterface;
  ULONG AddRef() override { return vbr::internal::Tie_AddRef(TieState()); }
  ULONG Release() override {
    int destroy = 0;
    ULONG count = vbr::internal::Tie_Release(&destroy, this, TieState());
    if (destroy) DestroyTie();
    return count;
  }
  QORMetaClass* GetMetaObject() const override { return TieState().tieMeta; }
  using QORTieCore::TieState;

 protected:
  template <class Impl>
  Impl* Extension() const {
    return static_cast<Impl*>(TieState().extension);
  }
  // Tie_Destruct, then the destructors and the freeing of the tie.
  virtual void DestroyTie() = 0;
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

// The tag that names an interface where a class gives its implementation for it.
template <class Itf>
struct QORFor {};

// Found by argument-dependent lookup only: classes declare theirs as hidden
// friends (QOR_IMPLEMENTATION_FOR), so that a derived class sees its bases'.
void QORImplementationFor() = delete;

// A class's implementation for Itf: the one it names, else the class itself.
template <class Itf, class Class>
decltype(auto) QORImplementationOf(Class& iExtension) {
  if constexpr (requires { QORImplementationFor(iExtension, QORFor<Itf>()); })
    return QORImplementationFor(iExtension, QORFor<Itf>());
  else
    return (iExtension);
}

// Inside a class: Implementation (constructed from a reference to the class)
// is the class's implementation for Itf.
#define QOR_IMPLEMENTATION_FOR(Class, Itf, Implementation) \
  friend Implementation QORImplementationFor(Class& iExtension, QORFor<Itf>) { return Implementation(iExtension); }

// The scope a tie opens around each forwarded call: the class's
// QORTieCallContext when it declares one (QORStackContext.h), else nothing.
template <class Impl, class = void>
struct QORTieCallScope {};
template <class Impl>
struct QORTieCallScope<Impl, std::void_t<typename Impl::QORTieCallContext>> {
  typename Impl::QORTieCallContext context;
};

#define QOR_DECLARE_OPERATION(Ret, Op, Params, Args) virtual Ret Op Params = 0;
#define QOR_FORWARD_OPERATION(Ret, Op, Params, Args)                                                  \
  Ret Op Params override {                                                                            \
    [[maybe_unused]] QORTieCallScope<Impl> scope;                                                     \
    auto&& implementation = QORImplementationOf<Itf>(*this->template Extension<Impl>());              \
    static_assert(                                                                                    \
        requires { implementation.Op Args; },                                                         \
        "the class's implementation for the interface of QORTieOps_<interface> has no operation " #Op \
        " taking the interface's parameters");                                                        \
    return implementation.Op Args;                                                                    \
  }

#define QOR_MATCH_OPERATION(Ret, Op, Params, Args) iOperation == #Op ||
#define QOR_NAME_OPERATION(Ret, Op, Params, Args) std::string_view(#Op),

// Whether a name is among a table's (the policy tables of delegations).
template <std::size_t N>
constexpr bool QOROperationIn(std::string_view iName, const std::string_view (&iTable)[N]) {
  for (std::string_view entry : iTable)
    if (entry == iName) return true;
  return false;
}

// Whether every name of a table is an operation that Itf declares (the
// tables of delegation policies are checked so at compile time).
template <class Itf, std::size_t N>
constexpr bool QOROperationsOf(const std::string_view (&iTable)[N]) {
  for (std::string_view entry : iTable)
    if (!Itf::QORDeclaresOperation(entry)) return false;
  return true;
}

// Whether tables split Itf's own operations: each table names only operations
// of Itf, and each operation is in exactly one table.
template <class Itf, class... Tables>
constexpr bool QOREachOperationInOneTable(const Tables&... iTables) {
  if (!(QOROperationsOf<Itf>(iTables) && ...)) return false;
  for (const std::string_view* name = Itf::QOROperationNames; !name->empty(); ++name)
    if ((0 + ... + static_cast<int>(QOROperationIn(*name, iTables))) != 1) return false;
  return true;
}

// The name of an operation, as a template argument of a delegation.
template <std::size_t N>
struct QOROperationName {
  char text[N];
  constexpr QOROperationName(const char (&iText)[N]) {
    for (std::size_t index = 0; index < N; ++index) text[index] = iText[index];
  }
  constexpr std::string_view View() const { return std::string_view(text, N - 1); }
};

// Whether an operation's declared return type is the result code.
constexpr bool QORReturnsResult(std::string_view iReturnType) { return iReturnType == "HRESULT"; }

// The empty base of a delegation that derives no interface.
struct QORNoDelegationBase {};

// A forwarded call: on the target when there is one, else the fallback.
template <class Target>
auto* QORDelegationTarget(Target& iTarget) {
  if constexpr (std::is_pointer_v<Target>)
    return iTarget;
  else
    return iTarget.get();
}

template <class Ret, bool IsResult, class Target, class Call>
Ret QORForwardOrAnswer(Target&& iTarget, Call&& iCall, HRESULT iFallback) {
  if (auto* target = QORDelegationTarget(iTarget)) return iCall(target);
  if constexpr (std::is_void_v<Ret>)
    return;
  else if constexpr (IsResult)
    return iFallback;
  else
    return Ret{};
}

// The common policy of a delegation: every operation to Lookup, else Fallback.
#define QOR_DELEGATE_TO(Lookup, Fallback)                                                       \
  template <class QORRet, bool QORIsResult, QOROperationName, class QORCall, class QORCallBase> \
  QORRet QORDelegate(QORCall&& iCall, QORCallBase&&) {                                          \
    return QORForwardOrAnswer<QORRet, QORIsResult>(Lookup, iCall, Fallback);                    \
  }

#define QOR_DELEGATE_OPERATION(Ret, Op, Params, Args)                                           \
  Ret Op Params {                                                                               \
    return static_cast<QORSelf*>(this)->template QORDelegate<Ret, QORReturnsResult(#Ret), #Op>( \
        [&](auto* iTarget) -> Ret { return iTarget->Op Args; },                                 \
        [&]() -> Ret {                                                                          \
          if constexpr (kBaseImplements)                                                        \
            return QORLayerBase::Op Args;                                                       \
          else                                                                                  \
            return QORNoAnswer<Ret>();                                                          \
        });                                                                                     \
  }

// What a base call answers where the base has no implementation (never called).
template <class Ret>
Ret QORNoAnswer() {
  if constexpr (!std::is_void_v<Ret>) return Ret{};
}

// The delegating implementations, by interface.
template <class Itf>
struct QORDelegationOf;

template <class Itf, class Self, class Base = QORNoDelegationBase>
using QORDelegation = typename QORDelegationOf<Itf>::template Ops<Self, Base>;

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
    static constexpr bool QORDeclaresOperation(std::string_view iOperation) {                                     \
      return OPERATIONS(QOR_MATCH_OPERATION) false;                                                               \
    }                                                                                                             \
    /* The names of the operations it declares, then an empty one. */                                             \
    static constexpr std::string_view QOROperationNames[] = {OPERATIONS(QOR_NAME_OPERATION) std::string_view()};  \
  };                                                                                                              \
  using Name##_var = QORVar<Name>;                                                                                \
  template <class Impl, class Root>                                                                               \
  class QORTieOps_##Name : public QORTieOpsOf<Base>::template Ops<Impl, Root> {                                   \
    using Itf = Name;                                                                                             \
                                                                                                                  \
   public:                                                                                                        \
    OPERATIONS(QOR_FORWARD_OPERATION)                                                                             \
  };                                                                                                              \
  template <>                                                                                                     \
  struct QORTieOpsOf<Name> {                                                                                      \
    template <class Impl, class Root>                                                                             \
    using Ops = QORTieOps_##Name<Impl, Root>;                                                                     \
  };                                                                                                              \
  template <class QORSelf, class QORLayerBase>                                                                    \
  class QORDelegationOps_##Name : public QORLayerBase {                                                           \
    static constexpr bool kBaseImplements =                                                                       \
        !std::is_same_v<QORLayerBase, QORNoDelegationBase> && !std::is_same_v<QORLayerBase, Name>;                \
                                                                                                                  \
   public:                                                                                                        \
    using QORLayerBase::QORLayerBase;                                                                             \
    OPERATIONS(QOR_DELEGATE_OPERATION)                                                                            \
  };                                                                                                              \
  template <>                                                                                                     \
  struct QORDelegationOf<Name> {                                                                                  \
    template <class QORSelf, class QORLayerBase>                                                                  \
    using Ops = QORDelegationOps_##Name<QORSelf, QORLayerBase>;                                                   \
  };
