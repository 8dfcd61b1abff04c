#pragma once

// Hand-built outputs for the printer and exporter tests: variables of a small in-memory
// dictionary whose values the test sets, tables tallied from value lists, and an area-list
// dataset with the field metadata that area lists give their columns.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/messages.h"
#include "memory_dictionary.h"
#include "output/distribution.h"
#include "output/exporters.h"
#include "output/output_internal.h"
#include "vorengine/arealist_metadata.h"
#include "vorengine/dataset.h"
#include "vorengine/exporter.h"
#include "vorengine/variable_internal.h"

namespace vortest {

// A variable of an entity whose current value and state the test sets.
class SetVariable : public TVorVariableInternal {
 public:
  SetVariable(TVorEntity* entity, const std::string& name, eVarType type, const std::string& label = "")
      : TVorVariableInternal(entity) {
    setName(name);
    setType(type);
    setLabel(label);
  }
  void open() override {}
  void close() override {}
  bool next() override { return false; }
  std::int64_t asInteger() override { return static_cast<std::int64_t>(real_); }
  double asReal() override { return real_; }
  const char* asString() override { return text_.c_str(); }
  void setInteger(std::int64_t value) override { real_ = static_cast<double>(value); }
  void setReal(double value) override { real_ = value; }
  void setString(const char* value) override { text_ = value; }

  // A number, or the state "mv" / "na" when text says so.
  void put(const std::string& value) {
    if (value == "mv") return setState(VAR_STATE_MISSING);
    if (value == "na") return setState(VAR_STATE_NOTAPPL);
    setState(VAR_STATE_REGULAR);
    if (type() == VAR_TYPE_STRING) {
      text_ = value;
    } else {
      real_ = std::stod(value);
    }
  }

 private:
  double real_ = 0;
  std::string text_;
};

// An entity PERSON under CENSUS that owns nothing of the variables made for it.
struct PrinterWorld {
  MemoryDictionary dictionary;
  TVorEntity* person;
  std::vector<std::unique_ptr<SetVariable>> variables;

  PrinterWorld() {
    TVorEntity* census = dictionary.entity(nullptr, "CENSUS");
    person = dictionary.entity(census, "PERSON");
  }

  SetVariable* variable(const std::string& name, eVarType type, const std::string& label = "",
                        std::map<std::string, std::string> labels = {}) {
    variables.push_back(std::make_unique<SetVariable>(person, name, type, label));
    for (const auto& [value, text] : labels) variables.back()->addValueLabel(value, text);
    return variables.back().get();
  }
};

// How a table weighs its records: not at all, by a WEIGHT variable (a frequency table keeps its
// integer value type) or by a real TALLY variable (its cells become real).
enum class Weighing { None, Weight, Tally };

// A finished table over the variables (for AVERAGE-like methods the first is the averaged one)
// tallied from records: one value text per variable each, then the weight's when there is one.
inline std::unique_ptr<TVorOutputInternal> tallied(const std::string& name, eTableMethod method,
                                                   const std::vector<SetVariable*>& variables,
                                                   const std::vector<std::vector<std::string>>& records,
                                                   SetVariable* weight = nullptr, Weighing weighing = Weighing::None) {
  const bool averageLike = method != TABLE_METHOD_FREQUENCY;
  std::unique_ptr<TVorOutputInternal> output;
  if (averageLike) {
    output = std::make_unique<TVorOutputInternalAvg>(nullptr, variables.front());
  } else {
    output = std::make_unique<TVorOutputInternal>(nullptr);
  }
  output->setName(name);
  output->setMethod(method);
  output->setType(OUTPUT_TYPE_TABLE);
  for (size_t i = averageLike ? 1 : 0; i < variables.size(); ++i) output->addVariable(variables[i]);
  output->setDimension(static_cast<int>(output->dimensions.size()));
  if (weighing == Weighing::Weight) {
    output->weightVariable = weight;
    output->setWeight(weight->name());
  } else if (weighing == Weighing::Tally) {
    output->tallyVariable = weight;
    output->setTally(weight->name());
  }
  output->buildCells();
  for (const auto& record : records) {
    for (size_t i = 0; i < variables.size(); ++i) variables[i]->put(record.at(i));
    if (weighing != Weighing::None) weight->put(record.at(variables.size()));
    output->distribution()->add();
  }
  output->finish(nullptr);
  return output;
}

class MapMetadata : public TVorDatasetFieldMetadata {
 public:
  std::map<std::string, value_type> values;
  value_type value(const std::string& key) override {
    const auto it = values.find(key);
    return it != values.end() ? it->second : value_type(std::int64_t{0});
  }
  bool hasValue(const std::string& key) override { return values.count(key) != 0; }
};

struct FieldSpec {
  std::string name;
  std::string label;
  std::string group;
  eVarType type;
  int kind;
  std::map<std::string, TVorDatasetFieldMetadata::value_type> metadata;
};

// A built dataset with the fields and rows given; "null" texts are null values.
inline TVorDataset* listDataset(const std::vector<FieldSpec>& fields, const std::vector<std::vector<std::string>>& rows) {
  TVorDataset* dataset = vor::createDataset();
  dataset->open({});
  for (const auto& spec : fields) {
    auto field = dataset->createField(spec.name, spec.label, spec.group, spec.type, spec.kind);
    auto meta = std::make_shared<MapMetadata>();
    meta->values = spec.metadata;
    field->setMetadata(meta);
    dataset->addField(field);
  }
  dataset->prepare();
  for (const auto& row : rows) {
    dataset->newRow();
    for (size_t f = 0; f < fields.size(); ++f) {
      auto field = dataset->field(static_cast<int>(f));
      const std::string& text = row.at(f);
      if (text == "null") continue;
      switch (fields[f].type) {
        case VAR_TYPE_INTEGER:
        case VAR_TYPE_BOOLEAN: field->setInteger(std::stoll(text)); break;
        case VAR_TYPE_REAL: field->setReal(std::stod(text)); break;
        default: field->setString(text); break;
      }
    }
    dataset->appendRow();
  }
  dataset->build();
  return dataset;
}

// Tests that export: the message tables filled and the four exporters registered, cleared after.
class ExporterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vor::init_error_table();
    vor::init_msgs_table();
    vor::registerCsvExporter();
    vor::registerJsonExporter();
    vor::registerSidraExporter();
    vor::registerTextExporter();
  }
  void TearDown() override { vor::exporterRegisterClear(); }
};

}  // namespace vortest
