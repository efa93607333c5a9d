#include "QORObjectModeler.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "QORObjectRecord.h"

namespace {

struct ModelerState {
  std::recursive_mutex lock;
  // Classes, late types and ties by name; interfaces by identifier.
  std::map<std::string, std::unique_ptr<QORMetaClass>, std::less<>> classes;
  std::unordered_map<QORIID, std::unique_ptr<QORMetaClass>, QORIIDHash> interfaces;
  std::vector<std::unique_ptr<QORDictionaryEntry>> entries;
  std::vector<QORCreationEntry> creations;
  std::vector<QORDeclaredInterface> declared;
  const QOROMModule* registeringModule = nullptr;
};

ModelerState& State() {
  static ModelerState* const state = new ModelerState();  // lives for the whole process
  return *state;
}

QORMetaClass* FindOrCreateClass(const char* iName, ENUMTypeOfClass iKind, QORMetaClass* iBase, const char* iFramework,
                                std::size_t iSize) {
  ModelerState& state = State();
  auto found = state.classes.find(iName);
  if (found != state.classes.end()) return found->second.get();
  auto meta = std::make_unique<QORMetaClass>(iName, iKind, iBase, iFramework ? iFramework : "", iSize);
  QORMetaClass* result = meta.get();
  state.classes.emplace(iName, std::move(meta));
  return result;
}

// Whether an interface meta-object is iid or derives from it.
bool InterfaceIs(const QORMetaClass* iInterface, const QORIID& iid) {
  for (const QORMetaClass* meta = iInterface; meta; meta = meta->GetBaseMetaObject())
    if (meta->GetIID() == iid) return true;
  return false;
}

// Whether the dictionary entry of a class for an interface is guarded by a
// condition: found through the class's late types, where the entry is filed.
// A class without late types has its entries only in the dictionary's list.
bool EntryIsGuarded(QORMetaClass* iClassMeta, QORMetaClass* iInterfaceMeta) {
  if (!iClassMeta || !iInterfaceMeta) return false;
  vbr::internal::om_guard guard;
  if (iClassMeta->GetLateTypes().empty()) {
    for (const auto& entry : State().entries)
      if (entry->classMeta == iClassMeta && entry->interfaceMeta == iInterfaceMeta && entry->condition) return true;
    return false;
  }
  for (QORMetaClass* lateType : iClassMeta->GetLateTypes()) {
    auto& extensions = lateType->ExtensionsByInterface();
    auto found = extensions.find(iInterfaceMeta->GetIID());
    if (found == extensions.end()) continue;
    for (const QORDictionaryEntry* entry : found->second)
      if (entry->classMeta == iClassMeta && entry->interfaceMeta == iInterfaceMeta && entry->condition) return true;
  }
  return false;
}

}  // namespace

