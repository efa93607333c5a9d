// The module loader: opens a module's shared library as the host does, takes
// its module object and walks its registration list.
#pragma once

#include <string>
#include <vector>

#include "QOROMModule.h"
#include "QORObjectModeler.h"

struct QORLoadedModule {
  std::string name;        // the library path, or the name given to a linked module
  void* handle = nullptr;  // the library handle; null for a linked module
  QOROMModule* module = nullptr;
  int registrationsWalked = 0;
  int mismatches = 0;  // registration functions that returned another module object
};

class QORModuleLoader {
 public:
  // Loads a shared library; a second load of the same path gives the module
  // already loaded. On failure oError names the library and the reason.
  static HRESULT Load(const std::string& iPath, const QORLoadedModule** oModule, std::string* oError);
  // Registers a module linked into the program itself.
  static HRESULT LoadLinked(QOROMModule* iModule, const std::string& iName, const QORLoadedModule** oModule);
  static std::vector<const QORLoadedModule*> LoadedModules();

  // An exported condition of a loaded module, by name; null when absent.
  static QORCondition FindCondition(const QORLoadedModule* iModule, const char* iName);
  // Guards a dictionary entry with a condition exported by the module.
  static HRESULT GuardWithCondition(const QORLoadedModule* iModule, const char* iClassName, const char* iInterfaceName,
                                    const char* iConditionName);
};
