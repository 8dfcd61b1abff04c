// Entity files are outside input: pointer columns, row groups and file bytes are checked, and every
// fault is a vor::exception naming the entity and the file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "error_of.h"
#include "foundation/messages.h"
#include "scratch_dir.h"
#include "storage/dictionary_vbfx.h"
#include "storage/entity_internal_vbfx.h"
#include "storage/parquet_settings.h"
#include "vbfx_fixture.h"
#include "vorengine/exception.h"

namespace {

namespace pq = vor::pq;
using ::testing::HasSubstr;

using Values = std::variant<std::vector<std::int32_t>, std::vector<std::int64_t>, std::vector<std::string>>;
struct Column {
  std::string name;
  Values values;
};

// A plain file with the columns, split into row groups of rowsPerGroup rows (all in one when 0).
void writeFile(const std::string& path, const std::vector<Column>& columns, std::int64_t rowsPerGroup = 0) {
  pq::schema::NodeVector fields;
  std::int64_t rows = 0;
  for (const auto& c : columns) {
    std::visit(
        [&](const auto& v) {
          using T = typename std::decay_t<decltype(v)>::value_type;
          rows = static_cast<std::int64_t>(v.size());
          if constexpr (std::is_same_v<T, std::int32_t>) {
            fields.push_back(pq::schema::PrimitiveNode::Make(c.name, pq::Repetition::REQUIRED, pq::Type::INT32));
          } else if constexpr (std::is_same_v<T, std::int64_t>) {
            fields.push_back(pq::schema::PrimitiveNode::Make(c.name, pq::Repetition::REQUIRED, pq::Type::INT64));
          } else {
            fields.push_back(pq::schema::PrimitiveNode::Make(c.name, pq::Repetition::REQUIRED, pq::Type::BYTE_ARRAY,
                                                             pq::ConvertedType::UTF8));
          }
        },
        c.values);
  }
  auto writer = vor::openParquetFileWriter(
      false, path,
      std::static_pointer_cast<pq::schema::GroupNode>(pq::schema::GroupNode::Make("e", pq::Repetition::REQUIRED, fields)));
  const std::int64_t step = rowsPerGroup > 0 ? rowsPerGroup : std::max<std::int64_t>(rows, 1);
  for (std::int64_t from = 0; from < std::max<std::int64_t>(rows, 1); from += step) {
    const std::int64_t n = std::min(step, rows - from);
    pq::RowGroupWriter* rg = writer->AppendRowGroup();
    for (const auto& c : columns) {
      std::visit(
          [&](const auto& v) {
            using T = typename std::decay_t<decltype(v)>::value_type;
            if constexpr (std::is_same_v<T, std::int32_t>) {
              static_cast<pq::Int32Writer*>(rg->NextColumn())->WriteBatch(n, nullptr, nullptr, v.data() + from);
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
              static_cast<pq::Int64Writer*>(rg->NextColumn())->WriteBatch(n, nullptr, nullptr, v.data() + from);
            } else {
              std::vector<pq::ByteArray> bytes(v.begin() + from, v.begin() + from + n);
              static_cast<pq::ByteArrayWriter*>(rg->NextColumn())->WriteBatch(n, nullptr, nullptr, bytes.data());
            }
          },
          c.values);
    }
  }
  writer->Close();
}

using vortest::errorOf;

// ROOT -> A (2 records) -> B (3 records), plain files in a scratch folder.
class EntityPointers : public ::testing::Test {
 protected:
  void SetUp() override {
    vor::init_error_table();
    dictionary_.setFilePath(dir_.path());
    dictionary_.setEncrypted(false);
    root_ = entity(nullptr, "ROOT", "root.vbfx");
    dictionary_.setRoot(std::shared_ptr<TVorEntity>(root_));
    a_ = entity(root_, "A", "a.vbfx");
    b_ = entity(a_, "B", "b.vbfx");
    code_ = vortest::fixtureVariable(dictionary_, b_, "BCODE", "string", 1);
    writeFile(path("root.vbfx"), {{"a@ptr", std::vector<std::int32_t>{2}}});
    writeA(std::vector<std::int32_t>{2, 3});
    writeFile(path("b.vbfx"), {{"bcode", std::vector<std::string>{"x", "y", "z"}}});
  }
  TVorEntityInternalVbfx* entity(TVorEntity* parent, const std::string& name, const std::string& file) {
    auto* e = vortest::FixtureWriter::vbfx(dictionary_.createEntity(parent));
    e->setName(name);
    e->setFileName(file);
    return e;
  }
  std::string path(const std::string& name) const { return dir_.path() + "/" + name; }
  void writeA(Values pointers) {
    writeFile(path("a.vbfx"), {{"b@ptr", std::move(pointers)}, {"acode", std::vector<std::string>{"1", "2"}}});
  }
  void openChain() {
    root_->open();
    a_->open();
    b_->open();
  }
  // The count of b's records under each record of a, walking the open chain.
  std::vector<std::int64_t> childCounts() {
    a_->positionOnParent(root_);
    std::vector<std::int64_t> counts;
    while (a_->next()) {
      b_->positionOnParent(a_);
      std::int64_t n = 0;
      while (b_->next()) ++n;
      counts.push_back(n);
    }
    return counts;
  }

