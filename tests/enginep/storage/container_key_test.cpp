/*
 * Checks which source supplies the container key, how long a key is remembered, and which keys are
 * refused. The fixture moves the configuration folder into a scratch directory and clears the
 * environment variable, so a test starts without a key and adds the sources it needs. Keys are
 * then asked for directly or through sealing and opening a block. A running engine holds on to the
 * key it found, so a test that changes a source must restart the engine or forget the key before
 * the change shows.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "key_environment.h"
#include "log_capture.h"
#include "scratch_dir.h"
#include "storage/container_key.h"
#include "storage/vxdb_cipher.h"
#include "vorengine/base64.h"
#include "vorengine/exception.h"

namespace {

namespace fs = std::filesystem;

// Each source has its own letter and its own valid length (16, 24 and 32 bytes), so a comparison
// tells which one was used.
const std::string kEnvKey = vor::base64Encode(std::string(16, 'e'));
const std::string kFileKey = vor::base64Encode(std::string(24, 'f'));
const std::string kConfigKey = vor::base64Encode(std::string(32, 'c'));

unsigned modeOf(const fs::path& path) {
  struct stat status {};
  EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
  // The mask drops the file type and keeps the permission bits, so a private regular file compares
  // equal to 0600.
  return status.st_mode & 07777;
}

// Each test gets an empty configuration folder of its own and no key in the environment.
class ContainerKey : public ::testing::Test {
 protected:
  ScratchDir home_;
  // Must be declared after home_, whose path its initializer reads; members are built in the order
  // of declaration.
  vortest::EnvironmentVariable xdg_{"XDG_CONFIG_HOME", home_.path() + "/config"};
  vortest::EnvironmentVariable key_{"VORTAB_CONTAINER_KEY", std::nullopt};

  fs::path keyFile() const { return fs::path(home_.path()) / "config" / "vortab" / "container.key"; }
  void writeKeyFile(const std::string& key) const {
    fs::create_directories(keyFile().parent_path());
    // The line end matches the key file that the engine writes itself.
    ScratchDir::writeTo(keyFile().string(), key + "\n");
  }
};

TEST_F(ContainerKey, TheKeyFileLiesUnderTheConfigurationFolder) {
  EXPECT_EQ(vor::containerKeyFile(), keyFile());
  // HOME points into the scratch folder too, since the fallback is built from it when
  // XDG_CONFIG_HOME is empty, relative or unset.
  vortest::EnvironmentVariable home("HOME", home_.path());
  for (const char* unusable : {"", "relative/config"}) {
    xdg_.set(std::string(unusable));
    EXPECT_EQ(vor::containerKeyFile(), fs::path(home_.path()) / ".config" / "vortab" / "container.key") << unusable;
  }
  xdg_.set(std::nullopt);
  EXPECT_EQ(vor::containerKeyFile(), fs::path(home_.path()) / ".config" / "vortab" / "container.key");
}

TEST_F(ContainerKey, SourcesAreTakenInOrder) {
  // Sources are added from weakest to strongest while the earlier ones stay in place: the file,
  // then the variable, then the host's setting. Each read therefore proves that the newer source
  // wins.
  writeKeyFile(kFileKey);
  EXPECT_EQ(vor::containerKeyForReading(), kFileKey);
  key_.set(kEnvKey);
  EXPECT_EQ(vor::containerKeyForReading(), kEnvKey);
  {
    vortest::RunningEngine engine(kConfigKey);
    EXPECT_EQ(vor::containerKeyForReading(), kConfigKey);
  }
  // A host that leaves its setting empty lets the engine look further.
  vortest::RunningEngine engine("");
  EXPECT_EQ(vor::containerKeyForWriting(), kEnvKey);
}

TEST_F(ContainerKey, IsKeptWhileTheEngineRunsAndDroppedAtDestroy) {
  key_.set(kEnvKey);
  {
    vortest::RunningEngine engine("");
    EXPECT_EQ(vor::containerKeyForReading(), kEnvKey);
    // The variable changes under a running engine, which must go on answering with the first key;
    // only the next engine sees the new one.
    key_.set(vor::base64Encode(std::string(32, 'x')));
    EXPECT_EQ(vor::containerKeyForReading(), kEnvKey);
  }
  vortest::RunningEngine engine("");
  EXPECT_EQ(vor::containerKeyForReading(), vor::base64Encode(std::string(32, 'x')));
}

TEST_F(ContainerKey, ReadingWithoutAKeyNamesBothSourcesAndCreatesNothing) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      // The 40 letters are no sealed block, yet the failure expected is the missing key. The void
      // casts give both branches of the conditional the same type.
      attempt == 0 ? (void)vor::containerKeyForReading() : (void)vor::vxdbDecrypt(std::string(40, 'a'));
      ADD_FAILURE() << "no failure";
    } catch (const vor::exception& e) {
      const std::string text = e.what();
      EXPECT_NE(text.find("VORTAB_CONTAINER_KEY"), std::string::npos) << text;
      EXPECT_NE(text.find(keyFile().string()), std::string::npos) << text;
    }
  }
  // Not even the folder may appear: a new key could not open an existing block, so only sealing
  // creates one.
  EXPECT_FALSE(fs::exists(keyFile().parent_path()));
}

TEST_F(ContainerKey, TheFirstSealingCreatesAPrivateKeyFile) {
  // Has to be in place before the sealing, which logs the creation of the file.
  vortest::LogCapture log;
  const std::string sealed = vor::vxdbEncrypt("metadata");
  ASSERT_TRUE(fs::exists(keyFile()));
  EXPECT_EQ(modeOf(keyFile()), 0600u);
  EXPECT_EQ(modeOf(keyFile().parent_path()), 0700u);
  EXPECT_EQ(fs::directory_iterator(keyFile().parent_path())->path(), keyFile()) << "no temporary file left";

  const std::string text = readFixture(keyFile().string());
  ASSERT_EQ(text.back(), '\n');
  // Without the line end this is the bare Base64 text, 44 characters for 32 bytes.
  const std::string key = text.substr(0, text.size() - 1);
  EXPECT_EQ(vor::base64Decode(key).size(), 32u);
  EXPECT_TRUE(log.has("info Created container key file [" + keyFile().string() + "]")) << log.text();
  // The log may name the file but must not reveal the key in it.
  EXPECT_EQ(log.text().find(key), std::string::npos);

  // Later calls find that file: the block opens, and no second key is made.
  EXPECT_EQ(vor::containerKeyForWriting(), key);
  EXPECT_EQ(vor::vxdbDecrypt(sealed), "metadata");
  // Opening with the decoded text of the file shows that the block was sealed with that very key.
  EXPECT_EQ(vor::vxdbOpenWithKey(vor::base64Decode(key), sealed), "metadata");
}

TEST_F(ContainerKey, KeysThatDecodeToOtherLengthsAreRefused) {
  struct Case {
    std::string key;
    std::string failure;
  };
  // These are well-formed Base64, so the failure names the decoded length instead of saying that
  // the text is not a key.
  const Case cases[] = {{vor::base64Encode(std::string(31, 'k')), "Invalid key length: 31"},
                        {vor::base64Encode(std::string(33, 'k')), "Invalid key length: 33"},
                        {vor::base64Encode("kk"), "Invalid key length: 2"}};
  for (const auto& c : cases) {
    key_.set(c.key);
    for (int direction = 0; direction < 2; ++direction) {
      try {
        direction == 0 ? (void)vor::vxdbEncrypt("x") : (void)vor::vxdbDecrypt(std::string(40, 'a'));
        ADD_FAILURE() << c.key;
      } catch (const vor::exception& e) {
        EXPECT_EQ(std::string(e.what()), c.failure);
      }
    }
  }
  // A refused key must not lead to a fresh one being made in its place.
  EXPECT_FALSE(fs::exists(keyFile()));
}

// The decoder stops at the first character outside the alphabet: a key followed by anything is
// still not a key, wherever it comes from, and nothing is sealed with the key before it.
TEST_F(ContainerKey, AKeyFollowedByAnythingIsNotAKey) {
  vortest::RunningEngine engine("");
  std::string otherPadding = kEnvKey;
  // Sixteen bytes encode to 22 characters and "==", so this is the last character that carries
  // data. Only its top two bits count: 'Q' (010000) becomes 'Z' (011001), both starting with 01,
  // and the decoded bytes stay the same.
  otherPadding[otherPadding.size() - 3] = 'Z';  // the same bytes, with bits set below them
  ASSERT_EQ(vor::base64Decode(otherPadding), vor::base64Decode(kEnvKey));
  for (const std::string& text : {kEnvKey + "junk", kEnvKey + "=", kEnvKey + "\tsecond", kEnvKey + "#", otherPadding}) {
    for (const bool inFile : {false, true}) {
      SCOPED_TRACE(text + (inFile ? " in the key file" : " in the variable"));
      // The engine runs through all rounds, so a remembered key or a file left from the previous
      // round could hide the source under test.
      vor::forgetContainerKey();
      fs::remove_all(keyFile().parent_path());
      if (inFile) {
        // The variable comes before the file, so it has to be unset for the file to be read.
        key_.set(std::nullopt);
        writeKeyFile(text);
      } else {
        key_.set(text);
      }
      const std::string source = inFile ? "[" + keyFile().string() + "]" : std::string("VORTAB_CONTAINER_KEY");
      for (int direction = 0; direction < 2; ++direction) {
        try {
          direction == 0 ? (void)vor::vxdbEncrypt("x") : (void)vor::vxdbDecrypt(std::string(40, 'a'));
          ADD_FAILURE() << "accepted";
        } catch (const vor::exception& e) {
          EXPECT_EQ(std::string(e.what()), "the container key of " + source +
                                               " is not a key: it must be the Base64 text of 16, 24 or 32 "
                                               "bytes and nothing else");
        }
      }
    }
  }
  vor::forgetContainerKey();
}

TEST_F(ContainerKey, AHostKeyOfAnotherLengthIsRefused) {
  // The host's setting is the strongest source, and a bad key there is an error: the engine
  // neither looks further nor creates a key file.
  vortest::RunningEngine engine(vor::base64Encode(std::string(31, 'h')));
  EXPECT_THROW(vor::vxdbEncrypt("x"), vor::exception);
  EXPECT_FALSE(fs::exists(keyFile()));
}

}  // namespace
