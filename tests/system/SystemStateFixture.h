// Clears the platform's recorded system state around a test: log,
// assertions, error flushes, the last error, compatibility contexts and the
// development stage.
#pragma once

#include <gtest/gtest.h>

#include "QORAssertion.h"
#include "QORCompatibilityContext.h"
#include "QORDevelopmentStage.h"
#include "QORError.h"
#include "QORLog.h"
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
  static void Clear() {
    QORLog::Clear();
    QORClearAssertionRecords();
    QORError::ClearFlushes();
    QORError::QORCleanLastError();
    QORCompatibilityContext::Reset();
    WQZTkCompatCtx::ResetRethrowCount();
  }
  bool stage_ = false;
};
