// Data sources made by a plug-in, driven the way database creation drives them.
#include <memory>
#include <string>
#include <vector>

#include "error_of.h"
#include "fake_sources.h"
#include "log_capture.h"
#include "plugin_folder.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/exception.h"

namespace {

namespace fs = std::filesystem;

// Loads the fake plug-in from a folder, creates its sources by type name and runs them as a host
// would: settings, description, bindings, data, then close. The fixture supplies the loaded
// plug-in and a dictionary whose variables carry the metadata texts to be bound. The pull test
// reads record by record and then compares the fake's own list of calls, so the order of the
// statements in it matters. The push test hands the source a receiver that fails part way, and
// follows the exception from the receiver through the source and back to the caller.
class PluginSource : public vortest::PluginFolder {
 protected:
  void SetUp() override {
    PluginFolder::SetUp();
    put("fakesource", "fakesource.so");
    // Exactly one plug-in must load, because the tests create their sources by the type names it
    // registers; the assertion stops the setup otherwise.
    ASSERT_EQ(vor::load_plugins(folder_.string()), 1u);
    dictionary_ = vor::readDictionary(std::string(VOR_TEST_DATA_DIR) + "/datasource/people.json", nullptr, true);
    ASSERT_NE(dictionary_, nullptr);
  }
  void TearDown() override {
    // The dictionary goes before the base fixture is torn down, the reverse of the order in SetUp.
    dictionary_.reset();
    PluginFolder::TearDown();
  }

