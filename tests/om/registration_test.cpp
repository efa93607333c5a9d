// The module loader walks a module's registration list as the host does.
#include <dlfcn.h>

#include <algorithm>

#include "QORComponentFactory.h"
#include "TestModuleFixture.h"

namespace {
// Registration functions take no arguments, so the fakes below can only report their calls and
// find the module through these variables.
int canaryCalls = 0;
int insideCalls = 0;
QOROMModule* walkedModule = nullptr;
QOROMModule* Canary() {
  ++canaryCalls;
  return walkedModule;
}
QOROMModule* Inside() {
  ++insideCalls;
  return walkedModule;
}
// It counts as an inside call like the others but returns null, so it is both walked and reported
// as a mismatch.
QOROMModule* Stranger() {
  ++insideCalls;
  return nullptr;
}
}  // namespace

TEST(RegistrationWalk, CallsExactlyTheFunctionsBetweenTheNullSlots) {
  // The null slots at indexes 1 and 5 are the bounds given to the module. Indexes 2, 3 and 4 lie
  // between them and are to be called; the canaries at 0 and 6 lie outside and would show a walk
  // that overruns either end.
  const QORRegistrationFunction slots[] = {Canary, nullptr, Inside, Inside, Stranger, nullptr, Canary};
  QOROMModule module(QOROMModuleInfo{&slots[1], &slots[5]});
  // This must be set before the walk, because Inside returns it. Left null, Inside would not
  // return the module object either and the mismatch count would no longer be 1.
  walkedModule = &module;
  // Starting at -1 shows that the walk writes the count and does not leave the caller's value in
  // place.
  int mismatches = -1;
  // The result counts the functions called, including the one that mismatches.
  EXPECT_EQ(module.WalkRegistrations(&mismatches), 3);
  EXPECT_EQ(insideCalls, 3);
  EXPECT_EQ(canaryCalls, 0);
  EXPECT_EQ(mismatches, 1);  // the function that did not return the module object
}

TEST(RegistrationWalk, EachRegistrationOfTheTestModuleRunsOnceAndMakesOneEntry) {
  const QORLoadedModule* module = TestModule();
  ASSERT_NE(module, nullptr);
  auto slots = reinterpret_cast<int (*)()>(dlsym(module->handle, "QORTestModuleRegistrationSlots"));
  auto calls = reinterpret_cast<int (*)(int)>(dlsym(module->handle, "QORTestModuleRegistrationCalls"));
  // Both symbols are looked up by name at run time and may come back null, so this has to stop the
  // test before either is called.
  ASSERT_TRUE(slots && calls);
  EXPECT_EQ(module->registrationsWalked, slots());
  EXPECT_EQ(module->mismatches, 0);
  // Slots are numbered from 1. Slot 0 stands for no registration, and its count must stay 0.
  for (int slot = 1; slot <= slots(); ++slot) EXPECT_EQ(calls(slot), 1) << "slot " << slot;
  EXPECT_EQ(calls(0), 0);

  // Loading again gives the same module and walks nothing again.
  const QORLoadedModule* again = nullptr;
  EXPECT_EQ(QORModuleLoader::Load(QOR_TEST_MODULE_PATH, &again, nullptr), S_OK);
  EXPECT_EQ(again, module);
  for (int slot = 1; slot <= slots(); ++slot) EXPECT_EQ(calls(slot), 1);

  int entries = 0;
  for (const QORDictionaryEntry* entry : QORObjectModeler::DictionaryEntries()) {
    // The dictionary also holds entries of other modules, so only those that point to this module
    // are counted.
    if (entry->module != module->module) continue;
    ++entries;
    EXPECT_EQ(entry->flag, 1);
    EXPECT_EQ(entry->condition, nullptr);
  }
  int creations = 0;
  for (const QORCreationEntry& entry : QORObjectModeler::CreationEntries())
    if (entry.module == module->module) ++creations;
  int declarations = 0;
  for (const QORDeclaredInterface& declared : QORObjectModeler::DeclaredInterfaces()) {
    if (declared.module != module->module) continue;
    ++declarations;
    EXPECT_STREQ(declared.interfaceMeta->GetClassName(), "QORITestForeignBody");
    EXPECT_STREQ(declared.interfaceMeta->GetFrameworkName(), "QORTestForeignFramework");
    EXPECT_EQ(declared.iid, QORMakeIID("QORITestForeignBody"));
    EXPECT_EQ(declared.interfaceMeta->GetBaseMetaObject(), QORBaseUnknown::MetaObject());
  }
  EXPECT_EQ(entries, 6);
  EXPECT_EQ(creations, 1);
  // The checks inside the loop above would pass unnoticed if it found no declaration. The exact
  // count here rules that out.
  EXPECT_EQ(declarations, 1);
}

