#pragma once

// An output that has only its name, for tests whose result records are made by their own builder.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vorengine/output.h"

namespace vortest::gui {

class NamedOutput : public TVorOutput {
 public:
  explicit NamedOutput(const std::string& name) { name_ = name; }
  const std::vector<TVorVariable*>& variables() override { return variables_; }
  TVorDataset* dataset() override { return nullptr; }
  void buildCells() override {}
  void finalizeDataset() override {}
  TVorEntity* areaEntity() override { return nullptr; }
  void forEachCell(std::function<void(const TVorCellKey&, double, bool)>) override {}
  std::optional<double> cellValue(const TVorCellKey&) override { return std::nullopt; }
  std::optional<double> cellValueOrTotal(const TVorCellKey&) override { return std::nullopt; }
  std::string toJson() override { return "{}"; }
  std::shared_ptr<TVorOutputExporter> exporter(int) override { return nullptr; }

 private:
  std::vector<TVorVariable*> variables_;
};

}  // namespace vortest::gui
