#pragma once

// Engine outputs made by hand for the result readers: a dataset in the engine's layouts behind a
// small output whose variables, kind and options the test chooses.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <vorengine/dataset.h>
#include <vorengine/entity_internal.h>
#include <vorengine/output.h>
#include <vorengine/variable.h>

namespace vortest::results {

class FakeVariable : public TVorVariable {
 public:
  FakeVariable(TVorEntity* entity, const std::string& name, const std::string& label,
               const std::vector<std::pair<std::string, std::string>>& valueLabels = {});
  bool addValueLabel(const std::string&, const std::string&) override { return false; }
  void setValueLabels(std::map<std::string, std::string>) override {}
  std::string valueLabel(vor::vor_variant) override { return {}; }
  std::string valueLabel(const std::string&) override { return {}; }
};

class FakeOutput : public TVorOutput {
 public:
  FakeOutput(const std::string& name, eOutputType type, eTableMethod method, int dimension);

  std::vector<TVorVariable*> vars;
  std::shared_ptr<TVorDataset> data = vor::createDatasetPtr();
  TVorEntity* area = nullptr;

  const std::vector<TVorVariable*>& variables() override { return vars; }
  TVorDataset* dataset() override { return data.get(); }
  void buildCells() override {}
  void finalizeDataset() override {}
  TVorEntity* areaEntity() override { return area; }
  void forEachCell(std::function<void(const TVorCellKey&, double, bool)>) override {}
  std::optional<double> cellValue(const TVorCellKey&) override { return std::nullopt; }
  std::optional<double> cellValueOrTotal(const TVorCellKey&) override { return std::nullopt; }
  std::string toJson() override { return "{}"; }
  std::shared_ptr<TVorOutputExporter> exporter(int) override { return nullptr; }
};

// One level of a table cell's key: a category (code and label) or a special row.
struct Level {
  std::optional<std::int64_t> code;
  std::string label;
  int mask = 0;
};
Level cat(std::int64_t code, const std::string& label);
Level tot();
Level na();
Level mv();

struct CellRow {
  std::vector<Level> levels;
  double value;
};

// A table output's dataset: per dimension "{name}{k}_value", "{name}{k}_label" and
// "{name}{k}_mask", then "value" (integer or real).
void fillTable(TVorDataset& dataset, const std::vector<std::string>& names, const std::vector<CellRow>& rows,
               bool realValues = false);

// One field of a hand-made dataset: its name, label, description, role and texts per row
// (integers; "null" for an absent value).
struct Column {
  std::string name;
  std::string label;
  std::string description;
  int fieldType;
  std::vector<std::string> values;
};
void fillColumns(TVorDataset& dataset, const std::vector<Column>& columns, eVarType type = VAR_TYPE_INTEGER);

// An entity that owns nothing, only named.
std::unique_ptr<TVorEntityInternal> namedEntity(const std::string& name, const std::string& label = "");

}  // namespace vortest::results
