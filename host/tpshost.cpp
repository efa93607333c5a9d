// The host program: loads the module as the host does and runs a scenario on
// a sample model, printing what it finds.
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "QORDisplayMetrics.h"
#include "QORModuleLoader.h"
#include "QORObjectModeler.h"
#include "Scenarios.h"

namespace {

// The stream is the caller's choice: standard output when help was asked for, standard error after
// a bad option. The defaults quoted are plain text, so they have to be kept in step with
// DefaultModulePath and the display metrics by hand.
void PrintUsage(FILE* iOut) {
  std::fprintf(iOut,
               "usage: tpshost [--module PATH] [--screen-mm W H] [--screen-pixels W H]\n"
               "               [--logical-ppi X Y] [--help]\n"
               "\n"
               "Loads the annotation-behaviour module through the platform's module loader\n"
               "(as the host application does), then runs the sample scenario and prints\n"
               "what the module registered and what it answers.\n"
               "\n"
               "  --module PATH          the module library to load (default:\n"
               "                         libQORTPSModel.so beside this program)\n"
               "  --screen-mm W H        the display's size in millimetres (default 508 286)\n"
               "  --screen-pixels W H    the display's size in pixels (default 1920 1080)\n"
               "  --logical-ppi X Y      logical pixels per inch across and down (default 96 96)\n"
               "  --help                 this text\n"
               "\n"
               "When the environment variable TPSHOST_PNG_DIR names a folder, the screen part\n"
               "of the parallel-on-screen annotation is also written there as a PNG image.\n");
}

// Looks beside the executable, not in the current folder: a program at /opt/tps/tpshost gives
// /opt/tps/libQORTPSModel.so. If the link cannot be read, the folder falls back to ".", which
// gives ./libQORTPSModel.so.
std::string DefaultModulePath() {
  char path[PATH_MAX] = {};
  // readlink writes no terminating zero, so the string below is built from the returned length; a
  // negative length means failure.
  const ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
  std::string folder = length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string(".");
  const std::size_t slash = folder.rfind('/');
  // For a program directly under the root the slash is at 0 and the folder becomes empty, which
  // still gives a correct absolute path once the file name is added.
  folder = slash == std::string::npos ? std::string(".") : folder.substr(0, slash);
  return folder + "/libQORTPSModel.so";
}

// The switch has no default, so a compiler that checks enumerations can point out a kind without a
// name; a value outside the enumeration ends at "?".
const char* KindName(ENUMTypeOfClass iKind) {
  switch (iKind) {
    case QORImplementation:
      return "implementation";
    case QORComponent:
      return "component (1)";
    case QORDataExtension:
      return "data extension (2)";
    case QORCodeExtension:
      return "code extension (3)";
    case QORCacheExtension:
      return "cached extension (4)";
    case QORInterfaceType:
      return "interface";
    case QORTieNew:
      return "tie (6)";
    case QORTieReuse:
      return "tie (7)";
  }
  return "?";
}

// The object modeler's lists are not specific to one module, so each of the three is filtered by
// the module's identity before it is counted or printed.
void PrintRegistrations(const QORLoadedModule& iModule) {
  std::printf("== Module %s\n", iModule.name.c_str());
  std::printf("registration functions walked: %d\n", iModule.registrationsWalked);
  // The map sorts the classes by name, so their printed order does not depend on the order of
  // registration; within a class, entries keep the dictionary's order.
  std::map<std::string, std::vector<const QORDictionaryEntry*>> byClass;
  int entries = 0;
  for (const QORDictionaryEntry* entry : QORObjectModeler::DictionaryEntries()) {
    if (entry->module != iModule.module) continue;
    byClass[entry->classMeta->GetClassName()].push_back(entry);
    ++entries;
  }
  std::printf("dictionary entries: %d\n", entries);
  for (const auto& [className, classEntries] : byClass) {
    // A class enters the map only together with an entry, so front() always exists. The kind,
    // framework and late types are read from this first entry's class and stand for the whole
    // group.
    const QORMetaClass* meta = classEntries.front()->classMeta;
    std::printf("  %s  [%s, framework %s]\n", className.c_str(), KindName(meta->GetTypeOfClass()),
                meta->GetFrameworkName());
    std::string lateTypes;
    for (const QORMetaClass* lateType : meta->GetLateTypes())
      lateTypes += (lateTypes.empty() ? "" : ", ") + std::string(lateType->GetClassName());
    std::printf("    late types: %s\n", lateTypes.empty() ? "(none)" : lateTypes.c_str());
    for (const QORDictionaryEntry* entry : classEntries)
      std::printf("    %s  flag %d\n", entry->interfaceMeta->GetClassName(), entry->flag);
  }
  // The list is walked twice, here and for the interface declarations, because the total is
  // printed ahead of the names.
  int creations = 0;
  for (const QORCreationEntry& entry : QORObjectModeler::CreationEntries())
    if (entry.module == iModule.module) ++creations;
  std::printf("creation-by-name entries: %d\n", creations);
  for (const QORCreationEntry& entry : QORObjectModeler::CreationEntries())
    if (entry.module == iModule.module) std::printf("  %s\n", entry.name.c_str());
  int declarations = 0;
  for (const QORDeclaredInterface& declared : QORObjectModeler::DeclaredInterfaces())
    if (declared.module == iModule.module) ++declarations;
  std::printf("interface declarations: %d\n", declarations);
  for (const QORDeclaredInterface& declared : QORObjectModeler::DeclaredInterfaces())
    if (declared.module == iModule.module)
      std::printf("  %s (framework %s)\n", declared.interfaceMeta->GetClassName(),
                  declared.interfaceMeta->GetFrameworkName());
}

// A whole number from 1 to 100000 (a display's millimetres, pixels or pixels per inch).
bool ReadPositive(const char* iText, int* oValue) {
  // The output is written only on success, so a refused text leaves the caller's value as it was.
  char* end = nullptr;
  const long value = std::strtol(iText, &end, 10);
  // Refuses a text with no digits (end has not moved) and one with anything after the number:
  // "508" passes, "508mm" stops at the "m". A number too large for a long comes back from strtol
  // as its limit, which the range check turns away, so the narrowing to int cannot lose anything.
  if (end == iText || *end != '\0' || value < 1 || value > 100000) return false;
  *oValue = static_cast<int>(value);
  return true;
}

}  // namespace

