// Meta-objects of classes, late types, interfaces and ties.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "QORTypes.h"

class QORBaseUnknown;
class QORMetaClass;
struct QORDictionaryEntry;

// Kinds of class known to the object modeler.
enum ENUMTypeOfClass : int {
  QORImplementation = 0,  // a host object's own class (a late type)
  QORComponent = 1,       // a component of its own, created by name
  QORDataExtension = 2,   // one extension object per host object, kept with it
  QORCodeExtension = 3,   // no data: a new extension object for every request
  QORCacheExtension = 4,  // one per host object while anyone holds it
  QORInterfaceType = 5,   // an interface
  QORTieNew = 6,          // a tie: a new tie for every request
  QORTieReuse = 7,        // a tie: an existing tie of the object reused first
};

// The definition of an extension class, as its class macros write it: the
// meta-object is built from it, and it stays readable from the meta-object.
struct QORClassDefinition {
  const char* className;
  ENUMTypeOfClass kind;
  QORMetaClass* (*baseMetaObject)();
  const char* const* lateTypes;  // in the order given, ending with a null
  const char* framework;
};

class QORMetaClass {
 public:
  QORMetaClass(std::string iName, ENUMTypeOfClass iKind, QORMetaClass* iBase, std::string iFramework,
               std::size_t iSize);
  QORMetaClass(const QORMetaClass&) = delete;
  QORMetaClass& operator=(const QORMetaClass&) = delete;

  const char* GetClassName() const { return name_.c_str(); }
  ENUMTypeOfClass GetTypeOfClass() const { return kind_; }
  QORMetaClass* GetBaseMetaObject() const { return base_; }
  const char* GetFrameworkName() const { return framework_.c_str(); }
  std::size_t GetSize() const { return size_; }

  // Late types this extension class extends, in the order they were given.
  const std::vector<QORMetaClass*>& GetLateTypes() const { return lateTypes_; }
  void SetExtensionOf(QORMetaClass* iLateType);

  // Interfaces and ties: the identifier; ties also know their interface and class.
  const QORIID& GetIID() const { return iid_; }
  QORMetaClass* GetInterfaceMetaObject() const { return interfaceMeta_; }
  QORMetaClass* GetClassMetaObject() const { return classMeta_; }

  // The platform's own use: identifier, framework and tie links, and the
  // dictionary entries of a late type by interface.
  void SetIID(const QORIID& iid) { iid_ = iid; }
  void SetFrameworkName(const char* iFramework) { framework_ = iFramework ? iFramework : ""; }
  void SetTieLinks(QORMetaClass* iInterfaceMeta, QORMetaClass* iClassMeta) {
    interfaceMeta_ = iInterfaceMeta;
    classMeta_ = iClassMeta;
  }
  std::unordered_map<QORIID, std::vector<QORDictionaryEntry*>, QORIIDHash>& ExtensionsByInterface() {
    return extensions_;
  }

  // The definition an extension class's meta-object was built from (null
  // for the platform's own meta-objects).
  const QORClassDefinition* GetDefinition() const { return definition_; }
  void SetDefinition(const QORClassDefinition* iDefinition) { definition_ = iDefinition; }

  // True when iMeta or one of its bases is named iClassName.
  static int IsAKindOf(const QORMetaClass* iMeta, const char* iClassName);

 private:
  std::string name_;
  ENUMTypeOfClass kind_;
  QORMetaClass* base_;
  std::string framework_;
  std::size_t size_;
  std::vector<QORMetaClass*> lateTypes_;
  QORIID iid_{};
  QORMetaClass* interfaceMeta_ = nullptr;
  QORMetaClass* classMeta_ = nullptr;
  const QORClassDefinition* definition_ = nullptr;
  // Late types only: the dictionary entries of the extensions of this late type, by interface.
  std::unordered_map<QORIID, std::vector<QORDictionaryEntry*>, QORIIDHash> extensions_;
};
