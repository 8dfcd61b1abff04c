#pragma once

// The runner's functions run over the engine set up as vxapp sets it up, with times printed in UTC.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "vorengine/engine.h"

class VxappEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    vor::init(nullptr);
  }
  void TearDown() override { vor::destroy(); }
};