// Exit status: 0 after a full run or the help text, 1 when the module does not load, 2 for a bad
// command line. All options are read before anything is loaded.
int main(int argc, char** argv) {
  std::string modulePath = DefaultModulePath();
  // Starts from the current values, so a size not given on the command line keeps its default.
  QORDisplayMetricsValues metrics = QORDisplayMetrics::Get();
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      PrintUsage(stdout);
      return 0;
    }
    // Takes the next argument whatever it looks like, and the last --module given wins. With
    // nothing after it, the option ends in the unknown-option branch below.
    if (std::strcmp(argv[i], "--module") == 0 && i + 1 < argc) {
      modulePath = argv[++i];
      continue;
    }
    // These point at the two fields of metrics the option fills; still null after the tests, they
    // mean the argument is not a display option.
    int* first = nullptr;
    int* second = nullptr;
    if (std::strcmp(argv[i], "--screen-mm") == 0) {
      first = &metrics.widthMillimetres;
      second = &metrics.heightMillimetres;
    } else if (std::strcmp(argv[i], "--screen-pixels") == 0) {
      first = &metrics.widthPixels;
      second = &metrics.heightPixels;
    } else if (std::strcmp(argv[i], "--logical-ppi") == 0) {
      first = &metrics.logicalPixelsX;
      second = &metrics.logicalPixelsY;
    }
    if (first) {
      // The count is tested first, so argv is never read past its end: with the option at 1, argc
      // must be at least 4. The first field may already be written when the second number is
      // refused, which has no effect because the program returns before the metrics are set.
      if (i + 2 >= argc || !ReadPositive(argv[i + 1], first) || !ReadPositive(argv[i + 2], second)) {
        std::fprintf(stderr, "tpshost: %s takes two positive whole numbers\n", argv[i]);
        return 2;
      }
      // Skips the two numbers; the loop's own step then moves past the option.
      i += 2;
      continue;
    }
    std::fprintf(stderr, "tpshost: unknown option %s\n\n", argv[i]);
    PrintUsage(stderr);
    return 2;
  }

  // Set before the module is loaded, so that code run during loading already finds the chosen
  // display.
  QORDisplayMetrics::Set(metrics);

  const QORLoadedModule* module = nullptr;
  std::string error;
  // The module pointer is used only after this test has passed; on failure the loader's text is
  // the whole message.
  if (FAILED(QORModuleLoader::Load(modulePath, &module, &error))) {
    std::fprintf(stderr, "tpshost: %s\n", error.c_str());
    return 1;
  }
  PrintRegistrations(*module);
  std::printf("\n");
  // The scenarios run in one process and share static state, such as the visu-update record and
  // the editor switches, so one that changes it has to put it back for those after it.
  RunDraftingScenario();
  std::printf("\n");
  RunVisu3DScenario();
  std::printf("\n");
  RunStatusScenario();
  std::printf("\n");
  RunVisuUpdateScenario();
  std::printf("\n");
  RunAdvisorScenario();
  std::printf("\n");
  RunSubscribersScenario();
  std::printf("\n");
  RunExpertScenario();
  std::printf("\n");
  RunExpertAdvisorScenario();
  std::printf("\n");
  RunDiagnosisScenario();
  std::printf("\n");
  RunTableScenario();
  std::printf("\n");
  RunDimensionModelScenario();
  std::printf("\n");
  RunLeadersScenario();
  std::printf("\n");
  RunClashScenario();
  std::printf("\n");
  RunViewsScenario();
  std::printf("\n");
  RunSemanticScenario();
  std::printf("\n");
  RunAnnotPlaneScenario();
  std::printf("\n");
  RunSurfaceSetsScenario();
  std::printf("\n");
  RunGenerationScenario();
  std::printf("\n");
  RunPointVectorScenario();
  std::printf("\n");
  RunMarkupScenario();
  std::printf("\n");
  RunToleranceAdviceScenario();
  std::printf("\n");
  RunAnnotPlaneSavedViewsScenario();
  std::printf("\n");
  RunDistancesScenario();
  std::printf("\n");
  RunDimensionPlanesScenario();
  std::printf("\n");
  RunAreasAndDittosScenario();
  std::printf("\n");
  RunNotificationsScenario();
  std::printf("\n");
  RunSectionScenario();
  std::printf("\n");
  RunAnnotationServicesScenario();
  std::printf("\n");
  RunTrailingScenario();
  // The scenarios return nothing, so what they print does not affect the exit status.
  return 0;
}
