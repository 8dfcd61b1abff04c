// The common parser of variable bindings, through a source of the host's own.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "log_capture.h"
#include "vorengine/datasource.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/exception.h"
#include "vorengine/messages.h"
#include "vorengine/variable.h"

namespace {

// Only the common parsers are of interest; the other operations are never called.
class BindingSource : public TVorDatasource {
 public:
  using TVorDatasource::parseCommonEntityMetadata;
  using TVorDatasource::parseCommonVariableMetadata;

  // Fixed answers for the rest of the interface: false, zero, null or empty, and eof is true, so
  // the source never claims to hold data.
  std::string typeName() const override { return "BINDING"; }
  void initialize(std::map<std::string, std::string>&) override {}
  bool open(const std::string&) override { return false; }
  bool openData(const std::string&) override { return false; }
  bool close() override { return false; }
  bool isOpen() override { return false; }
  std::int64_t recCount() override { return 0; }
  std::int64_t recPos() override { return 0; }
  void first() override {}
  void next(TVorPushDatasource*) override {}
  bool eof() override { return true; }
  TVorDatasourceField* fieldByName(const std::string&) override { return nullptr; }
  void parseMetadata(const std::string&) override {}
  void release() override {}
  TVorCreateEntityMetadata* parseEntityMetadata(const std::string&, const std::string&) override { return nullptr; }
  TVorCreateVariableMetadata* parseVariableMetadata(const TVorVariable*, const std::string&) override {
    return nullptr;
  }
  std::tuple<std::string, std::string, std::string> metadataSchema() override { return {}; }
};

class VariableBinding : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes before the dictionary is read and before any parser can fail, since the tests compare
    // the texts of engine errors.
    vor::init_error_table();
    dictionary_ = vor::readDictionary(std::string(VOR_TEST_DATA_DIR) + "/datasource/people.json", nullptr, true);
    ASSERT_NE(dictionary_, nullptr);
    age_ = dictionary_->findVariable("PERSON.AGE");
    ASSERT_NE(age_, nullptr);
  }

  std::shared_ptr<TVorDictionary> dictionary_;
  // Borrowed from dictionary_, never deleted here, and of use only while the dictionary lives.
  TVorVariable* age_ = nullptr;
  BindingSource source_;
};

// An absent number shows as "-", which keeps it apart from a start or length of 0.
std::string show(const std::optional<int>& value) { return value ? std::to_string(*value) : "-"; }

// Checks the defaults. Empty text counts as an empty object; a missing or empty field becomes AGE,
// a missing or empty record becomes Common, lookup is false, and start and length stay unset. Keys
// the parser does not know, such as range, are passed over.
TEST_F(VariableBinding, TextsGiveTheirBindings) {
  struct Case {
    std::string text;
    std::string binding;  // lookup field record start length
  } cases[] = {
      {"", "0 AGE Common - -"},
      {"{}", "0 AGE Common - -"},
      {R"({"record": ""})", "0 AGE Common - -"},
      {R"({"record": "PERSON", "field": ""})", "0 AGE PERSON - -"},
      {R"({"lookup": true})", "1 AGE Common - -"},
      {R"({"field": "P03", "start": 12, "length": 2})", "0 P03 Common 12 2"},
      {R"({"start": 1})", "0 AGE Common 1 -"},
      {R"({"range": [{"min": 0, "max": 120}], "length": 3})", "0 AGE Common - 3"},
  };
  for (const auto& c : cases) {
    // A new binding for each text, so that no value from an earlier row can pass for a default.
    TVorCreateVariableMetadata binding;
    source_.parseCommonVariableMetadata(age_, c.text, &binding);
    // std::to_string turns the bool into 0 or 1, the first column of the expected text.
    EXPECT_EQ(std::to_string(binding.lookup) + " " + binding.field + " " + binding.record + " " + show(binding.start) +
                  " " + show(binding.length),
              c.binding)
        << c.text;
  }
}

// The texts fail in different ways: not an object, broken JSON, wrong type, not a whole number,
// and outside the range of int. 4294967298 is 2^32 + 2 and would shrink to 2 if it were narrowed
// unchecked; -2147483649 is one below the smallest 32-bit int. A null length is an error, although
// an absent one is allowed.
TEST_F(VariableBinding, FaultyTextsNameTheVariable) {
  struct Case {
    std::string text;
    std::string detail;  // part of the message after the variable
  } cases[] = {
      {"[1, 2]", "cannot use value() with array"},
      {"12", "cannot use value() with number"},
      {R"({"field": "P03")", "parse error at line 1, column 16"},
      {R"({"start": "12"})", "type must be number, but is string"},
      {R"({"length": null})", "type must be number, but is null"},
      {R"({"record": 5})", "type must be string, but is number"},
      {R"({"lookup": "yes"})", "type must be boolean, but is string"},
      {R"({"start": 1.5})", "\"start\" is not an integer: 1.5"},
      {R"({"start": true})", "\"start\" is not an integer: true"},
      {R"({"length": 4294967298})", "\"length\" is out of range: 4294967298"},
      {R"({"start": -2147483649})", "\"start\" is out of range: -2147483649"},
  };
  for (const auto& c : cases) {
    TVorCreateVariableMetadata binding;
    // A mark to recognise later: a parser that stored values as it went would already have
    // replaced it, for instance with AGE, before failing on start.
    binding.field = "KEPT";
    try {
      // Only vor::exception is caught below, so a JSON library exception that came through
      // unconverted would fail the test.
      source_.parseCommonVariableMetadata(age_, c.text, &binding);
      ADD_FAILURE() << "no exception for " << c.text;
    } catch (const vor::exception& e) {
      const std::string what = e.what();
      EXPECT_EQ(what.rfind("Invalid metadata of variable 'PERSON.AGE': ", 0), 0u) << what;
      // Only a part is compared, because the words around it may come from the JSON library.
      EXPECT_NE(what.find(c.detail), std::string::npos) << what;
    }
    // A failed parse leaves the binding as it was.
    EXPECT_EQ(binding.field, "KEPT") << c.text;
    EXPECT_EQ(binding.record, "") << c.text;
  }
}

TEST_F(VariableBinding, ParsersLogWhatTheyParse) {
  // The capture has to exist before the parsers run, as the test compares the complete log text,
  // two lines in call order.
  vortest::LogCapture log;
  TVorCreateEntityMetadata entity;
  entity.recordType = "2";
  // This text would make a JSON parser throw, so a quiet return shows that it is not parsed.
  source_.parseCommonEntityMetadata("PERSON", "not even JSON", &entity);
  // The entity's text is not read: the binding stays as it was.
  EXPECT_EQ(entity.recordType, "2");
  // Common is the entity binding's own default. A variable binding starts with an empty record
  // instead and gets Common from its parser.
  EXPECT_EQ(entity.record, "Common");
  TVorCreateVariableMetadata variable;
  source_.parseCommonVariableMetadata(age_, "", &variable);
  EXPECT_EQ(log.text(),
            "debug <DATASOURCE> parsing common entity metadata PERSON\n"
            "debug <DATASOURCE> parsing common variable metadata PERSON.AGE\n");
}

}  // namespace
