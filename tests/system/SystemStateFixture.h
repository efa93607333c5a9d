// Clears the platform's state around a test (QORResetPlatform: log,
// assertions, error flushes, the last error, compatibility contexts, ...) and
// restores the development stage.
#pragma once

#include <gtest/gtest.h>

#include "QORAssertion.h"
#include "QORCompatibilityContext.h"
#include "QORDevelopmentStage.h"
#include "QORError.h"
#include "QORLog.h"
#include "QORPlatformReset.h"
#include "WQZTkCompatCtx.h"

class SystemStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stage_ = QORIsDevelopmentStage();
    Clear();
  }
  void TearDown() override {
    Clear();
    QORSetDevelopmentStage(stage_);
  }

 private:
  static void Clear() { QORResetPlatform(); }
  bool stage_ = false;
};