TEST(RegistrationWalk, ALibraryThatCannotBeLoadedOrIsNotAModuleIsNamed) {
  const QORLoadedModule* module = nullptr;
  std::string error;
  EXPECT_EQ(QORModuleLoader::Load("/nonexistent/libNothing.so", &module, &error), E_FAIL);
  EXPECT_EQ(module, nullptr);
  EXPECT_NE(error.find("/nonexistent/libNothing.so"), std::string::npos) << error;

  // Without clearing, text left from the first failure could satisfy the searches below.
  error.clear();
  // This path fails for another reason than the missing file: the error must say that the library
  // is not a module, and the out pointer must again stay null.
  EXPECT_EQ(QORModuleLoader::Load(QOR_PLATFORM_PATH, &module, &error), E_FAIL);
  EXPECT_EQ(module, nullptr);
  EXPECT_NE(error.find(QOR_PLATFORM_PATH), std::string::npos) << error;
  EXPECT_NE(error.find("not a module"), std::string::npos) << error;
}

using ComponentCreation = TestModuleTest;

TEST_F(ComponentCreation, ByNameAndByNumber) {
  QORITestService* service = nullptr;
  ASSERT_EQ(QORInstantiateComponent("QORTestComponent", IID_QORITestService, reinterpret_cast<void**>(&service)), S_OK);
  int sum = 0;
  service->Add(2, 3, &sum);
  EXPECT_EQ(sum, 5);
  EXPECT_STREQ(service->IsA(), "QORTestComponent");
  EXPECT_EQ(service->GetMetaObject()->GetTypeOfClass(), QORComponent);
  // A component answers on its own late type: the adapter is the object itself.
  QORITestService* again = Query<QORITestService>(service);
  EXPECT_EQ(again, service);
  again->Release();
  service->Release();

  // The binding lives in the factory and not in this test, so it is removed at the end. It covers
  // number 99 of the ZEK factory only.
  QORComponentFactory::BindName(QORFactory::ZEK, 99, "QORTestComponent");
  QORITestService* numbered = nullptr;
  EXPECT_EQ(QORZEKInstantiateComponent(99, IID_QORITestService, reinterpret_cast<void**>(&numbered)), S_OK);
  ASSERT_NE(numbered, nullptr);
  numbered->Release();
  // The same number means nothing in another factory.
  void* other = reinterpret_cast<void*>(1);
  EXPECT_EQ(QORTPSInstantiateComponent(99, IID_QORITestService, &other), E_FAIL);
  EXPECT_EQ(other, nullptr);
  // The request made to the TPS factory with the same number is not counted here, so one request
  // and one creation remain.
  EXPECT_EQ(QORComponentFactory::Requests(QORFactory::ZEK, 99), 1);
  EXPECT_EQ(QORComponentFactory::Creations(QORFactory::ZEK, 99), 1);
  QORComponentFactory::Unbind(QORFactory::ZEK, 99);
}

TEST_F(ComponentCreation, UnknownNamesNumbersAndNullOutPointersFail) {
  void* result = reinterpret_cast<void*>(1);
  EXPECT_EQ(QORInstantiateComponent("QORNoSuchComponent", IID_QORITestService, &result), E_FAIL);
  EXPECT_EQ(result, nullptr);
  result = reinterpret_cast<void*>(1);
  EXPECT_EQ(QORTPSInstantiateComponentBase(12345, IID_QORITestService, &result), E_FAIL);
  EXPECT_EQ(result, nullptr);
  // A null out pointer gives E_POINTER, not the E_FAIL that an unknown name or number gives above.
  EXPECT_EQ(QORZEKInstantiateComponentBase(1, IID_QORITestService, nullptr), E_POINTER);
  EXPECT_EQ(QORInstantiateComponent("QORTestComponent", IID_QORITestService, nullptr), E_POINTER);

  QORObject* object = NewObject("QORTestObject");
  EXPECT_EQ(object->QueryInterface(IID_QORITestCounter, nullptr), E_POINTER);
  QORITestCounter* counter = Query<QORITestCounter>(object);
  EXPECT_EQ(counter->QueryInterface(IID_QORITestCounter, nullptr), E_POINTER);
  void* missing = reinterpret_cast<void*>(1);
  // A tie refuses an unanswered interface with E_NOINTERFACE, where the creation functions report
  // E_FAIL, and it also clears the out pointer.
  EXPECT_EQ(counter->QueryInterface(IID_QORITestService, &missing), E_NOINTERFACE);
  EXPECT_EQ(missing, nullptr);
  counter->Release();
  object->Release();
}
