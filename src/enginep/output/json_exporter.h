#pragma once

// The JSON exporter: writes an output's JSON document, knowing the dictionary and, for SAVE
// files, the run definition.

#include <memory>
#include <string>

#include "vorengine/exporter.h"

class TVorRunDef;

class TVorJsonExporter : public TVorExporter {
 public:
  // Throws vor::exception "Invalid table type: %d" for an output type outside the four kinds.
  std::vector<char> exportToBuffer(TVorOutput* output, bool raw) override;
  bool isBinary() override { return false; }
  void setDatabase(TVorDictionary* dictionary) override { this->dictionary = dictionary; }
  void setRunDef(TVorRunDef* runDefinition) { runDef = runDefinition; }

 private:
  TVorDictionary* dictionary = nullptr;
  TVorRunDef* runDef = nullptr;
};

class TVorJsonExporterFactory : public TVorExporterFactory {
 public:
  std::shared_ptr<TVorExporter> create() override;
  std::string typeName() override;
  std::string description() override;
};
