// The registration pattern of a module's extension classes.
//
// In the class declaration:
//   class QOREFoo : public QORBaseUnknown {
//     QOR_DECLARE_CLASS(QOREFoo)
//    public:
//     HRESULT GetValue(int* oValue);   // same name as the interface's operation
//   };
// In its source file:
//   QOR_DEFINE_CLASS(QOREFoo, QORDataExtension, QORBaseUnknown::MetaObject(), QORTracked,
//                    "QORTPSText", "QORTPSFlagNote")
//   QOR_DEFINE_TIE(QORIFoo, QOREFoo, QORTieReuse)
// and one line per registration function in the module's registration list.
//
// A module defines QOR_MODULE_FRAMEWORK (its framework name) when it compiles
// and provides QORModuleObject(), its module object.
#pragma once

#include <new>

#include "QORClassMacros.h"
#include "QOROMModule.h"
#include "QORObjectModeler.h"
#include "QORTPSPurify.h"

#define QOR_MODULE_EXPORT __attribute__((visibility("default")))

#ifndef QOR_MODULE_FRAMEWORK
#error "a module defines QOR_MODULE_FRAMEWORK, its framework name"
#endif

// The module object of the module being compiled.
QOROMModule& QORModuleObject();

// Whether a class's creation function and destructor call the memory-tracking
// functions when the tracking switch is on.
inline constexpr bool QORTracked = true;
inline constexpr bool QORUntracked = false;

// The object a creation function builds: the class itself, counted in the
// module object, and tracked when the class asks for it. Its destructor runs
// first, before the class's own.
template <class T, bool Track>
class QORModuleInstance final : public T {
 public:
  QORModuleInstance() { QORModuleObject().ObjectCreated(); }
  ~QORModuleInstance() override {
    if (Track && QORTPSPurifyEnv) QORTPSPurifyPop(this);
    QORModuleObject().ObjectDestroyed();
  }
};

// Creation function body: allocate with the object allocator (null on
// failure), construct (on an exception the memory is freed and the exception
// passes on), then push to the memory tracker when the switch is on (on an
// exception the object is destroyed and freed).
template <class T, bool Track>
QORBaseUnknown* QORCreateModuleObject() {
  using Instance = QORModuleInstance<T, Track>;
  static_assert(sizeof(Instance) == sizeof(T), "the created object has the size of its class");
  void* memory = QORBaseUnknown::Allocate(sizeof(Instance));
  if (!memory) return nullptr;
  Instance* object = nullptr;
  try {
    object = ::new (memory) Instance();
  } catch (...) {
    QORBaseUnknown::Free(memory);
    throw;
  }
  if (Track && QORTPSPurifyEnv) {
    try {
      QORTPSPurifyPush(object);
    } catch (...) {
      object->~Instance();
      QORBaseUnknown::Free(memory);
      throw;
    }
  }
  return static_cast<T*>(object);
}

#define QOR_DEFINE_CLASS(Class, Kind, BaseMeta, Track, ...)                                     \
  QOR_DEFINE_CLASS_META(Class, Kind, BaseMeta, QOR_MODULE_FRAMEWORK __VA_OPT__(, ) __VA_ARGS__) \
  QORBaseUnknown* Class::CreateObject() { return QORCreateModuleObject<Class, Track>(); }

// Tie creator body: reuse the object's tie for kind 7, else allocate the tie,
// construct it and bind it to its object and extension.
template <class Tie, class Class, class Itf, int TieKind, bool PlainAllocation>
QORBaseUnknown* QORCreateTie(QORBaseUnknown* iObject, QORBaseUnknown* iOuter) {
  if constexpr (TieKind == QORTieReuse) {
    if (QORBaseUnknown* tie = vbr::internal::Tie_Link(iObject, iOuter, Itf::ClassIID())) return tie;
  }
  void* memory = PlainAllocation ? ::operator new(sizeof(Tie), std::nothrow) : QORBaseUnknown::Allocate(sizeof(Tie));
  if (!memory) return nullptr;
  Tie* tie = ::new (memory) Tie();
  auto destroy = [&] {
    tie->~Tie();
    if (PlainAllocation)
      ::operator delete(memory);
    else
      QORBaseUnknown::Free(memory);
  };
  HRESULT result = E_FAIL;
  try {
    QORMetaClass* classMeta = Class::ClassMetaObject();
    QORTieState& state = tie->TieState();
    if (PlainAllocation) {
      state.plainAllocation = true;
      result = vbr::internal::Tie_Construct(tie, &state.refs, &state, Tie::MetaObject(), iObject, classMeta,
                                            classMeta->GetTypeOfClass(), &Tie::liveTies, &Class::CreateObject, iOuter);
    } else {
      result = vbr::internal::Tie_Construct(tie, state, Tie::MetaObject(), iObject, classMeta,
                                            classMeta->GetTypeOfClass(), &Tie::liveTies, &Class::CreateObject, iOuter);
    }
  } catch (...) {
    destroy();
    throw;
  }
  if (FAILED(result)) {
    destroy();
    return nullptr;
  }
  return static_cast<Itf*>(tie);
}

template <class Tie>
void QORDestroyTie(Tie* iTie) {
  const bool plain = iTie->TieState().plainAllocation;
  vbr::internal::Tie_Destruct(iTie, iTie->TieState());
  iTie->~Tie();
  if (plain)
    ::operator delete(static_cast<void*>(iTie));
  else
    QORBaseUnknown::Free(iTie);
}

