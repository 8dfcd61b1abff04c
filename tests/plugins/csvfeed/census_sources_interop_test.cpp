// One generated census created three ways: from its CSPro data, its flat CSV through the CSV
// plug-in and its SPSS file (written by PSPP) through the SPSS plug-in. The three databases give
// the same tables, and those equal PSPP's counts over the same persons.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "collecting_listener.h"
#include "command.h"
#include "output_cells.h"
#include "scratch_dir.h"
#include "vorengine/config.h"
#include "vorengine/database_creation.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/engine.h"
#include "vorengine/output.h"
#include "vorengine/session.h"
#include "vorengine/variant.h"

namespace {

namespace fs = std::filesystem;

class QuietConfig : public TVorConfigImpl {
 public:
  bool logs_enable() override { return false; }
};

constexpr const char* kProgram =
    "DEFINE PERSON.AGEG AS RECODE OF PERSON.AGE (0:14 -> 1) (15:64 -> 2) (65:120 -> 3)\n"
    "TABLE sexprov FREQUENCY OF PROVINCE.PROV BY PERSON.SEX\n"
    "TABLE education FREQUENCY OF PERSON.EDUCATION\n"
    "TABLE ageprov FREQUENCY OF PROVINCE.PROV BY PERSON.AGEG\n"
    "TABLE literate FREQUENCY OF PERSON.LITERATE\n";

using Cells = std::map<std::string, std::int64_t>;

using vortest::outputCells;

class CensusSources : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    vor::init(std::make_shared<QuietConfig>());
    scratch_ = std::make_unique<ScratchDir>();
    folder_ = scratch_->path("census");
    vortest::runChecked(fmt::format("'{}/bin/censusgen' --persons 2000 --seed 11 --out '{}'", VOR_BUILD_DIR, folder_));
    vortest::runChecked(fmt::format("cd '{0}' && pspp '{0}/census.sps' 2>&1", folder_));
    for (const char* kind : {"cspro", "csv", "spss"}) {
      auto dictionary = vor::readDictionary(fmt::format("{}/dictionary-{}.json", folder_, kind), nullptr, true);
      auto info = vor::readCreationInfo(fmt::format("{}/create-{}.json", folder_, kind), nullptr);
      vor::createDictionary(dictionary, info, nullptr, nullptr);
      tables_[kind] = run(info->database.folder + "/" + info->database.name + ".vxdb");
    }
  }
  static void TearDownTestSuite() {
    scratch_.reset();
    vor::destroy();
  }

  static std::vector<Cells> run(const std::string& container) {
    auto database = vor::readDictionary(container, nullptr, true);
    vortest::CollectingListener listener;
    auto session = vor::makeDefaultSession(database);
    session->setErrorsListener(&listener);
    session->executeText(kProgram, nullptr);
    std::vector<Cells> out;
    for (TVorOutput* output : session->outputs()) out.push_back(outputCells(output));
    return out;
  }

  // PSPP's person counts per break group of persons.sav, codes renamed where the engine shows
  // declared codes as its not-applicable and missing cells.
  static Cells pspp(const std::string& breaks, const std::string& compute,
                    const std::map<std::string, std::string>& rename) {
    const std::string csv = folder_ + "/aggregate.csv";
    std::ofstream(folder_ + "/aggregate.sps")
        << fmt::format("GET FILE='{0}/persons.sav'.\n{1}AGGREGATE OUTFILE=* MODE=REPLACE /BREAK={2} /N=N.\n"
                       "SAVE TRANSLATE /OUTFILE='{3}' /TYPE=CSV /REPLACE /FIELDNAMES /CELLS=VALUES.\n",
                       folder_, compute, breaks, csv);
    vortest::runChecked(fmt::format("cd '{0}' && pspp '{0}/aggregate.sps' 2>&1", folder_));
    std::ifstream in(csv);
    std::string line;
    std::getline(in, line);
    Cells out;
    while (std::getline(in, line)) {
      std::vector<std::string> fields;
      std::stringstream parts(line);
      for (std::string field; std::getline(parts, field, ',');) fields.push_back(field);
      std::string key;
      for (std::size_t i = 0; i + 1 < fields.size(); ++i) {
        const auto renamed = rename.find(fields[i]);
        key += (i ? "|" : "") + (renamed != rename.end() ? renamed->second : fields[i]);
      }
      out[key] = std::stoll(fields.back());
    }
    return out;
  }

  static inline std::unique_ptr<ScratchDir> scratch_;
  static inline std::string folder_;
  static inline std::map<std::string, std::vector<Cells>> tables_;
};

TEST_F(CensusSources, TheThreeSourcesGiveTheSameTables) {
  ASSERT_EQ(tables_["cspro"].size(), 4u);
  for (std::size_t t = 0; t < 4; ++t) {
    EXPECT_FALSE(tables_["cspro"][t].empty()) << t;
    EXPECT_EQ(tables_["csv"][t], tables_["cspro"][t]) << "table " << t;
    EXPECT_EQ(tables_["spss"][t], tables_["cspro"][t]) << "table " << t;
  }
}

TEST_F(CensusSources, TheTablesEqualPsppCounts) {
  // Blank educations are not applicable in the CSV (its blanks) and in the SPSS file (recoded to
  // the declared code 8); 9 is the declared missing code.
  EXPECT_EQ(tables_["csv"][0], pspp("PROV SEX", "", {}));
  EXPECT_EQ(tables_["csv"][1], pspp("EDUCATION", "", {{"8", "$na$"}, {"9", "$mv$"}}));
  EXPECT_EQ(tables_["spss"][2],
            pspp("PROV AGEG", "RECODE AGE (0 THRU 14=1) (15 THRU 64=2) (65 THRU 120=3) INTO AGEG.\n", {}));
}

}  // namespace
