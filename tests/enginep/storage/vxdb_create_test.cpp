/*
 * Writes a small three-level database, db over region over person, and checks the result from both
 * sides. First the container is decoded directly and its entries are compared with the entity
 * files on disk. Then the dictionary is read back through the engine and its records are walked,
 * which shows that the links between parents and children survived. Two further tests make the
 * creation fail and check that the error is logged, and in one of them that no container is left
 * behind.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <regex>
#include <string>

#include "container_host.h"
#include "log_capture.h"
#include "scratch_dir.h"
#include "small_database.h"
#include "storage/vxdb_container.h"
#include "vorengine/base64.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/engine.h"
#include "vorengine/entity_internal.h"
#include "vorengine/exception.h"
#include "vorengine/hash.h"
#include "vorengine/utils.h"
#include "vorengine/variable.h"

namespace fs = std::filesystem;

namespace {

std::string today() {
  // Local time, to match the dates the dictionary records, as eight digits such as 20240131.
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y%m%d", &local);
  return text;
}

TEST(VxdbCreate, TheContainerRecordsEveryEntityFileAndOpensAgain) {
  for (bool encrypted : {true, false}) {
    SCOPED_TRACE(encrypted);
    auto provider = std::make_shared<vortest::ScriptedProvider>();
    provider->password = "pw ñ";
    vortest::HostEngine engine(provider);
    ScratchDir dir;
    const std::string folder = dir.path() + "/Out Folder";
    fs::create_directory(folder);
    // The writer takes the password as Base64 while the provider answers with the plain text. The
    // space and the non-ASCII letter would show a slip between the two forms.
    vortest::SmallDatabase database(folder, "Small", encrypted, vor::base64Encode("pw ñ"));
    vortest::LogCapture log;
    database.write();

    // The container is named after the database in lower case; the folder keeps its capitals.
    const std::string container = folder + "/small.vxdb";
    ASSERT_EQ(database.containerPath(), container);
    const auto metadata = vor::decodeVxdb(vor::readWholeBinFile(container));
    EXPECT_TRUE(log.has("debug Creating dictionary " + container + ": "));
    EXPECT_EQ(metadata.version(), 100);
    EXPECT_TRUE(metadata.path().empty());
    ASSERT_TRUE(metadata.has_encrypted());
    EXPECT_EQ(metadata.encrypted(), encrypted);
    EXPECT_EQ(metadata.engine_version(), vor::version());
    // Only a salted hash of the password's Base64 text is kept.
    EXPECT_TRUE(std::regex_match(metadata.password(), std::regex(R"(pbkdf2-sha256\$600000\$[^$]+\$[^$]+)")));
    EXPECT_EQ(metadata.password().find(vor::base64Encode("pw ñ")), std::string::npos);

    struct Expected {
      const char* name;
      int number;
      std::int64_t population;
      bool hasSdc;
      bool hasCmpcode;
    };
    // The root counts as an entity here and has a file of its own, number 0.
    ASSERT_EQ(metadata.entities().size(), 3u);
    for (const Expected& x : {Expected{"db", 0, 0, false, false}, Expected{"region", 1, 3, false, true},
                              Expected{"person", 2, 5, true, false}}) {
      SCOPED_TRACE(x.name);
      const auto& entry = metadata.entities().at(x.name);
      const std::string file = database.entityFile(x.number);
      EXPECT_EQ(entry.name(), x.name);
      // Only the file name is recorded, so the entry does not depend on the folder.
      EXPECT_EQ(entry.path(), fs::path(file).filename().string());
      EXPECT_EQ(entry.sha256(), vor::SHA256FromFile(file));
      EXPECT_TRUE(std::regex_match(entry.sha256(), std::regex("[0-9A-F]{64}")));
      EXPECT_EQ(entry.population(), x.population);
      EXPECT_EQ(entry.hassdc(), x.hasSdc);
      EXPECT_EQ(entry.hascmpcode(), x.hasCmpcode);
      EXPECT_TRUE(log.has(fmt::format("debug calculating SHA256 for {}=>{}", x.name, file)));
    }

    auto dictionary = vor::readDictionary(container, nullptr, true);
    EXPECT_TRUE(dictionary->isProtected());
    // One request in each round, also for the plain database, and it names the container without
    // its folder.
    EXPECT_EQ(provider->passwordRequests, std::vector<std::string>{"small.vxdb"});
    EXPECT_EQ(dictionary->encrypted(), encrypted);
    EXPECT_EQ(dictionary->name(), "Small");
    EXPECT_EQ(dictionary->label(), "Small database");
    EXPECT_EQ(dictionary->author(), "Storage tests");
    EXPECT_EQ(dictionary->created(), today());
    EXPECT_EQ(dictionary->updated(), today());
    EXPECT_FALSE(dictionary->dirty());
    // The root adds one record of its own although its entry holds population 0; with 3 regions
    // and 5 persons that makes 9.
    EXPECT_EQ(dictionary->root()->recordCount(true), 1 + 3 + 5);

    // The records come back under their parents.
    auto* root = dynamic_cast<TVorEntityInternal*>(dictionary->root().get());
    auto* region = dynamic_cast<TVorEntityInternal*>(dictionary->findEntity("REGION"));
    auto* person = dynamic_cast<TVorEntityInternal*>(dictionary->findEntity("PERSON"));
    ASSERT_NE(person->sdcVariable(), nullptr);
    ASSERT_NE(region->cmpcodeVariable(), nullptr);
    EXPECT_EQ(root->sdcVariable(), nullptr);
    // Parents are opened before their children: an entity gets its record pointers only if its
    // parent's file is open at that moment, and positionOnParent needs them.
    root->open();
    region->open();
    person->open();
    root->next();
    region->positionOnParent(root);
    std::string walked;
    // The walk reads the code variables with the records, as the interpreter does.
    auto* regionCode = vortest::values(region->codeVar());
    auto* personCode = vortest::values(person->codeVar());
    auto* age = vortest::values(person->findVariable("AGE", false));
    // Variables read columns of their entity, so they can be opened only after it.
    for (auto* v : {regionCode, personCode, age}) v->open();
    while (region->next()) {
      // Entity and variables advance separately. Each variable has to step once per record, or its
      // value would belong to another record.
      regionCode->next();
      walked += region->currentCode() + ":";
      // Limits the inner loop to the persons of the current region. Region 02 has none, so its
      // loop ends at once and leaves "02:;" in the text.
      person->positionOnParent(region);
      while (person->next()) {
        personCode->next();
        age->next();
        walked += fmt::format(" {}={}", person->currentCode(), age->asInteger());
      }
      walked += ";";
    }
    // Two, none and three persons, five in all. A person's code begins with its region's, as in
    // 0301 under 03.
    EXPECT_EQ(walked, "01: 0101=34 0102=7;02:;03: 0301=61 0302=60 0303=18;");
    for (auto* v : {regionCode, personCode}) v->close();
    age->close();
    person->close();
    region->close();
    root->close();
  }
}

TEST(VxdbCreate, AMissingEntityFileFailsAndWritesNoContainer) {
  vortest::HostEngine engine;
  ScratchDir dir;
  vortest::SmallDatabase database(dir.path(), "small", false);
  vortest::LogCapture log;
  std::string failure;
  try {
    // The callback removes the region's file before the container is made, so its digest cannot be
    // calculated.
    database.write([&] { fs::remove(database.entityFile(1)); });
  } catch (const std::exception& e) {
    failure = e.what();
  }
  // If nothing was thrown, failure is empty and this check fails too.
  EXPECT_NE(failure.find(database.entityFile(1)), std::string::npos) << failure;
  EXPECT_TRUE(log.has("error ERROR: " + failure));
  EXPECT_FALSE(fs::exists(database.containerPath()));
}

TEST(VxdbCreate, WithoutCreationInformationNothingIsWritten) {
  vortest::HostEngine engine;
  vortest::LogCapture log;
  auto dictionary = vor::newDictionaryEx();
  try {
    vor::createVxdbFile(dictionary);
    // Needed because a call that returns normally would skip the handler and its check.
    ADD_FAILURE() << "no failure";
  } catch (const vor::exception& e) {
    // The log must carry the same text as the exception, so the message is compared with it and
    // not spelled out.
    EXPECT_TRUE(log.has(std::string("error ERROR: ") + e.what()));
  }
}

}  // namespace
