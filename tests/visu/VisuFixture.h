// Fixture of the scene-graph tests: every test must give back each rep and
// primitive it made.
#pragma once

#include <gtest/gtest.h>

#include "QORGraphicPrimitive.h"
#include "QORRep.h"

class VisuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reps_ = QORRep::GetLiveRepCount();
    primitives_ = QORGraphicPrimitive::GetLivePrimitiveCount();
  }
  void TearDown() override {
    EXPECT_EQ(QORRep::GetLiveRepCount(), reps_) << "representations left alive";
    EXPECT_EQ(QORGraphicPrimitive::GetLivePrimitiveCount(), primitives_) << "primitives left alive";
  }

 private:
  long reps_ = 0;
  long primitives_ = 0;
};