// The lock is kept in a function-local object so that it exists before any
// static initializer of a module asks for it.
namespace vbr::internal {

om_guard::om_guard() { State().lock.lock(); }
om_guard::~om_guard() { State().lock.unlock(); }

QORMetaClass* fct_RetrieveMetaObject(const char* iClassName, ENUMTypeOfClass iKind, QORMetaClass* iBase,
                                     const char* iFirstLateType, const char* iFramework, std::size_t iSize) {
  om_guard guard;
  QORMetaClass* meta = FindOrCreateClass(iClassName, iKind, iBase, iFramework, iSize);
  if (iFirstLateType) meta->SetExtensionOf(fct_FindMetaObject(iFirstLateType));
  return meta;
}

QORMetaClass* fct_FindMetaObject(const char* iLateTypeName) {
  if (!iLateTypeName) return nullptr;
  om_guard guard;
  return FindOrCreateClass(iLateTypeName, QORImplementation, QORBaseUnknown::MetaObject(), "", 0);
}

QORMetaClass* fct_InitMetaObjectItf(const QORIID& iid, QORMetaClass* iBase, const char* iInterfaceName,
                                    const char* iFramework) {
  om_guard guard;
  ModelerState& state = State();
  auto found = state.interfaces.find(iid);
  if (found != state.interfaces.end()) return found->second.get();
  auto meta = std::make_unique<QORMetaClass>(iInterfaceName ? iInterfaceName : "", QORInterfaceType, iBase,
                                             iFramework ? iFramework : "", 0);
  meta->SetIID(iid);
  QORMetaClass* result = meta.get();
  state.interfaces.emplace(iid, std::move(meta));
  return result;
}

void fct_InitMetaObjectItfEpilog(QORMetaClass* iInterfaceMeta, const char* iFramework, const QORIID& iid) {
  if (!iInterfaceMeta) return;
  om_guard guard;
  iInterfaceMeta->SetIID(iid);
  if (iFramework && *iInterfaceMeta->GetFrameworkName() == '\0') iInterfaceMeta->SetFrameworkName(iFramework);
}

QORMetaClass* Tie_InitMetaObject(const QORIID& iid, const char* iInterfaceName, QORMetaClass* iInterfaceMeta,
                                 QORMetaClass* iClassMeta, int iTieKind) {
  om_guard guard;
  std::string name =
      std::string("TIE") + (iInterfaceName ? iInterfaceName : "") + (iClassMeta ? iClassMeta->GetClassName() : "");
  QORMetaClass* meta = FindOrCreateClass(name.c_str(), static_cast<ENUMTypeOfClass>(iTieKind), iInterfaceMeta,
                                         iClassMeta ? iClassMeta->GetFrameworkName() : "", 0);
  meta->SetIID(iid);
  meta->SetTieLinks(iInterfaceMeta, iClassMeta);
  return meta;
}

QORBaseUnknown* Tie_Link(QORBaseUnknown* iObject, QORBaseUnknown*, const QORIID& iid) {
  return iObject ? QORObjectModeler::FindTie(iObject, iid) : nullptr;
}

HRESULT Tie_Construct(QORBaseUnknown* iTie, QORTieState& ioState, QORMetaClass* iTieMeta, QORBaseUnknown* iObject,
                      QORMetaClass* iClassMeta, ENUMTypeOfClass iClassKind, long* iLiveTies,
                      QORCreationFunction iCreate, QORBaseUnknown* iOuter) {
  if (!iTie || !iTieMeta || !iObject || !iClassMeta) return E_INVALIDARG;
  QORBaseUnknown* extension = QORObjectModeler::AcquireExtension(iObject, iClassMeta, iCreate);
  if (!extension) return E_OUTOFMEMORY;
  ioState.tieMeta = iTieMeta;
  ioState.extension = extension;
  ioState.classKind = iClassKind;
  ioState.liveTies = iLiveTies;
  const bool reusable = iTieMeta->GetTypeOfClass() == QORTieReuse;
  const bool guarded = reusable && EntryIsGuarded(iClassMeta, iTieMeta->GetInterfaceMetaObject());
  QORObjectModeler::BindTie(iTie, iObject, extension, reusable, iTieMeta->GetIID(), guarded);
  if (iLiveTies) ++*iLiveTies;
  (void)iOuter;
  return S_OK;
}

HRESULT Tie_Construct(QORBaseUnknown* iTie, long* iRefWord, QORTieState* iStateWord, QORMetaClass* iTieMeta,
                      QORBaseUnknown* iObject, QORMetaClass* iClassMeta, ENUMTypeOfClass iClassKind, long* iLiveTies,
                      QORCreationFunction iCreate, QORBaseUnknown* iOuter) {
  if (!iRefWord || !iStateWord) return E_INVALIDARG;
  *iRefWord = 1;
  return Tie_Construct(iTie, *iStateWord, iTieMeta, iObject, iClassMeta, iClassKind, iLiveTies, iCreate, iOuter);
}

HRESULT Tie_Query(QORBaseUnknown* iTie, QORMetaClass* iTieMeta, int, const QORIID& iid, void** oObject) {
  if (!oObject) return E_POINTER;
  *oObject = nullptr;
  if (!iTie) return E_INVALIDARG;
  // Asked for what it is, a tie gives itself back; anything else, the
  // identity included, is the object's answer.
  if (iid != IID_QORBaseUnknown && iTieMeta && InterfaceIs(iTieMeta->GetInterfaceMetaObject(), iid)) {
    iTie->AddRef();
    *oObject = iTie;
    return S_OK;
  }
  QORBaseUnknown* object = iTie->GetImpl();
  if (!object || object == iTie) return E_NOINTERFACE;
  return object->QueryInterface(iid, oObject);
}

ULONG Tie_AddRef(QORTieState& ioState) { return static_cast<ULONG>(++ioState.refs); }

ULONG Tie_Release(int* oDestroy, QORBaseUnknown*, QORTieState& ioState) {
  const long count = --ioState.refs;
  if (oDestroy) *oDestroy = count == 0;
  return count < 0 ? 0u : static_cast<ULONG>(count);
}

void Tie_Destruct(QORBaseUnknown* iTie, QORTieState& ioState) {
  QORObjectModeler::UnbindTie(iTie);
  if (ioState.liveTies) --*ioState.liveTies;
  if (QORBaseUnknown* extension = std::exchange(ioState.extension, nullptr)) extension->Release();
}

QORBaseUnknown* ToCreateBOA(QORBaseUnknown* iObject, QORBaseUnknown*, QORMetaClass* iClassMeta, const QORIID&,
                            QORCreationFunction iCreate) {
  if (!iObject || !iClassMeta) return nullptr;
  return QORObjectModeler::AcquireExtension(iObject, iClassMeta, iCreate);
}

}  // namespace vbr::internal

