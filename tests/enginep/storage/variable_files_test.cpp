// Variables of the container storage and local variables over real files: batch boundaries, seek,
// special values compared in the variable's own type, values taken from source fields, and what
// writing does with states and ranges.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <utf8cpp/utf8.h>

#include "foundation/messages.h"
#include "log_capture.h"
#include "scratch_dir.h"
#include "storage/parquet_settings.h"
#include "storage/variable_vbfx.h"
#include "vbfx_fixture.h"
#include "vorengine/datasource_interface.h"
#include "vorengine/exception.h"

namespace {

namespace pq = vor::pq;
using ::testing::HasSubstr;
using vortest::fixtureVariable;

std::string errorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "no error";
}

// ROOT -> E with the variables I (integer), R (real), B (boolean), S (string), written through the
// entity's own writers.
class VariableFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    vor::init_error_table();
    info_.database.name = "vt";
    info_.database.folder = dir_.path();
    info_.database.encrypted = false;
    dictionary_.setUserData(&info_);
    auto* root = dictionary_.createEntity(nullptr);
    root->setName("ROOT");
    dictionary_.setRoot(std::shared_ptr<TVorEntity>(root));
    root_ = vortest::FixtureWriter::vbfx(root);
    e_ = vortest::FixtureWriter::vbfx(dictionary_.createEntity(root));
    e_->setName("E");
    i_ = fixtureVariable(dictionary_, e_, "I", "integer");
    r_ = fixtureVariable(dictionary_, e_, "R", "real");
    b_ = fixtureVariable(dictionary_, e_, "B", "boolean");
    s_ = fixtureVariable(dictionary_, e_, "S", "string");
  }

  // Writes the rows through the creation calls; values come from `row` (1-based).
  void write(std::int64_t rows, const std::function<void(std::int64_t)>& row) {
    root_->createLoadState(nullptr);
    e_->createLoadState(root_->loadState());
    for (auto* v : {i_, r_, b_, s_}) v->createLoadState();
    root_->openWrite(0);
    e_->openWrite(1);
    e_->writePointer(0);
    for (std::int64_t k = 1; k <= rows; ++k) {
      row(k);
      for (auto* v : {i_, r_, b_, s_}) v->write();
      ++static_cast<TVorCreateEntityState*>(e_->loadState())->count;
    }
    e_->writePointer(static_cast<int>(rows));
    root_->closeWrite();
    e_->closeWrite();
    dictionary_.setFilePath(dir_.path());
    root_->setFileName(dictionary_.entityFiles().at("ROOT"));
    e_->setFileName(dictionary_.entityFiles().at("E"));
    root_->open();
    e_->open();
  }
  void plainRows(std::int64_t rows) {
    write(rows, [this](std::int64_t k) {
      i_->setInteger(k);
      r_->setReal(static_cast<double>(k) + 0.5);
      b_->setInteger(k % 2);
      s_->setString(("s" + std::to_string(k)).c_str());
      for (auto* v : {i_, r_, b_, s_}) v->setState(VAR_STATE_REGULAR);
    });
  }
  static std::string read(TVorVariableInternal* v) {
    v->next();
    return v->type() == VAR_TYPE_REAL ? fmt::format("{}", v->asReal()) : v->codeText();
  }

  ScratchDir dir_;
  TVorDatabaseCreationInfo info_;
  TVorDictionaryVbfx dictionary_;
  TVorEntityInternalVbfx* root_;
  TVorEntityInternalVbfx* e_;
  TVorVariableInternalVbfx *i_, *r_, *b_, *s_;
};

