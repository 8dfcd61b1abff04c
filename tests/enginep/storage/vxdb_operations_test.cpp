/*
 * Tests how a sealed metadata container is opened as a dictionary and rewritten from one. The
 * helpers build a message for the census dictionary, and the fixture seals it into a scratch
 * folder that belongs to a single test. The tests open it under a HostEngine, which has to exist
 * first and carries a scripted provider where a password or a folder may be asked for. They then
 * compare entities, failure texts, log lines and the provider's recorded requests. Rewrites are
 * checked twice, by decoding the written bytes and by opening the file again.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "container_host.h"
#include "foundation/messages.h"
#include "log_capture.h"
#include "memory_dictionary.h"
#include "scratch_dir.h"
#include "storage/dictionary_vbfx.h"
#include "storage/entity_internal_vbfx.h"
#include "storage/password_hash.h"
#include "storage/vxdb_cipher.h"
#include "storage/vxdb_container.h"
#include "storage/vxdb_operations.h"
#include "vorengine/base64.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/engine.h"
#include "vorengine/entity.h"
#include "vorengine/exception.h"
#include "vorengine/utils.h"
#include "vorengine/variable.h"

namespace fs = std::filesystem;

namespace {

std::string censusText() { return vor::readWholeBinFile(std::string(VOR_TEST_DATA_DIR) + "/dict/census.json"); }

struct EntityEntry {
  std::string path;
  std::int64_t population;
  bool hasSdc = false;
  bool hasCmpcode = false;
};

// The census dictionary's real entities (HHINCOME is virtual and needs no entry).
std::map<std::string, EntityEntry> censusEntities() {
  // The two flags sit on different entities, so a mix-up between them shows. The root is stored
  // with population 0, yet the opening test expects one record for it.
  return {{"census", {"census000.vbfx", 0}},
          {"province", {"census001.vbfx", 3, false, true}},
          {"household", {"census002.vbfx", 7}},
          {"person", {"census003.vbfx", 19, true, false}}};
}

vor::vxdb::Vxdb censusMetadata(const std::map<std::string, EntityEntry>& entities = censusEntities()) {
  vor::vxdb::Vxdb metadata;
  metadata.set_version(100);
  metadata.set_dictionary(censusText());
  metadata.set_encrypted(true);
  // The keys stay lower case, while the tests look the same entities up as PERSON or CENSUS.
  for (const auto& [name, e] : entities) {
    auto& entry = (*metadata.mutable_entities())[name];
    entry.set_name(name);
    entry.set_path(e.path);
    // Matches no file here: the entity files are empty or absent and the containers still open, so
    // opening does not compare this sum.
    entry.set_sha256(std::string(64, 'A'));
    entry.set_population(e.population);
    entry.set_hassdc(e.hasSdc);
    entry.set_hascmpcode(e.hasCmpcode);
  }
  return metadata;
}

// Turns an exception into its message so that failures can be compared as text. An action that
// ends normally gives a text of its own, which matches none of the expected messages.
std::string failureOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "<no failure>";
}

// Uses the local calendar day, not UTC, as eight digits such as 20260314. The 16 bytes leave room
// for them and the closing zero.
std::string today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y%m%d", &local);
  return text;
}

class VxdbOperations : public ::testing::Test {
 protected:
  // Fills the error table before the test body runs, since one expected text is built with
  // formatErrorMessage.
  void SetUp() override { vor::init_error_table(); }

  std::string writeContainer(const vor::vxdb::Vxdb& metadata, const std::string& name = "census.vxdb") {
    return dir_.write(name, vor::encodeVxdb(metadata));
  }
  // Entity files only need to exist for the search of the root's file.
  void touchEntityFiles() const {
    for (const auto& [name, e] : censusEntities()) dir_.write(e.path, "");
  }

  ScratchDir dir_;
};

TEST_F(VxdbOperations, OpeningBindsEveryEntityToItsFileAndRecords) {
  vortest::HostEngine engine;
  touchEntityFiles();
  // The upper-case extension must be recognised as a container just like the lower-case one.
  const std::string file = writeContainer(censusMetadata(), "Census.VXDB");
  auto dictionary = vor::readDictionary(file, nullptr, true);
  ASSERT_NE(dynamic_cast<TVorDictionaryVbfx*>(dictionary.get()), nullptr);
  EXPECT_EQ(dictionary->fileName(), file);
  EXPECT_EQ(dictionary->filePath(), dir_.path());
  EXPECT_EQ(dictionary->name(), "census");  // the dictionary text's general block wins
  EXPECT_TRUE(dictionary->encrypted());
  EXPECT_FALSE(dictionary->isProtected());
  EXPECT_FALSE(dictionary->dirty());

  struct Expected {
    const char* entity;
    const char* file;
    std::int64_t records;
    const char* sdc;
    const char* cmpcode;
  };
  // A null name means that the entity must have no such variable at all. PROVINCE has only the
  // cmpcode one and PERSON only the sdc one, as their flags in censusEntities say.
  for (const Expected& x : {Expected{"CENSUS", "census000.vbfx", 1, nullptr, nullptr},
                            Expected{"PROVINCE", "census001.vbfx", 3, nullptr, "province@cmpcode"},
                            Expected{"HOUSEHOLD", "census002.vbfx", 7, nullptr, nullptr},
                            Expected{"PERSON", "census003.vbfx", 19, "person@sdc", nullptr}}) {
    SCOPED_TRACE(x.entity);
    auto* entity = dynamic_cast<TVorEntityInternalVbfx*>(dictionary->findEntity(x.entity));
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(entity->fileName(), x.file);
    EXPECT_EQ(entity->recordCount(false), x.records);
    for (const auto& [variable, expected, type] :
         {std::tuple{entity->sdcVariable(), x.sdc, VAR_TYPE_REAL},
          std::tuple{entity->cmpcodeVariable(), x.cmpcode, VAR_TYPE_STRING}}) {
      if (expected == nullptr) {
        EXPECT_EQ(variable, nullptr);
        continue;
      }
      ASSERT_NE(variable, nullptr);
      EXPECT_EQ(variable->name(), expected);
      EXPECT_EQ(variable->fileName(), expected);
      EXPECT_EQ(variable->type(), type);
      // The variable is bound to its entity and file but stays inactive.
      EXPECT_FALSE(variable->active());
      EXPECT_EQ(variable->entity(), entity);
    }
  }
  // With true the count takes in the entities below: the root gives 1 + 3 + 7 + 19 = 30, while
  // PERSON stays at its own 19.
  EXPECT_EQ(dictionary->findEntity("PERSON")->recordCount(true), 19);
  EXPECT_EQ(dictionary->findEntity("CENSUS")->recordCount(true), 1 + 3 + 7 + 19);
}

TEST_F(VxdbOperations, BrokenContainersAreRefused) {
  vortest::HostEngine engine;
  auto noPerson = censusEntities();
  noPerson.erase("person");
  auto negative = censusEntities();
  negative["household"].population = -1;
  // The magic is right but the 40 bytes after it were never sealed. They are long enough for a
  // 16-byte vector field, 8 bytes of body and a 16-byte tag, so the refusal comes from the content
  // and not from the length.
  const std::string sealedGarbage = "VXDB" + std::string(40, 'x');
  struct Case {
    std::string name;
    std::string bytes;  // empty name: no file at all
    std::string failure;
  };
  // The rows go from the outside in: no file, no bytes, wrong magic, a seal that does not open,
  // and at last a sound seal around entity entries that do not fit the dictionary. A cut
  // container, garbage and a foreign key each have a message of their own, so the order of the
  // checks behind them matters.
  const Case cases[] = {
      {"", "", vor::formatErrorMessage(99, dir_.path() + "/missing.vxdb")},
      {"empty.vxdb", "", "the file [" + dir_.path() + "/empty.vxdb] is empty"},
      {"short.vxdb", "VXD",
       "the file [" + dir_.path() + "/short.vxdb] is not a database container: it does not begin with the bytes \"VXDB\""},
      {"other.vxdb", "PAR1 a file of another kind",
       "the file [" + dir_.path() + "/other.vxdb] is not a database container: it does not begin with the bytes \"VXDB\""},
      {"garbage.vxdb", sealedGarbage,
       "the database cannot be opened: it was sealed with another installation's key, or the file is damaged [" +
           dir_.path() + "/garbage.vxdb]"},
      {"cut.vxdb", "VXDB",
       "the database cannot be opened: its container is damaged, its contents do not match its seal [" + dir_.path() +
           "/cut.vxdb]"},
      {"otherkey.vxdb", "VXDB" + vor::vxdbSealWithKey(std::string(32, 'k'), censusMetadata().SerializeAsString()),
       "the database cannot be opened: it was sealed with another installation's key [" + dir_.path() +
           "/otherkey.vxdb]"},
      {"noperson.vxdb", vor::encodeVxdb(censusMetadata(noPerson)), "Metadata no found for 'PERSON'"},
      {"negative.vxdb", vor::encodeVxdb(censusMetadata(negative)), "Invalid population -1 for entity 'HOUSEHOLD'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = c.name.empty() ? dir_.path() + "/missing.vxdb" : dir_.write(c.name, c.bytes);
    for (bool owned : {true, false}) {
      // Only the beginning is compared, so a message may go on after the expected text. Ownership
      // must make no difference to a failure.
      EXPECT_EQ(failureOf([&] { vor::readDictionary(file, nullptr, owned); }).substr(0, c.failure.size()), c.failure);
    }
  }
  // A sealed message that does not parse is logged before it is raised.
  vortest::LogCapture log;
  // Byte 12 is 1 * 8 + 4, a tag for field 1 with the wire type that ends a group. No group was
  // begun, so parsing fails although the seal is good. The explicit length 1 makes the string
  // exactly this byte.
  const std::string file = dir_.write("proto.vxdb", "VXDB" + vor::vxdbEncrypt(std::string("\x0c", 1)));
  EXPECT_EQ(failureOf([&] { vor::openVxdb(file, nullptr, true); }), "Error leyendo diccionario PROTOBUF [" + file + "]");
  EXPECT_TRUE(log.has("debug Error leyendo diccionario PROTOBUF"));
}

TEST_F(VxdbOperations, EncryptionStateFollowsTheContainerAndAbsenceMeansEncrypted) {
  vortest::HostEngine engine;
  touchEntityFiles();
  // State 0 removes the field, 1 keeps the true set by censusMetadata and 2 stores false. Only an
  // explicit false may give a dictionary that is not encrypted.
  for (const auto& [state, expected] : {std::pair{0, true}, std::pair{1, true}, std::pair{2, false}}) {
    auto metadata = censusMetadata();
    if (state == 0) metadata.clear_encrypted();
    if (state == 2) metadata.set_encrypted(false);
    vortest::LogCapture log;
    const std::string file = writeContainer(metadata);
    EXPECT_EQ(vor::openVxdb(file, nullptr, true)->encrypted(), expected) << state;
    EXPECT_TRUE(log.has(fmt::format("debug Database [{}] is {}encrypted", file, expected ? "" : "not ")));
  }
}

TEST_F(VxdbOperations, PasswordsAreCheckedThroughTheHostsProvider) {
  touchEntityFiles();
  // The hash is made over the Base64 text of the password, while the provider answers with the
  // plain one. The letter outside ASCII checks that its bytes come through unchanged.
  const std::string hashed = vor::makePasswordHash(vor::base64Encode("s3cret ñ"));
  struct Case {
    std::string stored;
    bool provider;
    std::string answer;
    std::string failure;  // empty: opens, marked protected
  };
  const std::string noProvider = "Protected database, you need to provide a password provider.";
  const std::string refused = "Protected database, invalid password";
  // The refused answers differ from the password in the case of a single letter or are empty.
  // Without a provider the opening fails even if the scripted answer would be right, because
  // nobody can be asked.
  const Case cases[] = {
      {hashed, true, "s3cret ñ", ""},
      {hashed, true, "S3cret ñ", refused},
      {hashed, true, "", refused},
      {hashed, false, "", noProvider},
      // Containers of older writers hold the Base64 text of the password.
      {vor::base64Encode("s3cret"), true, "s3cret", ""},
      {vor::base64Encode("s3cret"), true, "s3creT", refused},
      {vor::base64Encode("s3cret"), false, "s3cret", noProvider},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored + " / " + c.answer);
    auto provider = std::make_shared<vortest::ScriptedProvider>();
    provider->password = c.answer;
    // A new engine in each round keeps the provider of one case from serving the next.
    vortest::HostEngine engine(c.provider ? provider : nullptr);
    auto metadata = censusMetadata();
    metadata.set_password(c.stored);
    const std::string file = writeContainer(metadata, "Census.vxdb");
    vortest::LogCapture log;
    if (c.failure.empty()) {
      EXPECT_TRUE(vor::readDictionary(file, nullptr, true)->isProtected());
    } else {
      EXPECT_EQ(failureOf([&] { vor::readDictionary(file, nullptr, true); }), c.failure);
      // A wrong answer is logged at debug level, but a missing provider is an error of the host
      // program and is logged as one.
      EXPECT_TRUE(log.has((c.provider ? "debug " : "error ") + c.failure));
    }
    if (c.provider) {
      // The provider is asked exactly once and sees the bare file name with its case kept, not the
      // whole path.
      EXPECT_EQ(provider->passwordRequests, std::vector<std::string>{"Census.vxdb"});
    }
    // Neither the answer nor the stored text reaches the log.
    if (!c.answer.empty()) {
      EXPECT_EQ(log.text().find(c.answer), std::string::npos);
    }
    EXPECT_EQ(log.text().find(c.stored), std::string::npos);
  }
}

TEST_F(VxdbOperations, ADictionaryTextWithErrorsGivesNothingWithAContext) {
  auto provider = std::make_shared<vortest::ScriptedProvider>();
  provider->password = "pw";
  vortest::HostEngine engine(provider);
  auto metadata = censusMetadata();
  // The general block has to be an object, so the number makes the dictionary text invalid while
  // the container itself is sound.
  metadata.set_dictionary("{\"general\": 5}");
  metadata.set_password(vor::makePasswordHash(vor::base64Encode("pw")));
  const std::string file = writeContainer(metadata);
  for (bool owned : {true, false}) {
    _validation_context context;
    // With a context the errors are collected there and the result is null; no exception is raised
    // for them.
    EXPECT_EQ(vor::readDictionary(file, &context, owned), nullptr);
    EXPECT_FALSE(context.valid());
  }
  // One request for each of the two openings shows that the password is checked before the text's
  // errors end the opening. The count must be taken before the third opening below asks again.
  EXPECT_EQ(provider->passwordRequests.size(), 2u);
  // The entity files are absent here, so a search for them would have asked for the folder. The
  // opening stops before that.
  EXPECT_TRUE(provider->folderRequests.empty());
  EXPECT_FALSE(failureOf([&] { vor::readDictionary(file, nullptr, true); }).empty());
}

TEST_F(VxdbOperations, MissingEntityFilesAreLookedForThroughTheProvider) {
  // No entity file is written yet, so the search for the root's file fails in the first two
  // openings.
  const std::string file = writeContainer(censusMetadata());
  {
    // No provider: the dictionary opens as it is; the files are missed when records are read.
    vortest::HostEngine engine;
    auto dictionary = vor::readDictionary(file, nullptr, true);
    EXPECT_EQ(dictionary->filePath(), dir_.path());
    EXPECT_FALSE(dictionary->dirty());
  }
  auto provider = std::make_shared<vortest::ScriptedProvider>();
  provider->folder = "/moved/census data";
  vortest::HostEngine engine(provider);
  auto dictionary = vor::readDictionary(file, nullptr, true);
  EXPECT_EQ(provider->folderRequests, std::vector<std::string>{"census"});
  EXPECT_EQ(dictionary->filePath(), "/moved/census data");
  // The folder from the provider differs from what the container holds, so the dictionary counts
  // as changed until it is saved.
  EXPECT_TRUE(dictionary->dirty());

  // The root's file beside the container: nobody is asked.
  dir_.write("census000.vbfx", "");
  provider->folderRequests.clear();
  // Only the root's file exists now and the other three are still missing, yet that is enough to
  // accept the folder.
  dictionary = vor::readDictionary(file, nullptr, true);
  EXPECT_TRUE(provider->folderRequests.empty());
  EXPECT_FALSE(dictionary->dirty());
  // A container kept apart from its entity files names their folder.
  auto apart = censusMetadata();
  apart.set_path(dir_.path());
  ScratchDir other;
  // The container lies in a folder without entity files, so the root's file can only be found
  // through the stored path. As that path is right, nothing counts as changed.
  dictionary = vor::readDictionary(other.write("apart.vxdb", vor::encodeVxdb(apart)), nullptr, true);
  EXPECT_EQ(dictionary->filePath(), dir_.path());
  EXPECT_TRUE(provider->folderRequests.empty());
  EXPECT_FALSE(dictionary->dirty());
}

TEST_F(VxdbOperations, NotOwnedDictionariesOutliveTheirPointer) {
  vortest::HostEngine engine;
  touchEntityFiles();
  // With owned false, releasing the pointer leaves the dictionary alive, and whoever holds the raw
  // pointer has to delete it.
  auto dictionary = vor::readDictionary(writeContainer(censusMetadata()), nullptr, false);
  TVorDictionary* raw = dictionary.get();
  dictionary.reset();
  EXPECT_EQ(raw->findEntity("PERSON")->recordCount(false), 19);
  delete raw;
}

// A folder in which nothing can be created, also for root (immutable flag); skipped where neither
// works.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(const std::string& path) : path_(path) {
    ::chmod(path.c_str(), 0555);
    // Root passes over the permission bits, so the mode alone would not stop it. The immutable
    // flag does, where the file system knows it.
    if (::geteuid() == 0) {
      const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY);
      int flags = 0;
      if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
        // The flags are read first and one bit is added, so the folder's other flags stay as they
        // were.
        flags |= FS_IMMUTABLE_FL;
        immutable_ = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
      }
      if (fd >= 0) ::close(fd);
    }
  }
  // The flag has to go before the mode, because an immutable folder refuses a chmod. Both must be
  // undone before the scratch folder can be emptied, so this object has to end before the
  // ScratchDir does.
  ~ReadOnlyFolder() {
    if (immutable_) {
      const int fd = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY);
      int flags = 0;
      if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
        flags &= ~FS_IMMUTABLE_FL;
        ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
      }
      if (fd >= 0) ::close(fd);
    }
    ::chmod(path_.c_str(), 0700);
  }
  // Tries to create a file instead of trusting the calls in the constructor, whose results can
  // differ by user and file system. If the file can be made, it is removed again and the answer is
  // false.
  bool works() const {
    const std::string probe = path_ + "/probe";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) return true;
    ::close(fd);
    ::unlink(probe.c_str());
    return false;
  }

 private:
  std::string path_;
  bool immutable_ = false;
};

TEST_F(VxdbOperations, RewritesKeepTheContainerRecordsAndRefreshTheStamps) {
  auto provider = std::make_shared<vortest::ScriptedProvider>();
  provider->password = "pw";
  vortest::HostEngine engine(provider);
  touchEntityFiles();
  auto metadata = censusMetadata();
  // Differs from the 100 used elsewhere, so a rewrite that put in a fixed version would show.
  metadata.set_version(77);
  metadata.set_password(vor::makePasswordHash(vor::base64Encode("pw")));
  metadata.set_engine_version("old engine");
  // An explicit false must be written again as a false; left out, it would be read as encrypted.
  metadata.set_encrypted(false);
  (*metadata.mutable_meta())["tool"] = "x";
  (*metadata.mutable_variables())["v"].set_name("v");
  const std::string file = writeContainer(metadata);

  ::chmod(file.c_str(), 0640);
  auto dictionary = vor::readDictionary(file, nullptr, true);
  dictionary->setLabel("Relabelled census");
  ScratchDir other;
  // The empty target rewrites the container the dictionary was opened from, and the second makes a
  // copy in another folder. Both come from the same dictionary object, so the first save must
  // leave it fit for the second.
  for (const std::string& target : {std::string(), other.path() + "/copy.vxdb"}) {
    SCOPED_TRACE(target);
    vor::saveDictionary(dictionary, target);
    const auto written = vor::decodeVxdb(vor::readWholeBinFile(target.empty() ? file : target));
    EXPECT_EQ(written.version(), 77);
    if (target.empty()) {
      struct stat mode {};
      ASSERT_EQ(::stat(file.c_str(), &mode), 0);
      // The rewritten file keeps the 0640 given above. The copy has no earlier file to take a mode
      // from and is not checked.
      EXPECT_EQ(mode.st_mode & 0777, 0640u);
    }
    // The stored hash is carried over as it is, while the engine version is replaced by the
    // running one.
    EXPECT_EQ(written.password(), metadata.password());
    EXPECT_EQ(written.engine_version(), vor::version());
    ASSERT_TRUE(written.has_encrypted());
    EXPECT_FALSE(written.encrypted());
    // The message had no path before. Saving writes the folder of the entity files, and that is
    // how the copy in the other folder finds them.
    EXPECT_EQ(written.path(), dir_.path());
    // The entries put into meta and variables above are not carried over by a rewrite.
    EXPECT_TRUE(written.meta().empty());
    EXPECT_TRUE(written.variables().empty());
    ASSERT_EQ(written.entities().size(), metadata.entities().size());
    for (const auto& [name, entry] : metadata.entities()) {
      // Comparing the serialized bytes covers the whole entry, including the sum and the flags,
      // without naming the fields.
      EXPECT_EQ(written.entities().at(name).SerializeAsString(), entry.SerializeAsString()) << name;
    }

    // Opened again (from the copy too), it finds the entity files and the new label.
    auto reopened = vor::readDictionary(target.empty() ? file : target, nullptr, true);
    EXPECT_EQ(reopened->label(), "Relabelled census");
    EXPECT_EQ(reopened->updated(), today());
    EXPECT_EQ(reopened->filePath(), dir_.path());
    EXPECT_TRUE(reopened->isProtected());
    EXPECT_FALSE(reopened->dirty());
    EXPECT_EQ(reopened->findEntity("PERSON")->recordCount(false), 19);
  }
  // Three openings ask three times: the first one, the rewritten container and the copy. Neither
  // save asks for a password.
  EXPECT_EQ(provider->passwordRequests, (std::vector<std::string>{"census.vxdb", "census.vxdb", "copy.vxdb"}));
}

TEST_F(VxdbOperations, ARewriteStoresOlderPasswordsOnlyAsAHash) {
  auto provider = std::make_shared<vortest::ScriptedProvider>();
  provider->password = "s3cret";
  vortest::HostEngine engine(provider);
  touchEntityFiles();
  auto metadata = censusMetadata();
  metadata.set_password(vor::base64Encode("s3cret"));
  const std::string file = writeContainer(metadata);
  vor::saveDictionary(vor::readDictionary(file, nullptr, true), "");
  const auto written = vor::decodeVxdb(vor::readWholeBinFile(file));
  // Searching backwards from position 0 can only match at the start, so this tests the prefix. The
  // rest of the text is left open.
  EXPECT_EQ(written.password().rfind("pbkdf2-sha256$600000$", 0), 0u) << written.password();
  EXPECT_TRUE(vor::readDictionary(file, nullptr, true)->isProtected());
  // The new hash must still tell upper from lower case, as the older form did.
  provider->password = "S3cret";
  EXPECT_EQ(failureOf([&] { vor::readDictionary(file, nullptr, true); }), "Protected database, invalid password");
}

TEST_F(VxdbOperations, AFailedRewriteLeavesTheOldContainer) {
  vortest::HostEngine engine;
  touchEntityFiles();
  const std::string file = writeContainer(censusMetadata());
  const std::string before = vor::readWholeBinFile(file);
  auto dictionary = vor::readDictionary(file, nullptr, true);
  dictionary->setLabel("never written");
  {
    // The inner block makes the folder writable again before the checks below. The skip leaves
    // through the destructor too, so the folder is restored in that case as well.
    ReadOnlyFolder readOnly(dir_.path());
    if (!readOnly.works()) GTEST_SKIP() << "no read-only folder here";
    const std::string failure = failureOf([&] { vor::saveDictionary(dictionary, ""); });
    // The system's reason follows the colon and may vary, so only the part before it is compared.
    EXPECT_EQ(failure.rfind("Cannot write file [" + file + "]: ", 0), 0u) << failure;
  }
  EXPECT_EQ(vor::readWholeBinFile(file), before);
  EXPECT_EQ(vor::readDictionary(file, nullptr, true)->label(), "Synthetic census");
  // No temporary file is left behind.
  std::size_t entries = 0;
  // Counts whatever is not an entity file, each match adding 1. Only the container may be left, so
  // a temporary file would raise the count to 2.
  for (const auto& entry : fs::directory_iterator(dir_.path())) entries += entry.path().extension() != ".vbfx";
  EXPECT_EQ(entries, 1u);
  // A target that is a folder fails the same way.
  EXPECT_EQ(failureOf([&] { vor::saveDictionary(dictionary, dir_.path()); }).rfind("Cannot write file [", 0), 0u);
}

TEST_F(VxdbOperations, OnlyContainerDictionariesAreSaved) {
  vortest::HostEngine engine;
  EXPECT_EQ(failureOf([] { vor::saveDictionary(nullptr, "x.vxdb"); }), "invalid dictionary type [null]");
  auto other = std::make_shared<vortest::MemoryDictionary>();
  // The refusal goes by this type text, and the message repeats it.
  other->setType("DICX");
  EXPECT_EQ(failureOf([&] { vor::saveDictionary(other, dir_.path() + "/x.vxdb"); }), "invalid dictionary type [DICX]");
  EXPECT_FALSE(fs::exists(dir_.path() + "/x.vxdb"));
  // A container dictionary that was not opened from a container has no container to rewrite.
  const std::string notAContainer = "] is not a database container: it does not begin with the bytes \"VXDB\"";
  // A new dictionary has no file name, so the brackets in the message stay empty.
  EXPECT_EQ(failureOf([&] { vor::saveDictionary(vor::newDictionaryEx(), dir_.path() + "/x.vxdb"); }),
            "the file [" + notAContainer);
  const std::string census = std::string(VOR_TEST_DATA_DIR) + "/dict/census.json";
  // The dictionary type is accepted here, but the file it was read from is plain JSON. The message
  // names that file and not the target: the records to keep come from the dictionary's own
  // container.
  auto json = vor::readDictionary(census, nullptr, true);
  EXPECT_EQ(failureOf([&] { vor::saveDictionary(json, dir_.path() + "/x.vxdb"); }), "the file [" + census + notAContainer);
  EXPECT_FALSE(fs::exists(dir_.path() + "/x.vxdb"));
}

}  // namespace