  TVorVariable* variable(const std::string& name) {
    TVorVariable* found = dictionary_->findVariable(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
  }

  std::shared_ptr<TVorDictionary> dictionary_;
};

TEST_F(PluginSource, PullSourceIsDrivenThroughEverySlotInCreationOrder) {
  vortest::LogCapture log;
  // The type is asked for in lower case although typeName gives "FAKEPULL", so the registry has to
  // match names without regard to case.
  auto source = vor::createDatasource("fakepull");
  ASSERT_NE(source, nullptr);
  // The cast reaches the fake's own records (settings, metadata, calls) without going through the
  // source interface, so it adds nothing to the list of calls.
  auto* fake = dynamic_cast<FakePullSource*>(source.get());
  ASSERT_NE(fake, nullptr);

  // Settings and description.
  EXPECT_EQ(source->typeName(), "FAKEPULL");
  EXPECT_FALSE(source->isPush());
  // initialize takes a non-const reference, so the settings need a named map and cannot be passed
  // as a temporary.
  std::map<std::string, std::string> settings{{"encoding", "UTF-8"}};
  source->initialize(settings);
  EXPECT_EQ(fake->settings, settings);
  source->parseMetadata(R"({"separator": ","})");
  EXPECT_EQ(fake->metadata, R"({"separator": ","})");
  EXPECT_TRUE(source->open("people.desc"));

  // Bindings: each variable's from its metadata text, then each entity's.
  std::vector<std::unique_ptr<TVorCreateVariableMetadata>> bindings;
  // PERSON.INCOME is left out here because its field does not exist in the source; it has its own
  // check below.
  for (const char* name : {"PERSON.AGE", "PERSON.NAME", "PERSON.REGION"}) {
    TVorVariable* v = variable(name);
    // The parser returns a raw pointer that the caller owns; the unique_ptr in the vector frees
    // it.
    bindings.emplace_back(source->parseVariableMetadata(v, v->metadata()));
  }
  struct Expected {
    bool lookup;
    std::string field;
    std::string record;
    int column;
  } expected[] = {{false, "AGE", "Common", 2}, {false, "NAME", "PERSON", 3}, {true, "REGION", "Common", -1}};
  for (std::size_t i = 0; i < bindings.size(); ++i) {
    auto* binding = dynamic_cast<FakeVariableMetadata*>(bindings[i].get());
    ASSERT_NE(binding, nullptr) << i;
    EXPECT_EQ(binding->lookup, expected[i].lookup) << i;
    EXPECT_EQ(binding->field, expected[i].field) << i;
    EXPECT_EQ(binding->record, expected[i].record) << i;
    EXPECT_EQ(binding->column, expected[i].column) << i;
    EXPECT_FALSE(binding->start.has_value()) << i;
  }
  // An engine exception thrown inside the plug-in reaches the host as one.
  TVorVariable* income = variable("PERSON.INCOME");
  // The delete is reached only if the parser unexpectedly returns instead of throwing, and then
  // keeps the binding from leaking.
  EXPECT_EQ(vortest::errorOf([&] { delete source->parseVariableMetadata(income, income->metadata()); }),
            "FAKEPULL: field 'INC' not found for variable 'PERSON.INCOME'");
  std::unique_ptr<TVorCreateEntityMetadata> person(source->parseEntityMetadata("PERSON", R"({"ignored": 1})"));
  EXPECT_EQ(person->record, "Common");
  EXPECT_EQ(person->recordType, "");
  EXPECT_TRUE(log.has("debug <DATASOURCE> parsing common variable metadata PERSON.AGE")) << log.text();
  EXPECT_TRUE(log.has("debug <DATASOURCE> parsing common entity metadata PERSON")) << log.text();

  // Reading.
  EXPECT_TRUE(source->openData("people.dat"));
  EXPECT_TRUE(source->isOpen());
  // The count is the sum of the four line lengths, 48, not the number of records. It is the same
  // figure that recPos reaches after the last record.
  EXPECT_EQ(source->recCount(), 9 + 13 + 13 + 13);
  EXPECT_TRUE(source->isMultiple());
  ASSERT_EQ(source->groupCount(), 2);
  EXPECT_EQ(source->group(1), std::make_tuple(std::string("PERSON"), std::string("2")));
  EXPECT_EQ(fake->recordTypes()[1]->source(), source.get());
  std::vector<std::string> rows;
  source->first();
  // This source knows it is at the end before another next is made, so eof is asked first. Four
  // records give four passes and a fifth eof that ends the loop.
  while (!source->eof()) {
    source->next(nullptr);
    TVorDatasourceField* age = source->fieldByName("AGE");
    TVorDatasourceField* name = source->fieldByName("NAME");
    ASSERT_NE(age, nullptr);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(age->owner(), source.get());
    std::string row = std::to_string(source->currentRecordType()) + " " + age->name() + "=";
    // The special states are asked before any conversion, so asInteger and asReal run only on a
    // real value. An age of 34 becomes "34/34.000000", as std::to_string writes six decimals.
    if (age->isNotApp()) {
      row += "notapp";
    } else if (age->isMissing()) {
      row += "missing";
    } else {
      row += std::to_string(age->asInteger()) + "/" + std::to_string(age->asReal());
    }
    row += " " + name->name() + "=" + (name->isNull() ? "null" : name->asString());
    rows.push_back(row + " @" + std::to_string(source->recPos()));
  }
  EXPECT_EQ(rows, (std::vector<std::string>{"1 AGE=notapp NAME=null @9", "2 AGE=34/34.000000 NAME=Ana @22",
                                            "2 AGE=missing NAME=Luis @35", "2 AGE=7/7.000000 NAME=Rosa @48"}));
  // The last record stays current after eof, so NAME still holds 'Rosa' and the failed conversion
  // can quote it.
  EXPECT_EQ(vortest::errorOf([&] { source->fieldByName("NAME")->asInteger(); }),
            "FAKEPULL: field 'NAME' holds no integer: 'Rosa'");
  EXPECT_EQ(source->fieldByName("NOSUCH"), nullptr);
  EXPECT_EQ(source->metadataSchema(), std::make_tuple(std::string(), std::string(), std::string()));
  EXPECT_TRUE(source->close());
  EXPECT_FALSE(source->isOpen());
  source->release();

  // From here the expected calls are built in the order of the statements above.
  // parseCommonVariableMetadata follows each variable, PERSON.INCOME included: the plug-in runs
  // the common parser before it finds that the field is absent.
  std::vector<std::string> calls{"typeName", "isPush", "initialize", "parseMetadata", "open people.desc"};
  for (const char* name : {"PERSON.AGE", "PERSON.NAME", "PERSON.REGION", "PERSON.INCOME"}) {
    calls.push_back(std::string("parseVariableMetadata ") + name);
    calls.push_back("parseCommonVariableMetadata");
  }
  for (const char* call : {"parseEntityMetadata PERSON", "parseCommonEntityMetadata", "openData people.dat", "isOpen",
                           "recCount", "isMultiple", "groupCount", "group", "first"}) {
    calls.push_back(call);
  }
  for (int i = 0; i < 4; ++i) {
    for (const char* call : {"eof", "next", "fieldByName AGE", "fieldByName NAME", "currentRecordType", "recPos"}) {
      calls.push_back(call);
    }
  }
  // The first eof is the one that ended the loop; the two fieldByName calls are the failed
  // conversion and the unknown name.
  for (const char* call : {"eof", "fieldByName NAME", "fieldByName NOSUCH", "metadataSchema", "close", "isOpen",
                           "release"}) {
    calls.push_back(call);
  }
  // The whole list is compared, so another recorded call on the source anywhere in this test needs
  // its entry here, in the right place.
  EXPECT_EQ(fake->calls, calls);
}

TEST_F(PluginSource, BindingErrorsOfTheCommonParserCrossThePlugin) {
  auto source = vor::createDatasource("FAKEPULL");
  TVorVariable* age = variable("PERSON.AGE");
  const std::string error = vortest::errorOf([&] { delete source->parseVariableMetadata(age, R"({"start": "12"})"); });
  // rfind with position 0 gives 0 only if the text begins with the prefix. The rest comes from the
  // JSON library and is searched for a part only.
  EXPECT_EQ(error.rfind("Invalid metadata of variable 'PERSON.AGE': ", 0), 0u) << error;
  EXPECT_NE(error.find("type must be number, but is string"), std::string::npos) << error;
}

// A receiver of the creation machine's kind: takes the ages, and fails on the third record.
class AgeReceiver final : public TVorPushDatasource {
 public:
  explicit AgeReceiver(TVorDatasource* source) : source_(source) {}

