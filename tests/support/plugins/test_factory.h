#pragma once

#include <string>

#include "vorengine/datasource.h"

#define VORTEST_PLUGIN_EXPORT extern "C" __attribute__((visibility("default")))

// A data-source factory of the test plug-ins: a name and a description, no sources.
class TestPluginFactory : public TVorDatasourceFactory {
 public:
  TestPluginFactory(std::string name, std::string description)
      : name_(std::move(name)), description_(std::move(description)) {}
  std::shared_ptr<TVorDatasource> create() override { return {}; }
  std::string typeName() override { return name_; }
  std::string description() override { return description_; }

 private:
  std::string name_;
  std::string description_;
};
