// Cost of an interface request through the object modeler, against a plain
// virtual call with AddRef and Release, on the test module's bare object and
// on a sample annotation of the module; and the load of the module with the
// walk of its registration list.
//
// A module that cannot be loaded, or an object that does not answer the
// interface asked, makes its case skipped with the reason, never a crash.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "QORI3DGeoVisu.h"
#include "QORIDrwText.h"
#include "QORModuleLoader.h"
#include "QORObject.h"
#include "QORTPSSampleModel.h"
#include "QORTestInterfaces.h"

namespace {

// A module loaded once for the request cases; null (with the reason) when it
// cannot be.
struct Loaded {
  const QORLoadedModule* module = nullptr;
  std::string error;
};

const Loaded& LoadOnce(const char* iPath) {
  static Loaded testModule, module;
  Loaded& loaded = std::string(iPath) == QOR_TEST_MODULE_PATH ? testModule : module;
  if (!loaded.module && loaded.error.empty()) {
    if (FAILED(QORModuleLoader::Load(iPath, &loaded.module, &loaded.error)) || !loaded.module) {
      loaded.module = nullptr;
      if (loaded.error.empty()) loaded.error = std::string("cannot load module ") + iPath;
    }
  }
  return loaded;
}

bool IsLoaded(const char* iPath) {
  for (const QORLoadedModule* module : QORModuleLoader::LoadedModules())
    if (module->name == iPath) return true;
  return false;
}

// The module's load and the walk of its registration list, once per
// repetition: the loader keeps a loaded module, so each load runs in a child
// process of its own (a copy of this one, where the module is not loaded yet),
// which times the load itself and reports it. The time of the fork is not
// counted.
void BM_ModuleLoadAndRegistrationWalk(benchmark::State& state) {
  if (IsLoaded(QOR_MODULE_PATH)) {
    state.SkipWithError("the module is already loaded in this process: run this case first or alone");
    return;
  }
  for (auto _ : state) {
    int channel[2];
    if (pipe(channel) != 0) {
      state.SkipWithError("cannot open a pipe");
      break;
    }
    const pid_t child = fork();
    if (child < 0) {
      close(channel[0]);
      close(channel[1]);
      state.SkipWithError("cannot fork");
      break;
    }
    if (child == 0) {
      close(channel[0]);
      const auto start = std::chrono::steady_clock::now();
      const QORLoadedModule* module = nullptr;
      std::string error;
      const HRESULT result = QORModuleLoader::Load(QOR_MODULE_PATH, &module, &error);
      const auto end = std::chrono::steady_clock::now();
      std::int64_t nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(end - start).count();
      if (FAILED(result) || !module || module->registrationsWalked == 0) nanoseconds = -1;
      ssize_t written = write(channel[1], &nanoseconds, sizeof nanoseconds);
      if (nanoseconds < 0 && written == static_cast<ssize_t>(sizeof nanoseconds)) {
        if (error.empty()) error = "the module walked no registration";
        if (write(channel[1], error.data(), error.size()) < 0) written = -1;
      }
      close(channel[1]);
      _exit(written == static_cast<ssize_t>(sizeof nanoseconds) ? 0 : 1);
    }
    close(channel[1]);
    std::int64_t nanoseconds = -1;
    const ssize_t received = read(channel[0], &nanoseconds, sizeof nanoseconds);
    std::string reason;
    char buffer[256];
    for (ssize_t count; (count = read(channel[0], buffer, sizeof buffer)) > 0;) reason.append(buffer, count);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (received != static_cast<ssize_t>(sizeof nanoseconds) || nanoseconds < 0 || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
      if (reason.empty()) reason = "the child process that loads the module failed";
      state.SkipWithError(reason.c_str());
      break;
    }
    state.SetIterationTime(static_cast<double>(nanoseconds) * 1e-9);
  }
}
// Registered first, so that it runs before the cases that load the module here.
BENCHMARK(BM_ModuleLoadAndRegistrationWalk)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_PlainVirtualCallWithAddRefRelease(benchmark::State& state) {
  const Loaded& loaded = LoadOnce(QOR_TEST_MODULE_PATH);
  if (!loaded.module) {
    state.SkipWithError(loaded.error.c_str());
    return;
  }
  QORObject* object = new QORObject("QORTestObject");
  void* raw = nullptr;
  if (FAILED(object->QueryInterface(IID_QORITestCounter, &raw)) || !raw) {
    object->Release();
    state.SkipWithError("the test object does not answer QORITestCounter");
    return;
  }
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

// Requests of one interface on an object, each answer released; the first
// answer is held throughout, so that a kind-7 tie is reused.
void Request(benchmark::State& state, QORBaseUnknown* iObject, const QORIID& iid, const char* iInterfaceName) {
  void* held = nullptr;
  if (FAILED(iObject->QueryInterface(iid, &held)) || !held) {
    state.SkipWithError((std::string("the object does not answer ") + iInterfaceName).c_str());
    return;
  }
  for (auto _ : state) {
    void* raw = nullptr;
    if (FAILED(iObject->QueryInterface(iid, &raw)) || !raw) {
      state.SkipWithError((std::string("a request of ") + iInterfaceName + " failed").c_str());
      break;
    }
    static_cast<QORBaseUnknown*>(raw)->Release();
    benchmark::DoNotOptimize(raw);
  }
  static_cast<QORBaseUnknown*>(held)->Release();
}

// The requests on the test module's bare object.
void BM_QueryInterfaceOnTestObject(benchmark::State& state, const QORIID iid, const char* iInterfaceName) {
  const Loaded& loaded = LoadOnce(QOR_TEST_MODULE_PATH);
  if (!loaded.module) {
    state.SkipWithError(loaded.error.c_str());
    return;
  }
  QORObject* object = new QORObject("QORTestObject");
  Request(state, object, iid, iInterfaceName);
  object->Release();
}
BENCHMARK_CAPTURE(BM_QueryInterfaceOnTestObject, ExistingKind7Tie, IID_QORITestCounter, "QORITestCounter");
BENCHMARK_CAPTURE(BM_QueryInterfaceOnTestObject, Kind6Tie, IID_QORITestNamedCounter, "QORITestNamedCounter");

// The same requests on a note of the sample model, answered by the module:
// its 3D visualization (a kind-7 tie over a data extension) and its drafting
// text (a kind-6 tie over a code extension).
void BM_QueryInterfaceOnAnnotation(benchmark::State& state, const QORIID iid, const char* iInterfaceName) {
  const Loaded& loaded = LoadOnce(QOR_MODULE_PATH);
  if (!loaded.module) {
    state.SkipWithError(loaded.error.c_str());
    return;
  }
  QORTPSSampleModel model;
  QORTPSAnnotation* note = model.AddAnnotation("QORTPSText", QORDrwRole::DraftingText);
  Request(state, note, iid, iInterfaceName);
}
BENCHMARK_CAPTURE(BM_QueryInterfaceOnAnnotation, ExistingKind7Tie, IID_QORI3DGeoVisu, "QORI3DGeoVisu");
BENCHMARK_CAPTURE(BM_QueryInterfaceOnAnnotation, Kind6Tie, IID_QORIDrwText, "QORIDrwText");

}  // namespace

BENCHMARK_MAIN();