  bool push() override {
    try {
      // The count goes up before the field is read, so the third record throws without adding an
      // age and the vector ends with two entries.
      if (++records_ == 3) throw vor::exception("[rec:3] value out of range for variable 'PERSON.AGE'");
      ages.push_back(source_->fieldByName("AGE")->asString());
      return true;
    } catch (...) {
      // current_exception keeps the exception with its dynamic type, and false tells the source to
      // stop. No exception leaves push itself.
      error_ = std::current_exception();
      return false;
    }
  }
  std::exception_ptr lastError() override { return error_; }

  std::vector<std::string> ages;

 private:
  // Not owned: the source has to outlive the receiver.
  TVorDatasource* source_;
  int records_ = 0;
  std::exception_ptr error_;
};

TEST_F(PluginSource, PushSourceSeesTheReceiversOriginalError) {
  auto source = vor::createDatasource("FAKEPUSH");
  auto* fake = dynamic_cast<FakePushSource*>(source.get());
  ASSERT_NE(fake, nullptr);
  EXPECT_TRUE(source->isPush());
  EXPECT_TRUE(source->openData("people.dat"));

  AgeReceiver receiver(source.get());
  // A single next runs the whole push: the source calls push for one record after another until it
  // returns false.
  source->next(&receiver);
  EXPECT_EQ(receiver.ages, (std::vector<std::string>{"-", "34"}));
  // The source stopped at the failing record and saw the error unsliced, with its own type.
  EXPECT_EQ(source->recPos(), 35);
  EXPECT_EQ(fake->receiverError, "vor::exception: [rec:3] value out of range for variable 'PERSON.AGE'");
  // The machine rethrows it unchanged.
  EXPECT_EQ(vortest::errorOf([&] { std::rethrow_exception(receiver.lastError()); }),
            "[rec:3] value out of range for variable 'PERSON.AGE'");
}

}  // namespace
