// Meta-objects of the visualization classes (representations, primitives,
// notifications, paths): each class has its own meta-object, whose base is
// its base class's, so that kind tests by name (IsAKindOf("QOR2DBagRep"))
// follow the class hierarchy.
#pragma once

#include "QORMetaClass.h"
#include "QORObjectModeler.h"

inline constexpr const char* QORVisualizationFramework = "QORVisualization";

#define QOR_VISU_DECLARE_CLASS(Class) \
 public:                              \
  static QORMetaClass* MetaObject();  \
  QORMetaClass* GetMetaObject() const override;

#define QOR_VISU_DEFINE_CLASS(Class, Base)                                                                 \
  QORMetaClass* Class::MetaObject() {                                                                      \
    static QORMetaClass* const meta = vbr::internal::fct_RetrieveMetaObject(                               \
        #Class, QORImplementation, Base::MetaObject(), nullptr, QORVisualizationFramework, sizeof(Class)); \
    return meta;                                                                                           \
  }                                                                                                        \
  QORMetaClass* Class::GetMetaObject() const { return MetaObject(); }
