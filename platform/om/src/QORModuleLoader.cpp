#include "QORModuleLoader.h"

#include <dlfcn.h>

#include <memory>

namespace {
std::vector<std::unique_ptr<QORLoadedModule>>& Modules() {
  static auto* const modules = new std::vector<std::unique_ptr<QORLoadedModule>>();
  return *modules;
}

// The host's conditional extensions: the entry of a class and interface that
// a module registers is guarded by the condition of that name, when the
// module exports it.
struct ConditionalEntry {
  const char* className;
  const char* interfaceName;
  const char* conditionName;
};
constexpr ConditionalEntry kConditionalEntries[] = {
    {"QORETPSAnnDimensionTPS", "QORIAnnDimension", "QORTPSConditionQORIAnnDimension"},
    {"QORETPSSubscriberCGBendingLine", "QORITPSSubscriber", "QORTPSConditionBendAxis"},
};

const QORLoadedModule* Register(std::unique_ptr<QORLoadedModule> iModule) {
  QORObjectModeler::SetRegisteringModule(iModule->module);
  iModule->registrationsWalked = iModule->module->WalkRegistrations(&iModule->mismatches);
  QORObjectModeler::SetRegisteringModule(nullptr);
  Modules().push_back(std::move(iModule));
  const QORLoadedModule* loaded = Modules().back().get();
  for (const ConditionalEntry& entry : kConditionalEntries)
    if (QORObjectModeler::FindClassMetaObject(entry.className))
      QORModuleLoader::GuardWithCondition(loaded, entry.className, entry.interfaceName, entry.conditionName);
  return loaded;
}
}  // namespace

HRESULT QORModuleLoader::Load(const std::string& iPath, const QORLoadedModule** oModule, std::string* oError) {
  if (!oModule) return E_POINTER;
  *oModule = nullptr;
  for (const auto& loaded : Modules()) {
    if (loaded->name == iPath) {
      *oModule = loaded.get();
      return S_OK;
    }
  }
  void* handle = dlopen(iPath.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    if (oError) {
      const char* reason = dlerror();
      *oError = "cannot load module " + iPath + ": " + (reason ? reason : "unknown error");
    }
    return E_FAIL;
  }
  using Entry = QOROMModule* (*)();
  auto entry = reinterpret_cast<Entry>(dlsym(handle, QOR_MODULE_ENTRY_SYMBOL));
  QOROMModule* module = entry ? entry() : nullptr;
  if (!module) {
    if (oError) *oError = iPath + " is not a module: it has no module object (" QOR_MODULE_ENTRY_SYMBOL ")";
    dlclose(handle);
    return E_FAIL;
  }
  auto loaded = std::make_unique<QORLoadedModule>();
  loaded->name = iPath;
  loaded->handle = handle;
  loaded->module = module;
  *oModule = Register(std::move(loaded));
  return S_OK;
}

HRESULT QORModuleLoader::LoadLinked(QOROMModule* iModule, const std::string& iName, const QORLoadedModule** oModule) {
  if (!iModule || !oModule) return E_POINTER;
  for (const auto& loaded : Modules()) {
    if (loaded->module == iModule) {
      *oModule = loaded.get();
      return S_OK;
    }
  }
  auto loaded = std::make_unique<QORLoadedModule>();
  loaded->name = iName;
  loaded->module = iModule;
  *oModule = Register(std::move(loaded));
  return S_OK;
}

std::vector<const QORLoadedModule*> QORModuleLoader::LoadedModules() {
  std::vector<const QORLoadedModule*> result;
  for (const auto& loaded : Modules()) result.push_back(loaded.get());
  return result;
}

QORCondition QORModuleLoader::FindCondition(const QORLoadedModule* iModule, const char* iName) {
  if (!iModule || !iName) return nullptr;
  void* handle = iModule->handle ? iModule->handle : RTLD_DEFAULT;
  return reinterpret_cast<QORCondition>(dlsym(handle, iName));
}

HRESULT QORModuleLoader::GuardWithCondition(const QORLoadedModule* iModule, const char* iClassName,
                                            const char* iInterfaceName, const char* iConditionName) {
  QORCondition condition = FindCondition(iModule, iConditionName);
  if (!condition) return E_FAIL;
  return QORObjectModeler::SetCondition(iClassName, iInterfaceName, condition);
}
