// Loads the module linked into the test program, as the loader loads a module,
// puts the platform back to its state at load around every test, and checks
// that every test gives back the module objects it made.
#pragma once

#include <gtest/gtest.h>

#include "QORModuleLoader.h"
#include "QORPlatformReset.h"
#include "QORTPSModule.h"

inline const QORLoadedModule* LinkedModule() {
  static const QORLoadedModule* loaded = [] {
    const QORLoadedModule* module = nullptr;
    QORModuleLoader::LoadLinked(&QORModuleObject(), "QORTPSModel (linked)", &module);
    return module;
  }();
  return loaded;
}

class ModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(LinkedModule(), nullptr);
    QORResetPlatform();
    liveAtStart_ = QORModuleObject().LiveObjects();
  }
  void TearDown() override {
    EXPECT_EQ(QORModuleObject().LiveObjects(), liveAtStart_);
    QORResetPlatform();
  }

 private:
  long liveAtStart_ = 0;
};
