// The container of a combined database is written whole or not at all.
#include <gtest/gtest.h>

#include "combine_support.h"
#include "storage/staged_database.h"
#include "tools/merged_database.h"
#include "vorengine/exception.h"

namespace {

namespace fs = std::filesystem;
namespace pq = vor::pq;

class MergedDatabase : public vortest::ToolsTest {};

TEST_F(MergedDatabase, AFileThatDoesNotMatchTheMapLeavesNoContainer) {
  const std::string db = writeCensus(scratch_.path("db"), false);
  const auto dictionary = vor::openVxdb(db, nullptr, true);
  const std::string out = scratch_.path("out");
  vor::TStagedDatabase stage(out);
  for (const char* file : {"census001.vbfx", "census002.vbfx", "census003.vbfx", "census004.vbfx"}) {
    fs::copy_file(scratch_.path("db") + "/" + file, stage.stagingFolder() + "/" + file);
  }
  vor::EntityFileMap files = {{"census", {"census001.vbfx", 1}},
                              {"province", {"census002.vbfx", 3}},
                              {"household", {"census003.vbfx", 4}},
                              {"person", {"census004.vbfx", 4}}};  // five rows in the file
  std::string printed;
  try {
    vortest::captureStdout([&] { vor::saveMergedDatabase(stage, "census.copy.vxdb", dictionary, files, {}); },
                           &printed);
    ADD_FAILURE() << "accepted";
  } catch (const vor::exception& e) {
    EXPECT_EQ(std::string(e.what()), "ERROR: entity file [" + out + "/census004.vbfx] holds 5 rows, 4 were written");
  }
  EXPECT_EQ(printed, "Runtime error: ERROR: entity file [" + out + "/census004.vbfx] holds 5 rows, 4 were written\n");
  EXPECT_FALSE(fs::exists(out + "/census.copy.vxdb"));

  files["person"].population = 5;
  printed = vortest::captureStdout([&] { vor::saveMergedDatabase(stage, "census.copy.vxdb", dictionary, files, {}); });
  // The name's last extension is dropped.
  EXPECT_EQ(printed, "New dictionary saved to " + out + "/census.copy.vxdb\n");
  vortest::expectSoundDatabase(out + "/census.copy.vxdb");
}

TEST_F(MergedDatabase, AFileOfSeveralRowGroupsIsRefused) {
  const std::string file = scratch_.path("groups.vbfx");
  {
    auto writer = vor::openParquetFileWriter(
        false, file,
        std::static_pointer_cast<pq::schema::GroupNode>(pq::schema::GroupNode::Make(
            "e", pq::Repetition::REQUIRED, {pq::schema::PrimitiveNode::Make("v", pq::Repetition::REQUIRED, pq::Type::INT32)})));
    const std::int32_t values[] = {1, 2};
    for (int group = 0; group < 2; ++group) {
      static_cast<pq::Int32Writer*>(writer->AppendRowGroup()->NextColumn())->WriteBatch(2, nullptr, nullptr, values);
    }
    writer->Close();
  }
  try {
    vor::EntityFile entity(file);
    ADD_FAILURE() << "accepted";
  } catch (const vor::exception& e) {
    EXPECT_EQ(std::string(e.what()), "ERROR: entity file [" + file + "] has 2 row groups; one is expected");
  }
}

}  // namespace
