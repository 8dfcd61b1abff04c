#pragma once
// What the tests of the database tools share: a running engine, the storage's small census written
// as a container database (optionally edited first), external variables added to it through the
// dictionary with their one-column files, reports read back as text, and golden files.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "command.h"
#include "converter_support.h"
#include "scratch_dir.h"
#include "storage/parquet_settings.h"
#include "storage/vxdb_operations.h"
#include "vbfx_fixture.h"
#include "vorengine/dataset.h"
#include "vorengine/dictionary.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/engine.h"
#include "vorengine/entity.h"
#include "vorengine/variable_internal.h"

namespace vortest {

// The engine runs for the test's life: the tools read the container key and the message tables.
class ToolsTest : public ::testing::Test {
 protected:
  void SetUp() override { vor::init(std::make_shared<QuietConfig>()); }
  void TearDown() override { vor::destroy(); }

  // The small census as "<folder>/census.vxdb" with its entity files census001.vbfx (CENSUS),
  // census002 (PROVINCE), census003 (HOUSEHOLD), census004 (PERSON); `edit` changes the dictionary
  // before anything is written.
  static std::string writeCensus(const std::string& folder, bool encrypted,
                                 const std::function<void(CensusFixture&)>& edit = {}) {
    std::filesystem::create_directories(folder);
    CensusFixture fixture(folder, "Census", encrypted);
    if (edit) edit(fixture);
    return fixture.writeDatabase();
  }

  ScratchDir scratch_;
};

// The values of the external variables of the census, one per household in source order: RENT
// (integer) and GARDEN (boolean) of HOUSEHOLD, AREA (real) of its virtual child DWELLING.
inline const std::vector<std::int64_t> kRent = {100, 250, 0, 75};
inline const std::vector<bool> kGarden = {true, false, true, true};
inline const std::vector<double> kArea = {50.5, 80.25, 33.0, 120.125};

// Writes the three one-column files beside the container and adds the variables to its dictionary
// as external ("local") variables, the way a saved DEFINE leaves them.
inline void addExternalVariables(const std::string& container) {
  namespace pq = vor::pq;
  const std::string folder = std::filesystem::path(container).parent_path().string();
  const auto column = [&](const std::string& file, const std::string& name, pq::Type::type type,
                          const std::function<void(pq::ColumnWriter*)>& write) {
    auto writer = vor::openParquetFileWriter(
        true, folder + "/" + file,
        std::static_pointer_cast<pq::schema::GroupNode>(pq::schema::GroupNode::Make(
            name, pq::Repetition::REQUIRED, {pq::schema::PrimitiveNode::Make(name, pq::Repetition::REQUIRED, type)})));
    write(writer->AppendRowGroup()->NextColumn());
    writer->Close();
  };
  column("rent.vbfx", "rent", pq::Type::INT64, [](pq::ColumnWriter* w) {
    static_cast<pq::Int64Writer*>(w)->WriteBatch(4, nullptr, nullptr, kRent.data());
  });
  column("garden.vbfx", "garden", pq::Type::BOOLEAN, [](pq::ColumnWriter* w) {
    const bool values[] = {kGarden[0], kGarden[1], kGarden[2], kGarden[3]};
    static_cast<pq::BoolWriter*>(w)->WriteBatch(4, nullptr, nullptr, values);
  });
  column("area.vbfx", "area", pq::Type::DOUBLE, [](pq::ColumnWriter* w) {
    static_cast<pq::DoubleWriter*>(w)->WriteBatch(4, nullptr, nullptr, kArea.data());
  });

  auto dictionary = vor::openVxdb(container, nullptr, true);
  const auto add = [&](const std::string& entity, const std::string& name, const std::string& type, eVarType kind) {
    TVorEntity* owner = dictionary->findEntity(entity);
    TVorVariable* variable = dictionary->createVariable({{"type", type}, {"local", 1}}, owner);
    variable->setName(name);
    variable->setType(kind);
    variable->setFileName(vor::toLowerCopy(name) + ".vbfx");
    owner->addVariable(variable);
  };
  add("HOUSEHOLD", "RENT", "integer", VAR_TYPE_INTEGER);
  add("HOUSEHOLD", "GARDEN", "boolean", VAR_TYPE_BOOLEAN);
  add("DWELLING", "AREA", "real", VAR_TYPE_REAL);
  vor::saveVxdbDictionary(dictionary, "");
}

// A report's rows, each cell as its text ("null" for an empty cell).
inline std::vector<std::vector<std::string>> reportRows(TVorDataset& report) {
  std::vector<std::vector<std::string>> rows;
  report.rewind();
  while (report.next()) {
    std::vector<std::string> row;
    for (std::size_t i = 0; i < report.fieldCount(); ++i) row.push_back(report.field(static_cast<int>(i))->asString());
    rows.push_back(row);
  }
  return rows;
}

// The report's column keys in order.
inline std::vector<std::string> reportColumns(TVorDataset& report) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < report.fieldCount(); ++i) names.push_back(report.field(static_cast<int>(i))->name());
  return names;
}

// Compares a text with tests/data/tools/<name>, or rewrites the file when goldens are updated.
inline void expectGolden(const std::string& name, const std::string& actual) {
  const std::string path = std::string(VOR_TEST_DATA_DIR) + "/tools/" + name;
  if (updatingGoldens()) {
    ScratchDir::writeTo(path, actual);
    return;
  }
  EXPECT_EQ(actual, readFile(path)) << "golden " << path;
}

}  // namespace vortest