TEST_F(VariableFiles, BatchBoundaryAndSeekAcrossIt) {
  constexpr std::int64_t kRows = 128001;
  plainRows(kRows);
  for (auto* v : {i_, r_, b_, s_}) v->open();
  for (std::int64_t k = 1; k <= kRows; ++k) {
    i_->next();
    r_->next();
    b_->next();
    s_->next();
    if (k == 128000 || k == kRows) {
      EXPECT_EQ(i_->asInteger(), k);
      EXPECT_EQ(r_->asReal(), static_cast<double>(k) + 0.5);
      EXPECT_EQ(b_->asInteger(), k % 2);
      EXPECT_EQ(std::string(s_->asString()), "s" + std::to_string(k));
    }
  }
  for (auto* v : {i_, r_, b_, s_}) EXPECT_THAT(errorOf([v] { v->next(); }), HasSubstr("read past the end")) << v->name();

  // After a skip the typed buffer refills from the new place, across the batch boundary too.
  for (auto* v : {i_, r_, b_, s_}) {
    v->open();
    v->enableSeek();
    v->seek(127999);
  }
  EXPECT_EQ(read(i_), "127999");
  EXPECT_EQ(read(i_), "128000");
  EXPECT_EQ(read(i_), "128001");
  EXPECT_EQ(read(r_), "127999.5");
  EXPECT_EQ(read(b_), "1");
  EXPECT_EQ(read(s_), "s127999");
}

// An open column seeks from where it stands: within its buffer, forward through the reader, and
// back (a reopen) to records already passed; after close or past the end it starts again. Every
// place reads what a straight read of the column gave there.
TEST_F(VariableFiles, SeeksAnywhereReadWhatAStraightReadGives) {
  constexpr std::int64_t kRows = 300001;
  plainRows(kRows);
  std::vector<TVorVariableInternalVbfx*> columns{i_, r_, b_, s_};
  std::vector<std::vector<std::string>> straight(columns.size());
  for (std::size_t c = 0; c < columns.size(); ++c) {
    columns[c]->open();
    for (std::int64_t k = 1; k <= kRows; ++k) straight[c].push_back(read(columns[c]));
  }
  for (auto* v : columns) v->open();
  // (record sought, values read there); each row starts where the row before left the column.
  const struct {
    std::int64_t record;
    int reads;
  } steps[] = {
      {1, 2},      {2, 1},       // one back from where the column stands
      {10, 3},     {13, 1},      // forward within the first buffer
      {11, 1},                   // backward within the buffer
      {200000, 2},               // through the reader, past a buffer's worth of values
      {300000, 2},               // within that buffer, to the last value
      {127999, 3},               // far back, then across the buffer's end
      {128001, 1}, {128003, 1},  // just behind, then just ahead in the second buffer
      {256002, 1},               // just past the second buffer
      {5, 1},      {256001, 1},  // far back, then far forward again
      {256001, 1},               // the same record twice: the second is one back
  };
  for (const auto& step : steps) {
    for (std::size_t c = 0; c < columns.size(); ++c) {
      auto* v = columns[c];
      v->enableSeek();
      v->seek(step.record);
      for (int n = 0; n < step.reads; ++n) {
        const std::size_t row = static_cast<std::size_t>(step.record - 1 + n);
        ASSERT_EQ(read(v), straight[c][row]) << v->name() << " at record " << step.record << " + " << n;
      }
    }
  }
  for (std::size_t c = 0; c < columns.size(); ++c) {
    auto* v = columns[c];
    v->enableSeek();
    v->seek(kRows + 5);
    EXPECT_THAT(errorOf([v] { v->next(); }), HasSubstr("read past the end")) << v->name();
    v->enableSeek();
    v->seek(kRows);
    EXPECT_EQ(read(v), straight[c].back()) << v->name();
    // A closed column reopens, even for a record ahead of where it stood.
    v->close();
    v->enableSeek();
    v->seek(kRows);
    EXPECT_EQ(read(v), straight[c].back()) << v->name();
    v->open();
    v->enableSeek();
    v->seek(3);
    EXPECT_EQ(read(v), straight[c][2]) << v->name();
  }
  // Forward or not, a seek needs the entity's file open.
  i_->enableSeek();
  e_->close();
  EXPECT_EQ(errorOf([this] { i_->seek(4); }), "Entity [E] is not open to read column [i]");
}

