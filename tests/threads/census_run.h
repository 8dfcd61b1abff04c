#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "collecting_listener.h"
#include "cspro_census.h"
#include "scratch_dir.h"
#include "threads_config.h"
#include "vorengine/creation_info.h"
#include "vorengine/database_creation.h"
#include "vorengine/dataset.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/engine.h"
#include "vorengine/output.h"
#include "vorengine/session.h"
#include "vorengine/variant.h"

namespace vortest {

// Per output, each cell's keys and value (the value's shortest exact text); per statistics list,
// each row's fields.
using Cells = std::map<std::string, std::map<std::string, std::string>>;

// The census of the households as a database in the scratch folder (provinces, households and
// persons with their compound codes), made on one thread; the path of its .vxdb.
inline std::string writeCensusDatabase(ScratchDir& scratch, const std::vector<CensusHousehold>& households) {
  vor::init(std::make_shared<ThreadsConfig>(1));
  const std::string dcf = scratch.write("census.dcf", kCensusDcf);
  const std::string lookup = scratch.write("provinces.txt", "01;North\n02;Islet\n03;South\n");
  const std::string data = scratch.write("census.dat", censusData(households));
  const std::string dictionary = scratch.write("census.json", censusDictionary(dcf, lookup));
  auto info = std::make_shared<TVorDatabaseCreationInfo>();
  info->database.name = "Census";
  info->database.folder = scratch.path("db");
  info->database.sourceFile = data;
  for (const char* name : {"PROVINCE", "HOUSEHOLD", "PERSON"}) {
    TVorDatabaseCreationInfo_Entity entity;
    entity.name = name;
    entity.createCompound = true;
    info->entities[name] = entity;
  }
  vor::createDictionary(vor::readDictionary(dictionary, nullptr, true), info, nullptr, nullptr);
  std::string database;
  for (const auto& entry : std::filesystem::directory_iterator(scratch.path("db"))) {
    if (entry.path().extension() == ".vxdb") database = entry.path().string();
  }
  vor::destroy();
  return database;
}

// Every cell of every table, and every row of every statistics list, of the program run in a fresh
// session on the dictionary.
inline Cells runCellsOn(const std::shared_ptr<TVorDictionary>& dictionary, const std::string& program) {
  auto session = vor::makeDefaultSession(dictionary);
  CollectingListener listener;
  session->setErrorsListener(&listener);
  session->compileText(program);
  EXPECT_FALSE(listener.hasErrors()) << program;
  session->run(nullptr);
  Cells cells;
  for (TVorOutput* output : session->outputs()) {
    auto& table = cells[output->name()];
    if (output->type() == OUTPUT_TYPE_TABLIST) {
      TVorDataset& rows = *output->dataset();
      rows.rewind();
      for (int row = 0; rows.next(); ++row) {
        for (std::size_t f = 1; f < rows.fieldCount(); ++f) {
          auto field = rows.field(static_cast<int>(f));
          if (!field->isNull()) table[fmt::format("{}|{}", row, field->name())] = fmt::format("{}", field->asReal());
        }
      }
      continue;
    }
    output->forEachCell([&table](const TVorCellKey& key, double value, bool) {
      std::string text;
      for (const auto& part : key) text += vor::variant_to_string(part) + "|";
      table[text] = fmt::format("{}", value);
    });
  }
  return cells;
}

// Every cell of every table, and every row of every statistics list, of the program run on the
// database with the engine started afresh on the given number of threads.
inline Cells runCells(const std::string& database, const std::string& program, int threads) {
  vor::destroy();
  vor::init(std::make_shared<ThreadsConfig>(threads));
  return runCellsOn(vor::readDictionary(database, nullptr, true), program);
}

}  // namespace vortest