QORMetaClass* QORInterfaceMetaObject(const QORIID& iid, const char* iName, QORMetaClass* iBase,
                                     const char* iFramework) {
  vbr::internal::om_guard guard;
  QORMetaClass* meta = vbr::internal::fct_InitMetaObjectItf(iid, iBase, iName, iFramework);
  vbr::internal::fct_InitMetaObjectItfEpilog(meta, iFramework, iid);
  return meta;
}

void QORFillDictionary::Register(QORMetaClass* iClassMeta, QORMetaClass* iInterfaceMeta, QORInterfaceCreator iCreator,
                                 QORCondition iCondition, int iFlag) {
  if (!iClassMeta || !iInterfaceMeta || !iCreator) return;
  vbr::internal::om_guard guard;
  ModelerState& state = State();
  auto entry = std::make_unique<QORDictionaryEntry>(
      QORDictionaryEntry{iClassMeta, iInterfaceMeta, iCreator, iCondition, iFlag, state.registeringModule});
  // A component answers on its own late type; an extension on each of its late types.
  for (QORMetaClass* lateType : iClassMeta->GetLateTypes())
    lateType->ExtensionsByInterface()[iInterfaceMeta->GetIID()].push_back(entry.get());
  state.entries.push_back(std::move(entry));
}

void QORFillDictionary::RegisterFunctionCreation(const char* iClassName, QORCreationFunction iCreator) {
  if (!iClassName || !iCreator) return;
  vbr::internal::om_guard guard;
  ModelerState& state = State();
  state.creations.push_back(QORCreationEntry{iClassName, iCreator, state.registeringModule});
}

void QORFillDictionary::Register(const QORIID& iid, QORMetaClass* iInterfaceMeta) {
  vbr::internal::om_guard guard;
  ModelerState& state = State();
  state.declared.push_back(QORDeclaredInterface{iid, iInterfaceMeta, state.registeringModule});
}

std::vector<const QORDictionaryEntry*> QORObjectModeler::DictionaryEntries() {
  vbr::internal::om_guard guard;
  std::vector<const QORDictionaryEntry*> result;
  for (const auto& entry : State().entries) result.push_back(entry.get());
  return result;
}

std::vector<QORCreationEntry> QORObjectModeler::CreationEntries() {
  vbr::internal::om_guard guard;
  return State().creations;
}

std::vector<QORDeclaredInterface> QORObjectModeler::DeclaredInterfaces() {
  vbr::internal::om_guard guard;
  return State().declared;
}

QORMetaClass* QORObjectModeler::FindClassMetaObject(const char* iClassName) {
  if (!iClassName) return nullptr;
  vbr::internal::om_guard guard;
  auto found = State().classes.find(iClassName);
  return found == State().classes.end() ? nullptr : found->second.get();
}

QORMetaClass* QORObjectModeler::FindInterfaceMetaObject(const QORIID& iid) {
  vbr::internal::om_guard guard;
  auto found = State().interfaces.find(iid);
  return found == State().interfaces.end() ? nullptr : found->second.get();
}

QORMetaClass* QORObjectModeler::FindInterfaceMetaObject(const char* iInterfaceName) {
  return iInterfaceName ? FindInterfaceMetaObject(QORMakeIID(iInterfaceName)) : nullptr;
}

