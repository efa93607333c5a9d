// The class macros shared by the module's extension classes and the
// platform's extension bases: the class definition, its cached meta-object
// and GetMetaObject/IsA/IsAKindOf.
//
// In the class declaration:   QOR_DECLARE_CLASS(QORFoo)
// In its source file:         QOR_DEFINE_CLASS_META(QORFoo, QORCacheExtension, QORIFoo::MetaObject(),
//                                                   "QORFooFramework", "LateType1", "LateType2")
// A module's classes use QOR_DEFINE_CLASS (QORExtensionMacros.h), which adds
// the creation function and the module's framework.
#pragma once

#include "QORMetaClass.h"
#include "QORObjectModeler.h"

// Class meta-object retrieval: built once under the object-modeler lock from
// the class's definition, with its first late type, the others added one by
// one, then cached.
inline QORMetaClass* QORRetrieveClassMetaObject(QORMetaClass** ioCache, const QORClassDefinition& iDefinition,
                                                std::size_t iSize) {
  vbr::internal::om_guard guard;
  if (!*ioCache) {
    const char* const* lateTypes = iDefinition.lateTypes;
    QORMetaClass* meta =
        vbr::internal::fct_RetrieveMetaObject(iDefinition.className, iDefinition.kind, iDefinition.baseMetaObject(),
                                              lateTypes[0], iDefinition.framework, iSize);
    if (lateTypes[0]) {
      for (const char* const* lateType = lateTypes + 1; *lateType; ++lateType)
        meta->SetExtensionOf(vbr::internal::fct_FindMetaObject(*lateType));
    }
    meta->SetDefinition(&iDefinition);
    *ioCache = meta;
  }
  return *ioCache;
}

#define QOR_DECLARE_CLASS(Class)                        \
 public:                                                \
  static const QORClassDefinition& ClassDefinition();   \
  static QORMetaClass* ClassMetaObject();               \
  static QORBaseUnknown* CreateObject();                \
  QORMetaClass* GetMetaObject() const override;         \
  const char* IsA() const override;                     \
  int IsAKindOf(const char* iClassName) const override; \
                                                        \
 private:                                               \
  static QORMetaClass* metaObjectCache_;

// The definition (kind, base meta-object, framework, late types in order)
// and the meta-object built from it.
#define QOR_DEFINE_CLASS_META(Class, Kind, BaseMeta, Framework, ...)                                          \
  const QORClassDefinition& Class::ClassDefinition() {                                                        \
    static constexpr const char* lateTypes[] = {__VA_ARGS__ __VA_OPT__(, ) nullptr};                          \
    static constexpr QORClassDefinition definition{#Class, Kind, +[]() -> QORMetaClass* { return BaseMeta; }, \
                                                   lateTypes, Framework};                                     \
    return definition;                                                                                        \
  }                                                                                                           \
  QORMetaClass* Class::metaObjectCache_ = nullptr;                                                            \
  QORMetaClass* Class::ClassMetaObject() {                                                                    \
    if (metaObjectCache_) return metaObjectCache_;                                                            \
    return QORRetrieveClassMetaObject(&metaObjectCache_, ClassDefinition(), sizeof(Class));                   \
  }                                                                                                           \
  QORMetaClass* Class::GetMetaObject() const { return ClassMetaObject(); }                                    \
  const char* Class::IsA() const { return ClassMetaObject()->GetClassName(); }                                \
  int Class::IsAKindOf(const char* iClassName) const { return QORMetaClass::IsAKindOf(ClassMetaObject(), iClassName); }
