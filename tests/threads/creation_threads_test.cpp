// Database creation with 1, 2, 3 and 16 worker threads writes the same database: plain entity
// files byte for byte; containers and encrypted entity files, sealed under random nonces, of the
// same sizes and with the same values.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "columnar/parquet/reader.h"
#include "cspro_census.h"
#include "database_files.h"
#include "scratch_dir.h"
#include "storage/parquet_settings.h"
#include "threads_config.h"
#include "vorengine/config.h"
#include "vorengine/creation_info.h"
#include "vorengine/database_creation.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/engine.h"

namespace {

using vortest::ThreadsConfig;

namespace fs = std::filesystem;

// Some two thousand households of both provinces, with blank values in every column that has them.
std::vector<vortest::CensusHousehold> manyHouseholds() {
  std::vector<vortest::CensusHousehold> households;
  const char* names[] = {"Ana", "Luís", "Rosa", "Ñandú", "Tom", "Eva"};
  for (int h = 0; h < 1998; ++h) {
    vortest::CensusHousehold household{h < 999 ? "01" : "02", fmt::format("{:03}", h % 999 + 1),
                                       h % 9 == 0 ? "  " : fmt::format("{:2}", h % 12),
                                       h % 13 == 0 ? "      " : fmt::format("{:6.1f}", (h % 97) * 0.5),
                                       {}};
    for (int p = 0; p < h % 7; ++p) {
      household.persons.push_back({fmt::format("{:02}", p + 1), p % 2 ? "2" : "1",
                                   (h + p) % 17 == 0 ? "   " : fmt::format("{:3}", (h * 7 + p) % 99), names[(h + p) % 6]});
    }
    households.push_back(household);
  }
  return households;
}

class CreationThreads : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string dcf = scratch_.write("census.dcf", vortest::kCensusDcf);
    const std::string lookup = scratch_.write("provinces.txt", "01;North\n02;\"South; coast\"\n");
    data_ = scratch_.write("census.dat", vortest::censusData(manyHouseholds()));
    dictionaryFile_ = scratch_.write("census.json", vortest::censusDictionary(dcf, lookup));
  }

  void TearDown() override { vor::destroy(); }

  // No disclosure-control columns: their keys are drawn at random at every creation.
  std::shared_ptr<TVorDatabaseCreationInfo> info(bool encrypted, const std::string& folder) {
    auto result = std::make_shared<TVorDatabaseCreationInfo>();
    result->database.name = "Census";
    result->database.folder = folder;
    result->database.sourceFile = data_;
    result->database.encrypted = encrypted;
    for (const char* name : {"PROVINCE", "HOUSEHOLD", "PERSON"}) {
      TVorDatabaseCreationInfo_Entity entity;
      entity.name = name;
      entity.createCompound = true;
      entity.checkSequence = std::string(name) != "PROVINCE";
      result->entities[name] = entity;
    }
    return result;
  }

  // Creates the census with the given threads into a folder of its own and answers the folder.
  std::string create(int threads, bool encrypted) {
    vor::destroy();
    vor::init(std::make_shared<ThreadsConfig>(threads));
    const std::string folder = scratch_.path(fmt::format("out{}{}", threads, encrypted ? "e" : ""));
    vor::createDictionary(vor::readDictionary(dictionaryFile_, nullptr, true), info(encrypted, folder), nullptr,
                          nullptr);
    return folder;
  }

  ScratchDir scratch_;
  std::string data_;
  std::string dictionaryFile_;
};

// Whether two encrypted entity files hold the same columns.
bool sameColumns(const std::string& file, const std::string& other) {
  const auto a = vor::openParquetFileReader(true, file);
  const auto b = vor::openParquetFileReader(true, other);
  const int columns = a->parquet_reader()->metadata()->num_columns();
  if (columns != b->parquet_reader()->metadata()->num_columns()) return false;
  for (int i = 0; i < columns; ++i) {
    if (!a->ReadColumn(i)->Equals(*b->ReadColumn(i))) return false;
  }
  return true;
}

TEST_F(CreationThreads, TheSameDatabaseWithAnyNumberOfThreads) {
  const auto alone = vortest::filesOf(create(1, false));
  ASSERT_GE(alone.size(), 4u);
  for (const int threads : {2, 3, 16}) {
    SCOPED_TRACE(threads);
    const auto files = vortest::filesOf(create(threads, false));
    vortest::expectSameFiles(alone, files);
  }

  const std::string encryptedAlone = create(1, true);
  const auto encryptedFiles = vortest::filesOf(encryptedAlone);
  for (const int threads : {2, 3, 16}) {
    SCOPED_TRACE(threads);
    const std::string folder = create(threads, true);
    const auto files = vortest::filesOf(folder);
    ASSERT_EQ(files.size(), encryptedFiles.size());
    for (const auto& [name, bytes] : encryptedFiles) {
      EXPECT_EQ(files.at(name).size(), bytes.size()) << name;
      if (fs::path(name).extension() == ".vbfx") {
        EXPECT_TRUE(sameColumns(encryptedAlone + "/" + name, folder + "/" + name)) << name;
      }
    }
  }
}

}  // namespace