QORCreationFunction QORObjectModeler::FindCreationFunction(const char* iClassName) {
  if (!iClassName) return nullptr;
  vbr::internal::om_guard guard;
  // The last registration of a name wins, so that a test can stand in for a service.
  const auto& creations = State().creations;
  for (auto entry = creations.rbegin(); entry != creations.rend(); ++entry)
    if (entry->name == iClassName) return entry->creator;
  return nullptr;
}

HRESULT QORObjectModeler::SetCondition(const char* iClassName, const char* iInterfaceName, QORCondition iCondition) {
  if (!iClassName || !iInterfaceName) return E_INVALIDARG;
  vbr::internal::om_guard guard;
  HRESULT result = E_FAIL;
  for (const auto& entry : State().entries) {
    if (std::string_view(entry->classMeta->GetClassName()) == iClassName &&
        std::string_view(entry->interfaceMeta->GetClassName()) == iInterfaceName) {
      entry->condition = iCondition;
      result = S_OK;
    }
  }
  return result;
}

QORMetaClass* QORObjectModeler::LateTypeOf(const QORBaseUnknown* iObject) {
  if (!iObject) return nullptr;
  if (iObject->record_ && iObject->record_->lateType) return iObject->record_->lateType;
  QORMetaClass* meta = iObject->GetMetaObject();
  if (meta && meta->GetTypeOfClass() == QORComponent && !meta->GetLateTypes().empty())
    return meta->GetLateTypes().front();
  return meta;
}

void QORObjectModeler::SetLateType(QORBaseUnknown* iObject, const char* iLateTypeName) {
  if (!iObject) return;
  Record(iObject).lateType = vbr::internal::fct_FindMetaObject(iLateTypeName);
}

void QORObjectModeler::SetRegisteringModule(const QOROMModule* iModule) {
  vbr::internal::om_guard guard;
  State().registeringModule = iModule;
}

QORBaseUnknown* QORObjectModeler::TieExtension(QORBaseUnknown* iInterface) {
  auto* tie = dynamic_cast<QORTieCore*>(iInterface);
  return tie ? tie->TieState().extension : nullptr;
}

int QORObjectModeler::ExtensionCount(const QORBaseUnknown* iObject) {
  return iObject && iObject->record_ ? static_cast<int>(iObject->record_->extensions.size()) : 0;
}

HRESULT QORObjectModeler::QueryExtension(QORBaseUnknown* iObject, const QORIID& iid, void** oObject) {
  // An unguarded kind-7 tie that exists is the answer the dictionary would give.
  if (iObject->record_) {
    for (const QORObjectRecord::TieLink& link : iObject->record_->ties) {
      if (link.iid == iid && !link.guarded) {
        link.tie->AddRef();
        *oObject = link.tie;
        return S_OK;
      }
    }
  }
  for (QORMetaClass* lateType = LateTypeOf(iObject); lateType; lateType = lateType->GetBaseMetaObject()) {
    auto& extensions = lateType->ExtensionsByInterface();
    auto found = extensions.find(iid);
    if (found == extensions.end()) continue;
    for (QORDictionaryEntry* entry : found->second) {
      if (!entry->flag) continue;
      if (entry->condition && !entry->condition(iObject)) continue;
      QORBaseUnknown* created = nullptr;
      try {
        created = entry->creator(iObject, nullptr);
      } catch (...) {
        created = nullptr;
      }
      if (!created) return E_OUTOFMEMORY;
      *oObject = created;
      return S_OK;
    }
  }
  return E_NOINTERFACE;
}

QORBaseUnknown* QORObjectModeler::FindTie(QORBaseUnknown* iObject, const QORIID& iid) {
  if (!iObject->record_) return nullptr;
  for (const QORObjectRecord::TieLink& link : iObject->record_->ties) {
    if (link.iid == iid) {
      link.tie->AddRef();
      return link.tie;
    }
  }
  return nullptr;
}

void QORObjectModeler::BindTie(QORBaseUnknown* iTie, QORBaseUnknown* iObject, QORBaseUnknown* iExtension,
                               bool iReusable, const QORIID& iid, bool iGuarded) {
  // The tie leads back to its object; the extension's reference keeps the
  // object alive (a component is its own extension).
  iTie->impl_ = iExtension == iObject ? iObject : iExtension->impl_;
  if (iReusable) Record(iObject).ties.push_back({iid, iTie, iGuarded});
}

