#pragma once

// The small CSPro census of cspro_census.h written into a scratch folder, with a lookup file of
// province names, for database-creation tests.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cspro_census.h"
#include "scratch_dir.h"
#include "vorengine/config.h"
#include "vorengine/creation_info.h"
#include "vorengine/dictionary.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/engine.h"

namespace vortest {

// The engine without plug-ins, started and stopped around every test, so that the binary also passes
// run whole in one process beside tests that fill and clear the registries themselves.
class CreationConfig : public TVorConfigImpl {
 public:
  bool logs_enable() override { return false; }
  bool plugins_load() override { return false; }
};

class CensusFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    vor::init(std::make_shared<CreationConfig>());
    dcf_ = scratch_.write("census.dcf", kCensusDcf);
    data_ = scratch_.write("census.dat", censusData(censusHouseholds()));
    lookup_ = scratch_.write("provinces.txt", "01;North\n02;\"South; coast\"\n");
    dictionaryFile_ = scratch_.write("census.json", censusDictionary(dcf_, lookup_));
    output_ = scratch_.path("out");
  }

  void TearDown() override { vor::destroy(); }

  std::shared_ptr<TVorDictionary> dictionary() { return vor::readDictionary(dictionaryFile_, nullptr, true); }

  std::shared_ptr<TVorDatabaseCreationInfo> info(bool encrypted = false) {
    auto result = std::make_shared<TVorDatabaseCreationInfo>();
    result->database.name = "Census";
    result->database.folder = output_;
    result->database.sourceFile = data_;
    result->database.label = "Census label";
    result->database.author = "Tests";
    result->database.encrypted = encrypted;
    TVorDatabaseCreationInfo_Entity province;
    province.name = "PROVINCE";
    province.createCompound = true;
    TVorDatabaseCreationInfo_Entity household;
    household.name = "HOUSEHOLD";
    household.createSDC = true;
    household.createCompound = true;
    household.checkSequence = true;
    TVorDatabaseCreationInfo_Entity person;
    person.name = "PERSON";
    person.createSDC = true;
    person.createCompound = true;
    person.checkSequence = true;
    result->entities = {{"PROVINCE", province}, {"HOUSEHOLD", household}, {"PERSON", person}};
    return result;
  }

  ScratchDir scratch_;
  std::string dcf_;
  std::string data_;
  std::string lookup_;
  std::string dictionaryFile_;
  std::string output_;
};

}  // namespace vortest