// A column opened again over the file its entity kept unchanged (whose file reader may keep the
// column's first page for the readers over several threads): every way of going on from the open
// reads what a straight read gives (I holds k at record k). A file written again is read again,
// not as the reader of the one before kept it.
TEST_F(VariableFiles, AColumnOpenedAgainReadsAsAStraightRead) {
  constexpr std::int64_t kRows = 300001;
  plainRows(kRows);
  auto* column = dynamic_cast<TVorVariableVbfx<std::int64_t>*>(i_);
  ASSERT_NE(column, nullptr);
  const auto reopen = [&] {
    column->close();
    e_->close();
    e_->open();
    column->open();
  };
  const auto next = [&] {
    column->next();
    return column->asInteger();
  };
  const struct {
    const char* name;
    std::function<std::vector<std::int64_t>()> read;
    std::vector<std::int64_t> expected;
  } cases[] = {
      {"straight across the first window's end",
       [&] {
         std::vector<std::int64_t> got;
         for (std::int64_t k = 1; k <= 128002; ++k) {
           const std::int64_t value = next();
           if (k >= 127999) got.push_back(value);
         }
         return got;
       },
       {127999, 128000, 128001, 128002}},
      {"a pass past the window, then a record by hand",
       [&] {
         column->pass(200000);
         column->settle();
         const std::int64_t passed = column->asInteger();
         return std::vector<std::int64_t>{passed, next(), next()};
       },
       {200000, 200001, 200002}},
      {"a pass within the window, then one past it",
       [&] {
         column->pass(1000);
         const std::int64_t first = next();
         column->pass(150000);
         return std::vector<std::int64_t>{first, next()};
       },
       {1001, 151002}},
      {"a seek ahead of the window",
       [&] {
         column->enableSeek();
         column->seek(250000);
         return std::vector<std::int64_t>{next(), next()};
       },
       {250000, 250001}},
      {"the window, then cursors and the column's own reads",
       [&] {
         const auto window = column->window();
         std::vector<std::int64_t> got{window.values[0], window.values[127999], window.count};
         auto cursor = column->cursor();
         std::int64_t value = 0;
         cursor->read(5, 1, &value);
         got.push_back(value);
         column->advance(window.count);
         got.push_back(next());
         cursor->read(299999, 1, &value);
         got.push_back(value);
         return got;
       },
       {1, 128000, 128000, 6, 128001, 300000}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    reopen();
    EXPECT_EQ(c.read(), c.expected);
  }
  // Written again, the file is another: its first values are read from it, not kept.
  column->close();
  e_->close();
  root_->close();
  write(kRows, [this](std::int64_t k) {
    i_->setInteger(3 * k);
    r_->setReal(0.5);
    b_->setInteger(0);
    s_->setString("s");
    for (auto* v : {i_, r_, b_, s_}) v->setState(VAR_STATE_REGULAR);
  });
  column->open();
  EXPECT_EQ(next(), 3);
  column->pass(150000);
  EXPECT_EQ(next(), 3 * 150002);
}

// The first pointer call after openWrite is skipped; N parent records give N values, the last the
// child's total. Writing is logged step by step.
TEST_F(VariableFiles, PointersAndTheWritingLog) {
  vortest::LogCapture log;
  plainRows(3);
  const auto pointers = std::dynamic_pointer_cast<vor::col::Int32Array>(root_->readEntityColumn("E@PTR"));
  ASSERT_TRUE(pointers);
  ASSERT_EQ(pointers->length(), 1);
  EXPECT_EQ(pointers->Value(0), 3);
  EXPECT_EQ(e_->columnAsString("s"), (std::vector<std::string>{"s1", "s2", "s3"}));
  EXPECT_TRUE(log.has("debug TVorEntityInternalVbfx::openWrite E: [" + dir_.path() + "/vt001.vbfx]")) << log.text();
  EXPECT_TRUE(log.has("debug TVorEntityInternalVbfx::closeWrite ROOT")) << log.text();
  EXPECT_TRUE(log.has("debug   E@ptr: 1 rows")) << log.text();
  EXPECT_TRUE(log.has("debug   E.S 3 rows")) << log.text();
  EXPECT_TRUE(log.has("debug [E] opening '" + dir_.path() + "/vt001.vbfx'")) << log.text();
}

TEST_F(VariableFiles, SeekIsArmedPerClass) {
  plainRows(20);
  // Typed variables start disarmed, text variables armed; an effective seek disarms.
  i_->open();
  i_->seek(5);
  EXPECT_EQ(read(i_), "1");
  i_->enableSeek();
  i_->seek(5);
  EXPECT_EQ(read(i_), "5");
  i_->seek(10);
  EXPECT_EQ(read(i_), "6");
  i_->close();
  i_->enableSeek();
  i_->seek(10);  // seeking also prepares a closed variable
  EXPECT_EQ(read(i_), "10");

  s_->open();
  s_->seek(3);
  EXPECT_EQ(read(s_), "s3");
  s_->seek(10);
  EXPECT_EQ(read(s_), "s4");
  s_->enableSeek();
  s_->seek(20);
  EXPECT_EQ(read(s_), "s20");
}

TEST_F(VariableFiles, SpecialValuesCompareInTheVariablesType) {
  write(2, [this](std::int64_t k) {
    i_->setInteger(k == 1 ? 99 : 98);
    r_->setReal(k == 1 ? 2.5 : std::nan(""));
    b_->setInteger(k == 1 ? 0 : 1);
    s_->setString("");
    for (auto* v : {i_, r_, b_, s_}) v->setState(VAR_STATE_REGULAR);
  });
  const double nan = std::nan("");
  struct Case {
    const char* name;
    TVorVariableInternalVbfx* variable;
    std::int64_t row;
    std::optional<double> missing, notapp;
    eVarState expected;
  } cases[] = {
      {"integer 99 against the missing code 99.9", i_, 1, 99.9, std::nullopt, VAR_STATE_MISSING},
      {"integer 99 against 99.1 as not applicable", i_, 1, std::nullopt, 99.1, VAR_STATE_NOTAPPL},
      {"integer equal to both codes", i_, 2, 98, 98, VAR_STATE_NOTAPPL},
      {"integer without codes", i_, 2, std::nullopt, std::nullopt, VAR_STATE_REGULAR},
      {"real equal to both codes", r_, 1, 2.5, 2.5, VAR_STATE_NOTAPPL},
      {"real 2.5 against 2.4", r_, 1, 2.4, std::nullopt, VAR_STATE_REGULAR},
      {"real NaN never matches", r_, 2, nan, nan, VAR_STATE_REGULAR},
      {"boolean false against missing 0", b_, 1, 0, std::nullopt, VAR_STATE_MISSING},
      {"boolean true against missing NaN", b_, 2, nan, std::nullopt, VAR_STATE_MISSING},
      {"boolean true against missing 0", b_, 2, 0, std::nullopt, VAR_STATE_REGULAR},
      {"boolean true against not applicable 5", b_, 2, std::nullopt, 5, VAR_STATE_NOTAPPL},
  };
  for (const auto& c : cases) {
    c.variable->setMissing(c.missing);
    c.variable->setNotapp(c.notapp);
    c.variable->open();
    c.variable->enableSeek();
    c.variable->seek(c.row);
    c.variable->next();
    EXPECT_EQ(c.variable->state(), c.expected) << c.name;
  }
}

TEST_F(VariableFiles, WritingAppliesStatesAndRanges) {
  i_->setMissing(-9);
  i_->setNotapp(-8);
  i_->setValidRanges({{0, 10}});
  const std::int64_t big = 3000000000LL;  // beyond 32 bits, no range on R
  write(4, [&](std::int64_t k) {
    i_->setInteger(k == 1 ? 5 : k == 2 ? 11 : 7);
    i_->setState(k == 3 ? VAR_STATE_NOTAPPL : k == 4 ? VAR_STATE_MISSING : VAR_STATE_REGULAR);
    r_->setInteger(big);
    b_->setReal(std::nan(""));
    s_->setString("Informaci\xf3n de poblaci\xf3n y vivienda de la regi\xf3n central del pa\xeds");
    for (auto* v : {r_, b_, s_}) v->setState(VAR_STATE_REGULAR);
  });
  for (auto* v : {i_, r_, b_, s_}) v->open();
  std::vector<std::string> values;
  for (int k = 0; k < 4; ++k) values.push_back(read(i_));
  // An out-of-range value goes out as missing and is counted as missing.
  EXPECT_EQ(values, (std::vector<std::string>{"5", "-9", "-8", "-9"}));
  const auto state = i_->loadState();
  EXPECT_EQ(state->total, 1);
  EXPECT_EQ(state->notApplicable, 1);
  EXPECT_EQ(state->missing, 2);
  EXPECT_EQ(read(r_), "3000000000");
  EXPECT_EQ(read(b_), "1");
  // Text that is not UTF-8 is converted on its way out; UTF-8 passes unchanged.
  const std::string text = read(s_);
  EXPECT_TRUE(utf8::is_valid(text.begin(), text.end())) << text;
  EXPECT_THAT(text, HasSubstr("Informaci\xc3\xb3n"));
}

TEST_F(VariableFiles, WritingWithoutWhatItNeedsFails) {
  EXPECT_EQ(errorOf([this] { i_->write(); }), "Invalid writer for variable E.I");
  i_->setValidRanges({{0, 10}});
  std::string error;
  write(1, [&](std::int64_t) {
    for (auto* v : {r_, b_, s_}) v->setState(VAR_STATE_REGULAR);
    i_->setInteger(50);
    i_->setState(VAR_STATE_REGULAR);
    error = errorOf([this] { i_->write(); });
    i_->setInteger(5);
    i_->setState(VAR_STATE_NOTAPPL);
    error += " | " + errorOf([this] { i_->write(); });
    i_->setState(VAR_STATE_REGULAR);
  });
  EXPECT_EQ(error,
            "Variable has range but missing value is not found: E.I | "
            "Variable is not applicable but has no not-applicable value: E.I");
  // Once the file is closed no variable keeps a writer.
  EXPECT_EQ(errorOf([this] { r_->write(); }), "Invalid writer for variable E.R");
}

TEST_F(VariableFiles, EntityFileNamesComeFromTheCreationInfo) {
  info_.database.name = "Census";
  plainRows(1);
  for (int number : {1, 1234}) {
    e_->openWrite(number);
    e_->closeWrite();
  }
  EXPECT_TRUE(std::filesystem::exists(dir_.path() + "/census001.vbfx"));
  EXPECT_TRUE(std::filesystem::exists(dir_.path() + "/census1234.vbfx"));
  EXPECT_EQ(dictionary_.entityFiles().at("E"), "census1234.vbfx");
  info_.database.folder = dir_.path() + "/missing/folder";
  EXPECT_THAT(errorOf([this] { e_->openWrite(2); }), HasSubstr("Entity [E] cannot write file ["));
}

// A source whose current record is number 7 and whose one field has a text and numbers.
class FakeSource : public TVorDatasource {
 public:
  std::string typeName() const override { return "FAKE"; }
  void initialize(std::map<std::string, std::string>&) override {}
  bool open(const std::string&) override { return true; }
  bool openData(const std::string&) override { return true; }
  bool close() override { return true; }
  bool isOpen() override { return true; }
  std::int64_t recCount() override { return 10; }
  std::int64_t recPos() override { return 7; }
  void first() override {}
  void next(TVorPushDatasource*) override {}
  bool eof() override { return false; }
  TVorDatasourceField* fieldByName(const std::string&) override { return nullptr; }
  void parseMetadata(const std::string&) override {}
  void release() override {}
  TVorCreateEntityMetadata* parseEntityMetadata(const std::string&, const std::string&) override { return nullptr; }
  TVorCreateVariableMetadata* parseVariableMetadata(const TVorVariable*, const std::string&) override {
    return nullptr;
  }
  std::tuple<std::string, std::string, std::string> metadataSchema() override { return {}; }
};

class FakeField : public TVorDatasourceField {
 public:
  FakeField(TVorDatasource* source, std::string text) : TVorDatasourceField(source), text_(std::move(text)) {}
  std::string name() override { return "F"; }
  bool isNull() override { return false; }
  std::int64_t asInteger() override { return 42; }
  double asReal() override { return 4.25; }
  std::string asString() override { return text_; }
  bool isNotApp() override { return false; }
  bool isMissing() override { return false; }

 private:
  std::string text_;
};

TEST_F(VariableFiles, ValuesFromSourceFields) {
  FakeSource source;
  TVorCreateVariableMetadata binding;
  struct Case {
    TVorVariableInternalVbfx* variable;
    const char* text;
    std::optional<int> start, length;
    const char* expected;
  } cases[] = {
      {s_, "ABCDE", 3, 2, "CD"},
      {s_, "ABCDE", 1, std::nullopt, "ABCDE"},
      {s_, "ABCDE", 5, 2, "[rec:7] Field F, invalid size found [start=5, length=2], field size=5"},
      {s_, "ABCDE", 2, std::nullopt, "[rec:7] Field F, invalid size found [start=2, length=5], field size=5"},
      {s_, "ABCDE", 0, 1, "[rec:7] Field F, invalid size found [start=0, length=1], field size=5"},
      {i_, "1234", 2, 2, "23"},
      {i_, "  3000000000 ", 1, std::nullopt, "3000000000"},
      {i_, "-17", 1, std::nullopt, "-17"},
      {i_, "12x", 1, std::nullopt, "[rec:7] Invalid value '12x' for variable 'I' with type 'integer'"},
      {i_, "   ", 1, std::nullopt, "[rec:7] Invalid value '   ' for variable 'I' with type 'integer'"},
      {i_, "9223372036854775808", 1, std::nullopt,
       "[rec:7] Invalid value '9223372036854775808' for variable 'I' with type 'integer'"},
      {r_, "x2.75", 2, 4, "2.75"},
      {r_, "1e3", 1, std::nullopt, "1000"},
      {r_, "2,5", 1, std::nullopt, "[rec:7] Invalid value '2,5' for variable 'R' with type 'real'"},
      {b_, "1", 1, std::nullopt, "1"},
      // Without a start the field's own value of the variable's type is taken.
      {i_, "ignored", std::nullopt, std::nullopt, "42"},
      {r_, "ignored", std::nullopt, std::nullopt, "4.25"},
      {s_, "whole text", std::nullopt, 3, "whole text"},
  };
  for (auto* v : {i_, r_, b_, s_}) v->createLoadState()->metadata = &binding;
  for (const auto& c : cases) {
    binding.start = c.start;
    binding.length = c.length;
    FakeField field(&source, c.text);
    std::string got;
    try {
      c.variable->setFromField(&field);
      got = c.variable->type() == VAR_TYPE_REAL ? fmt::format("{}", c.variable->asReal()) : c.variable->codeText();
    } catch (const vor::exception& e) {
      got = e.what();
    }
    EXPECT_EQ(got, c.expected) << c.variable->name() << " '" << c.text << "'";
  }
}

// A local variable reads a one-column encrypted file of its own, in batches.
TEST(LocalVariable, ReadsItsOwnFileInBatches) {
  vor::init_error_table();
  ScratchDir dir;
  constexpr std::int64_t kRows = 128001;
  std::vector<std::int64_t> integers(kRows);
  std::unique_ptr<bool[]> booleans(new bool[kRows]);
  for (std::int64_t k = 0; k < kRows; ++k) {
    integers[k] = k % 10;
    booleans[k] = k % 3 == 0;
  }
  const auto writeColumn = [&](const std::string& file, pq::Type::type type) {
    auto writer = vor::openParquetFileWriter(
        true, dir.path() + "/" + file,
        std::static_pointer_cast<pq::schema::GroupNode>(pq::schema::GroupNode::Make(
            "v", pq::Repetition::REQUIRED, {pq::schema::PrimitiveNode::Make("v", pq::Repetition::REQUIRED, type)})));
    auto* column = writer->AppendRowGroup()->NextColumn();
    if (type == pq::Type::INT64) {
      static_cast<pq::Int64Writer*>(column)->WriteBatch(kRows, nullptr, nullptr, integers.data());
    } else {
      static_cast<pq::BoolWriter*>(column)->WriteBatch(kRows, nullptr, nullptr, booleans.get());
    }
    writer->Close();
  };
  writeColumn("ints.vbfx", pq::Type::INT64);
  writeColumn("flags.vbfx", pq::Type::BOOLEAN);
  std::filesystem::create_directories(dir.path() + "/db");
  // The same name under the dictionary's path holds another type: it must not be the one read.
  writeColumn("db/ints.vbfx", pq::Type::BOOLEAN);
  TVorDictionaryVbfx dictionary;
  // The name is looked for beside the dictionary file first.
  dictionary.setFileName(dir.path() + "/x.vxdb");
  dictionary.setFilePath(dir.path() + "/db");
  auto* entity = dictionary.createEntity(nullptr);
  dictionary.setRoot(std::shared_ptr<TVorEntity>(entity));
  const auto local = [&](const std::string& file, const std::string& type) {
    auto* v = dynamic_cast<TVorVariableInternal*>(dictionary.createVariable({{"type", type}, {"local", 1}}, entity));
    entity->addVariable(v);
    v->setName(file);
    v->setFileName(file);
    v->setType(type == "integer" ? VAR_TYPE_INTEGER : VAR_TYPE_BOOLEAN);
    return v;
  };
  auto* ints = local("ints.vbfx", "integer");
  ints->setMissing(9);
  ints->setNotapp(9);
  auto* flags = local("flags.vbfx", "boolean");
  flags->setMissing(1);
  ints->open();
  flags->open();
  std::int64_t notApplicable = 0;
  for (std::int64_t k = 0; k < kRows; ++k) {
    ints->next();
    flags->next();
    ASSERT_EQ(ints->asInteger(), k % 10) << k;
    ASSERT_EQ(flags->asInteger(), k % 3 == 0 ? 1 : 0) << k;
    // Read as reals (a real-valued expression or a SUM), they keep their values.
    ASSERT_EQ(ints->asReal(), static_cast<double>(k % 10)) << k;
    ASSERT_EQ(flags->asReal(), k % 3 == 0 ? 1.0 : 0.0) << k;
    ASSERT_EQ(flags->state(), VAR_STATE_REGULAR);  // booleans know no special values
    if (ints->state() == VAR_STATE_NOTAPPL) ++notApplicable;
    ASSERT_NE(ints->state(), VAR_STATE_MISSING);  // both codes 9: not applicable wins
  }
  EXPECT_EQ(notApplicable, kRows / 10);
  EXPECT_THAT(errorOf([&] { ints->next(); }), HasSubstr("read past the end"));
  ints->close();

  // A name found nowhere, and a text variable that a local file cannot hold.
  auto* missing = local("nothing.vbfx", "integer");
  EXPECT_EQ(errorOf([&] { missing->open(); }), "**file [" + dir.path() + "/db/nothing.vbfx] not found");
  auto* text = local("ints.vbfx", "integer");
  text->setType(VAR_TYPE_STRING);
  text->open();
  EXPECT_EQ(errorOf([&] { text->next(); }), "[ints.vbfx, type=string]: TVorVariableLocal no implementado.");
}

}  // namespace