void QORObjectModeler::UnbindTie(QORBaseUnknown* iTie) {
  QORBaseUnknown* object = std::exchange(iTie->impl_, nullptr);
  if (!object || !object->record_) return;
  auto& ties = object->record_->ties;
  ties.erase(std::remove_if(ties.begin(), ties.end(),
                            [iTie](const QORObjectRecord::TieLink& link) { return link.tie == iTie; }),
             ties.end());
}

QORObjectRecord& QORObjectModeler::Record(QORBaseUnknown* iObject) {
  if (!iObject->record_) iObject->record_ = new QORObjectRecord();
  return *iObject->record_;
}

QORBaseUnknown* QORObjectModeler::AcquireExtension(QORBaseUnknown* iObject, QORMetaClass* iClassMeta,
                                                   QORCreationFunction iCreate) {
  const ENUMTypeOfClass kind = iClassMeta->GetTypeOfClass();
  // A component (or the object's own class) is its own extension; an object
  // of another class under the same late type is not one.
  const bool platformObject = iObject->record_ && iObject->record_->lateType;
  if (!platformObject && iObject->GetMetaObject() == iClassMeta) {
    iObject->AddRef();
    return iObject;
  }
  if (kind == QORComponent || kind == QORImplementation) return nullptr;
  const bool shared = kind == QORDataExtension || kind == QORCacheExtension;
  if (shared && iObject->record_) {
    for (const QORObjectRecord::Extension& extension : iObject->record_->extensions) {
      if (extension.key == iClassMeta) {
        extension.object->AddRef();
        return extension.object;
      }
    }
  }
  if (!iCreate) return nullptr;
  QORBaseUnknown* extension = iCreate();
  if (!extension) return nullptr;
  // The creation reference becomes the caller's, and through it a reference on the object.
  extension->refs_ = 0;
  extension->impl_ = iObject;
  extension->keptByImpl_ = kind == QORDataExtension;
  if (shared) Record(iObject).extensions.push_back({iClassMeta, extension});
  extension->AddRef();
  return extension;
}

QORBaseUnknown* QORObjectModeler::AcquireFacet(QORBaseUnknown* iObject, const void* iKey,
                                               QORBaseUnknown* (*iMake)(QORBaseUnknown*)) {
  if (iObject->record_) {
    for (const QORObjectRecord::Extension& extension : iObject->record_->extensions) {
      if (extension.key == iKey) {
        extension.object->AddRef();
        return extension.object;
      }
    }
  }
  QORBaseUnknown* facet = iMake(iObject);
  if (!facet) return nullptr;
  facet->refs_ = 0;
  facet->impl_ = iObject;
  Record(iObject).extensions.push_back({iKey, facet});
  facet->AddRef();
  return facet;
}

void QORObjectModeler::ReleaseLast(QORBaseUnknown* iObject) {
  QORBaseUnknown* object = iObject->impl_;
  if (!object) {
    // The object's extensions go first, while the object is still whole.
    DestroyRecord(iObject);
    delete iObject;
    return;
  }
  if (!iObject->keptByImpl_) {
    if (object->record_) {
      auto& extensions = object->record_->extensions;
      extensions.erase(std::remove_if(extensions.begin(), extensions.end(),
                                      [iObject](const QORObjectRecord::Extension& e) { return e.object == iObject; }),
                       extensions.end());
    }
    iObject->impl_ = nullptr;
    delete iObject;
  }
  object->Release();
}

void QORObjectModeler::DestroyRecord(QORBaseUnknown* iObject) {
  QORObjectRecord* record = std::exchange(iObject->record_, nullptr);
  if (!record) return;
  if (record->weak) {
    record->weak->target = nullptr;
    if (record->weak->weakRefs == 0) delete record->weak;
  }
  // Only unreferenced extensions can remain: kept data extensions.
  for (const QORObjectRecord::Extension& extension : record->extensions) {
    extension.object->impl_ = nullptr;
    extension.object->keptByImpl_ = false;
    delete extension.object;
  }
  delete record;
}
