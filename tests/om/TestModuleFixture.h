// Loads the test module once, through the module loader, as the host loads a module.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "QORModuleLoader.h"
#include "QORObject.h"
#include "QORTestInterfaces.h"

inline const QORLoadedModule* TestModule() {
  static const QORLoadedModule* loaded = [] {
    const QORLoadedModule* module = nullptr;
    std::string error;
    if (FAILED(QORModuleLoader::Load(QOR_TEST_MODULE_PATH, &module, &error))) ADD_FAILURE() << error;
    return module;
  }();
  return loaded;
}

// Every test starts and ends with the module's live objects where they were.
class TestModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(TestModule(), nullptr);
    liveAtStart_ = TestModule()->module->LiveObjects();
  }
  void TearDown() override { EXPECT_EQ(TestModule()->module->LiveObjects(), liveAtStart_); }

  static QORObject* NewObject(const char* iLateType) { return new QORObject(iLateType); }

  template <class T>
  static T* Query(QORBaseUnknown* iObject) {
    void* result = nullptr;
    if (FAILED(iObject->QueryInterface(T::ClassIID(), &result))) return nullptr;
    return static_cast<T*>(result);
  }

 private:
  long liveAtStart_ = 0;
};
