// Cost of an interface request through the object modeler, against a plain
// virtual call with AddRef and Release; and the load of a module.
#include <benchmark/benchmark.h>

#include <string>

#include "QORModuleLoader.h"
#include "QORObject.h"
#include "QORTestInterfaces.h"

namespace {

const QORLoadedModule* LoadTestModule() {
  static const QORLoadedModule* module = [] {
    const QORLoadedModule* loaded = nullptr;
    QORModuleLoader::Load(QOR_TEST_MODULE_PATH, &loaded, nullptr);
    return loaded;
  }();
  return module;
}

void BM_PlainVirtualCallWithAddRefRelease(benchmark::State& state) {
  LoadTestModule();
  QORObject* object = new QORObject("QORTestObject");
  void* raw = nullptr;
  object->QueryInterface(IID_QORITestCounter, &raw);
  auto* counter = static_cast<QORITestCounter*>(raw);
  int value = 0;
  for (auto _ : state) {
    counter->AddRef();
    counter->GetValue(&value);
    counter->Release();
    benchmark::DoNotOptimize(value);
  }
  counter->Release();
  object->Release();
}
BENCHMARK(BM_PlainVirtualCallWithAddRefRelease);

void Request(benchmark::State& state, const QORIID& iid) {
  LoadTestModule();
  QORObject* object = new QORObject("QORTestObject");
  void* held = nullptr;
  object->QueryInterface(iid, &held);  // the existing tie, for kind 7
  for (auto _ : state) {
    void* raw = nullptr;
    object->QueryInterface(iid, &raw);
    static_cast<QORBaseUnknown*>(raw)->Release();
    benchmark::DoNotOptimize(raw);
  }
  static_cast<QORBaseUnknown*>(held)->Release();
  object->Release();
}

void BM_QueryInterfaceExistingKind7Tie(benchmark::State& state) { Request(state, IID_QORITestCounter); }
BENCHMARK(BM_QueryInterfaceExistingKind7Tie);

void BM_QueryInterfaceKind6Tie(benchmark::State& state) { Request(state, IID_QORITestNamedCounter); }
BENCHMARK(BM_QueryInterfaceKind6Tie);

// The module's load with the walk of its registration list: measured once per
// process, since a module is loaded once.
void BM_ModuleLoadAndRegistrationWalk(benchmark::State& state) {
  for (auto _ : state) {
    const QORLoadedModule* module = nullptr;
    std::string error;
    QORModuleLoader::Load(QOR_MODULE_PATH, &module, &error);
    benchmark::DoNotOptimize(module);
  }
}
BENCHMARK(BM_ModuleLoadAndRegistrationWalk)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