  ScratchDir dir_;
  TVorDictionaryVbfx dictionary_;
  TVorEntityInternalVbfx* root_;
  TVorEntityInternalVbfx* a_;
  TVorEntityInternalVbfx* b_;
  TVorVariableInternalVbfx* code_;
};

TEST_F(EntityPointers, SoundPointersWalk) {
  openChain();
  EXPECT_EQ(childCounts(), (std::vector<std::int64_t>{2, 1}));
  // Every pointer read where it lies is the one pointerStart gives.
  const auto all = b_->allPointerStarts();
  ASSERT_EQ(all.last, 2);
  for (std::int64_t k = 0; k <= all.last; ++k) EXPECT_EQ(all[k], b_->pointerStart(k)) << k;
}

// The pointers a later open keeps are those of the parent's file as it is: rewritten in place
// with other pointers of the same size, replaced by a rename, or with a child file that no longer
// holds them, it is read and checked again.
TEST_F(EntityPointers, ReopeningAfterTheFilesChangeReadsThePointersAgain) {
  const auto walk = [&] {
    openChain();
    const std::vector<std::int64_t> counts = childCounts();
    for (auto* e : {root_, a_, b_}) e->close();
    return counts;
  };
  EXPECT_EQ(walk(), (std::vector<std::int64_t>{2, 1}));
  EXPECT_EQ(walk(), (std::vector<std::int64_t>{2, 1}));
  writeA(std::vector<std::int32_t>{1, 3});
  EXPECT_EQ(walk(), (std::vector<std::int64_t>{1, 2}));
  writeA(std::vector<std::int32_t>{0, 3});
  EXPECT_EQ(walk(), (std::vector<std::int64_t>{0, 3}));

  // The same pointers over a child file of two rows end beyond it.
  writeFile(path("b.vbfx"), {{"bcode", std::vector<std::string>{"x", "y"}}});
  root_->open();
  a_->open();
  EXPECT_THAT(errorOf([&] { b_->open(); }), HasSubstr("ends at 3 but file [" + path("b.vbfx") + "] has 2 rows"));
  EXPECT_FALSE(b_->isReading());
  for (auto* e : {root_, a_, b_}) e->close();
  writeFile(path("b.vbfx"), {{"bcode", std::vector<std::string>{"x", "y", "z"}}});
  EXPECT_EQ(walk(), (std::vector<std::int64_t>{0, 3}));

  // Replaced by another program: bytes written elsewhere, then renamed over the file.
  writeA(std::vector<std::int32_t>{3, 3});
  const std::string bytes = readFixture(path("a.vbfx"));
  writeA(std::vector<std::int32_t>{0, 3});
  EXPECT_EQ(walk(), (std::vector<std::int64_t>{0, 3}));
  ScratchDir::writeTo(path("a.next"), bytes);
  std::filesystem::rename(path("a.next"), path("a.vbfx"));
  EXPECT_EQ(walk(), (std::vector<std::int64_t>{3, 0}));
}

TEST_F(EntityPointers, CorruptPointerColumnsAreRefusedAtOpen) {
  struct Case {
    const char* name;
    Values pointers;
    const char* why;
  } cases[] = {
      {"decreasing", std::vector<std::int32_t>{3, 2}, "decreases at parent record 2 (2 after 3)"},
      {"negative start", std::vector<std::int32_t>{-1, 3}, "starts below 0 (-1)"},
      {"beyond the child file", std::vector<std::int32_t>{2, 4}, "ends at 4 but file ["},
      {"wide integers", std::vector<std::int64_t>{2, 3}, "not a 32-bit integer column"},
  };
  for (const auto& c : cases) {
    writeA(c.pointers);
    root_->open();
    a_->open();
    const std::string error = errorOf([&] { b_->open(); });
    EXPECT_THAT(error, HasSubstr("Corrupt pointer column [b@ptr] in file [" + path("a.vbfx") + "] for entity [B]"))
        << c.name;
    EXPECT_THAT(error, HasSubstr(c.why)) << c.name;
    EXPECT_FALSE(b_->isReading()) << c.name;
    for (auto* e : {root_, a_, b_}) e->close();
  }
  // No pointer column at all.
  writeFile(path("a.vbfx"), {{"acode", std::vector<std::string>{"1", "2"}}});
  root_->open();
  a_->open();
  EXPECT_THAT(errorOf([&] { b_->open(); }), HasSubstr("invalid column name [b@ptr] in entity [A]"));
}

TEST_F(EntityPointers, OutOfOrderUseAndBadFilesAreEngineErrors) {
  // A child opened before its parent has no pointers to position with.
  b_->open();
  EXPECT_THAT(errorOf([&] { b_->positionOnParent(a_); }), HasSubstr("Entity [B] has no record pointers"));
  EXPECT_EQ(b_->allPointerStarts().last, 0);
  b_->close();

  // A parent record beyond the pointer column.
  openChain();
  a_->setRecordRange(1, 5, 5);
  EXPECT_THAT(errorOf([&] { b_->positionOnParent(a_); }),
              HasSubstr("Record pointer 4 of entity [B] lies beyond the 2 entries of [" + path("a.vbfx") + "]"));
  for (auto* e : {root_, a_, b_}) e->close();

  // Reading past the end of a column.
  openChain();
  code_->open();
  for (int i = 0; i < 3; ++i) code_->next();
  EXPECT_THAT(errorOf([&] { code_->next(); }),
              HasSubstr("Variable B.BCODE read past the end of its column in [" + path("b.vbfx") + "]"));
  for (auto* e : {root_, a_, b_}) e->close();

  // Several row groups.
  writeFile(path("b.vbfx"), {{"bcode", std::vector<std::string>{"x", "y", "z"}}}, 2);
  root_->open();
  a_->open();
  EXPECT_THAT(errorOf([&] { b_->open(); }), HasSubstr("has 2 row groups; one is expected"));

  // A short file and a file that is not columnar at all.
  const std::string bytes = readFixture(path("a.vbfx"));
  a_->close();
  for (const std::string& damaged : {bytes.substr(0, bytes.size() / 2), std::string("not a columnar file")}) {
    ScratchDir::writeTo(path("a.vbfx"), damaged);
    EXPECT_THAT(errorOf([&] { a_->open(); }), HasSubstr("Entity [A] cannot read file [" + path("a.vbfx") + "]"));
    EXPECT_FALSE(a_->isReading());
  }
  std::filesystem::remove(path("a.vbfx"));
  EXPECT_THAT(errorOf([&] { a_->open(); }), HasSubstr("the entity file for the [A] entity not found"));
  std::filesystem::create_directory(path("a.vbfx"));
  EXPECT_EQ(errorOf([&] { a_->open(); }), "[" + path("a.vbfx") + "] is a folder, not a file");
}

}  // namespace
