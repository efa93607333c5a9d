// libFuzzer entry of the label fuzzing of the reference-frame component: each
// input runs once through LabelFuzz.h (built with clang, -fsanitize=fuzzer);
// a property that does not hold aborts with its name.
#include <cstdio>
#include <cstdlib>

#include "LabelFuzz.h"
#include "QORModuleLoader.h"
#include "QORTPSModule.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* iData, std::size_t iSize) {
  static const bool loaded = [] {
    const QORLoadedModule* module = nullptr;
    return QORModuleLoader::LoadLinked(&QORModuleObject(), "QORTPSModel (linked)", &module) == S_OK && module;
  }();
  if (!loaded) std::abort();
  static labelfuzz::World world;
  labelfuzz::RunOne(world, iData, iSize, [](const std::string& iProperty) {
    std::fprintf(stderr, "property broken: %s\n", iProperty.c_str());
    std::abort();
  });
  return 0;
}
