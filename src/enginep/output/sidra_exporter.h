#pragma once

// The SIDRA exporter: one delimited line per regular cell of a TABLE, with optional constant
// columns, the entity level and the category code of every dimension before the value.

#include <memory>
#include <set>
#include <string>

#include "vorengine/comparator.h"
#include "vorengine/exporter.h"

class TVorSidraExporter : public TVorExporter {
 public:
  TVorSidraExporter();

  // Throws vor::exception for any output but a TABLE.
  std::vector<char> exportToBuffer(TVorOutput* output, bool raw) override;
  bool isBinary() override { return false; }
  // Names without a leading underscore, and "_header", "_separator", "_level" in any case.
  bool isValidParam(const std::string& name, const std::string& value) override;

 private:
  std::set<std::string, vor::CaseInsensitiveComparator> ownParams_;
};

class TVorSidraExporterFactory : public TVorExporterFactory {
 public:
  std::shared_ptr<TVorExporter> create() override;
  std::string typeName() override;
  std::string description() override;
};
