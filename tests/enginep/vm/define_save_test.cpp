#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "define_save_support.h"
#include "vorengine/entity.h"
#include "vorengine/exception.h"

namespace {

namespace fs = std::filesystem;

TEST(DefineSave, WritesAnEncryptedColumnThatJoinsTheEntityAndReadsBack) {
  vortest::SavedDefineFixture f;
  ASSERT_EQ(f.person->recordCount(false), 5);
  EXPECT_FALSE(f.dictionary->dirty());
  f.run(5);
  ASSERT_TRUE(fs::exists(f.savedPath()));
  TVorDefine* define = f.release();
  EXPECT_EQ(f.person->findVariable("Twice", false), define);
  EXPECT_TRUE(f.dictionary->dirty());
  // Encrypted footer: the file starts with the encrypted magic.
  std::ifstream file(f.savedPath(), std::ios::binary);
  std::string magic(4, '\0');
  file.read(magic.data(), 4);
  EXPECT_EQ(magic, "PARE");

  define->open();
  std::vector<std::int64_t> values;
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(define->next());
    values.push_back(define->asInteger());
  }
  define->close();
  EXPECT_EQ(values, (std::vector<std::int64_t>{10, 20, 30, 40, 50}));
}

// A later program tallies the saved define by its state: its missing code must read back as missing.
TEST(DefineSave, ReadsBackTheStatesOfItsSpecialCodes) {
  vortest::SavedDefineFixture f;
  f.define->setMissing(30.0);
  f.define->setNotapp(50.0);
  f.run(5);
  TVorDefine* define = f.release();
  define->open();
  std::vector<eVarState> states;
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(define->next());
    states.push_back(define->state());
  }
  define->close();
  EXPECT_EQ(states, (std::vector<eVarState>{VAR_STATE_REGULAR, VAR_STATE_REGULAR, VAR_STATE_MISSING,
                                             VAR_STATE_REGULAR, VAR_STATE_NOTAPPL}));
}

TEST(DefineSave, AShortWriteRaisesAndLeavesTheEntityAsItWas) {
  vortest::SavedDefineFixture f;
  const auto before = f.person->allVariables().size();
  std::string error;
  try {
    f.run(3);
  } catch (const vor::exception& e) {
    error = e.what();
  }
  EXPECT_NE(error.find("PERSON.Twice"), std::string::npos) << error;
  EXPECT_NE(error.find("3"), std::string::npos) << error;
  EXPECT_NE(error.find("5"), std::string::npos) << error;
  EXPECT_EQ(f.person->allVariables().size(), before);
  EXPECT_EQ(f.person->findVariable("Twice", false), nullptr);
  EXPECT_FALSE(f.dictionary->dirty());
  EXPECT_FALSE(fs::exists(f.savedPath()));
}

// The values go to a private file first: a refused run leaves an earlier file of that name as it
// was, and a good run leaves nothing but the file itself.
TEST(DefineSave, AnEarlierFileSurvivesARefusedRunAndNoTemporaryFileStays) {
  vortest::SavedDefineFixture f;
  std::ofstream(f.savedPath(), std::ios::binary) << "earlier";
  EXPECT_THROW(f.run(3), vor::exception);
  std::ifstream earlier(f.savedPath(), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(earlier), {}), "earlier");

  vortest::SavedDefineFixture g;
  g.run(5);
  g.release();  // the define joined PERSON, which owns it now
  const fs::path folder = fs::path(g.savedPath()).parent_path();
  for (const auto& entry : fs::directory_iterator(folder)) {
    EXPECT_EQ(entry.path().filename().string().find("Twice.vbcol."), std::string::npos) << entry.path();
  }
}

TEST(DefineSave, MemoryWriterWritesNothing) {
  vortest::SavedDefineFixture f;
  f.define->writer = std::make_shared<TVorDefineWriterMem>(f.define.get());
  f.run(5);
  EXPECT_FALSE(fs::exists(f.savedPath()));
  EXPECT_FALSE(f.dictionary->dirty());
  EXPECT_EQ(f.person->findVariable("Twice", false), nullptr);
}

}  // namespace
