#pragma once

#include "vorengine/config.h"

namespace vortest {

// The engine without plug-ins or log, with the given number of threads.
class ThreadsConfig : public TVorConfigImpl {
 public:
  explicit ThreadsConfig(int threads) : threads_(threads) {}
  bool logs_enable() override { return false; }
  bool plugins_load() override { return false; }
  int threads() override { return threads_; }

 private:
  int threads_;
};

}  // namespace vortest