#define QOR_TIE_CLASS_WITH(Itf, Class, TieKind, Plain, InterfaceMeta, EntryMeta)                                    \
  class TIE##Itf##Class final : public QORTieOpsOf<Itf>::template Ops<Class, Itf> {                                 \
   public:                                                                                                          \
    TIE##Itf##Class() { QORModuleObject().ObjectCreated(); }                                                        \
    ~TIE##Itf##Class() override { QORModuleObject().ObjectDestroyed(); }                                            \
    QOR_MODULE_EXPORT static QORMetaClass* MetaObject();                                                            \
    static long liveTies;                                                                                           \
                                                                                                                    \
   private:                                                                                                         \
    void DestroyTie() override { QORDestroyTie(this); }                                                             \
  };                                                                                                                \
  long TIE##Itf##Class::liveTies = 0;                                                                               \
  QORMetaClass* TIE##Itf##Class::MetaObject() {                                                                     \
    static QORMetaClass* cache = nullptr;                                                                           \
    if (cache) return cache;                                                                                        \
    vbr::internal::om_guard guard;                                                                                  \
    if (!cache)                                                                                                     \
      cache = vbr::internal::Tie_InitMetaObject(IID_##Itf, #Itf, InterfaceMeta, Class::ClassMetaObject(), TieKind); \
    return cache;                                                                                                   \
  }                                                                                                                 \
  extern "C" QOR_MODULE_EXPORT QORBaseUnknown* CreateTIE##Itf##Class(QORBaseUnknown* iObject,                       \
                                                                     QORBaseUnknown* iOuter) {                      \
    return QORCreateTie<TIE##Itf##Class, Class, Itf, TieKind, Plain>(iObject, iOuter);                              \
  }                                                                                                                 \
  QOROMModule* QORRegister_##Class##_##Itf() {                                                                      \
    QORFillDictionary::Register(Class::ClassMetaObject(), EntryMeta, &CreateTIE##Itf##Class, nullptr, 1);           \
    return &QORModuleObject();                                                                                      \
  }

// The tie class of an interface over a class, its meta-object (made with the
// interface's meta-object), its creator and its registration.
#define QOR_TIE_CLASS(Itf, Class, TieKind, Plain) \
  QOR_TIE_CLASS_WITH(Itf, Class, TieKind, Plain, Itf::MetaObject(), Itf::MetaObject())

// A tie whose interface has no meta-object of its own (the host knows the
// interface by its identifier only): the tie's meta-object is made without an
// interface meta-object and stands in the dictionary entry in the
// interface's place. The tie is a plain tie on QORBaseUnknown: the
// interface's operations follow QueryInterface, AddRef and Release.
#define QOR_DEFINE_TIE_WITHOUT_INTERFACE_META(Itf, Class, TieKind) \
  QOR_TIE_CLASS_WITH(Itf, Class, TieKind, false, nullptr, TIE##Itf##Class::MetaObject())

// A tie of kind 6 (QORTieNew) or 7 (QORTieReuse) exposing Itf over Class.
#define QOR_DEFINE_TIE(Itf, Class, TieKind) QOR_TIE_CLASS(Itf, Class, TieKind, false)
// The same with the platform's second tie form (plain allocation).
#define QOR_DEFINE_TIE_FORM2(Itf, Class, TieKind) QOR_TIE_CLASS(Itf, Class, TieKind, true)

// A basic-object adapter: Class derives from Itf and is handed out itself.
#define QOR_DEFINE_BOA(Itf, Class)                                                                                \
  extern "C" QOR_MODULE_EXPORT QORBaseUnknown* CreateBOA##Itf##Class(QORBaseUnknown* iObject,                     \
                                                                     QORBaseUnknown* iOuter) {                    \
    QORBaseUnknown* object =                                                                                      \
        vbr::internal::ToCreateBOA(iObject, iOuter, Class::ClassMetaObject(), IID_##Itf, &Class::CreateObject);   \
    return object ? static_cast<Itf*>(static_cast<Class*>(object)) : nullptr;                                     \
  }                                                                                                               \
  QOROMModule* QORRegister_##Class##_##Itf() {                                                                    \
    QORFillDictionary::Register(Class::ClassMetaObject(), Itf::MetaObject(), &CreateBOA##Itf##Class, nullptr, 1); \
    return &QORModuleObject();                                                                                    \
  }

// A component created by name (its class is of kind 1).
#define QOR_DEFINE_CREATION_BY_NAME(Class)                                     \
  QOROMModule* QORRegister_##Class##_ByName() {                                \
    QORFillDictionary::RegisterFunctionCreation(#Class, &Class::CreateObject); \
    return &QORModuleObject();                                                 \
  }

// Declaration of an interface that belongs to another framework.
#define QOR_DEFINE_FOREIGN_INTERFACE(Itf, Framework)                                                                  \
  QOROMModule* QORRegister_##Itf##_Declaration() {                                                                    \
    static QORMetaClass* meta = nullptr;                                                                              \
    {                                                                                                                 \
      vbr::internal::om_guard guard;                                                                                  \
      if (!meta) {                                                                                                    \
        meta = vbr::internal::fct_InitMetaObjectItf(QORMakeIID(#Itf), QORBaseUnknown::MetaObject(), #Itf, Framework); \
        vbr::internal::fct_InitMetaObjectItfEpilog(meta, Framework, QORMakeIID(#Itf));                                \
      }                                                                                                               \
    }                                                                                                                 \
    QORFillDictionary::Register(QORMakeIID(#Itf), meta);                                                              \
    return &QORModuleObject();                                                                                        \
  }

// The registration list of a module: QOR_REGISTRATION_LIST(Name, "List.def")
// declares every function named in the file (one QOR_REGISTRATION(function)
// per line) and builds the read-only table bounded by two null slots.
#define QOR_REGISTRATION_DECLARE(Function) QOROMModule* Function();
#define QOR_REGISTRATION_SLOT(Function) &Function,
