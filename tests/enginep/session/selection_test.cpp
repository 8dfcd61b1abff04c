// Selections of areas: the membership rule over a province/district hierarchy, selection files
// and their errors.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "scratch_dir.h"
#include "foundation/messages.h"
#include "memory_dictionary.h"
#include "session/selection_internal.h"
#include "vorengine/entity.h"
#include "vorengine/exception.h"
#include "vorengine/selection.h"

namespace {

using Codes = std::vector<std::pair<std::string, bool>>;

// Checks which areas a selection contains, for selections read from JSON files and for ones built
// by calls. Codes are hierarchical: each level appends its own digits to its parent's code, so
// village 102003 lies in district 102 and province 1. Adding a code also records its ancestors,
// flagged false as derived, while codes named outright are flagged true. Membership climbs from an
// area towards the top and succeeds at an explicit code; a derived one admits only itself. The
// fixture adds REGION beside PROVINCE as a branch that selections of the other branch must leave
// alone.
class Selection : public ::testing::Test {
 protected:
  void SetUp() override {
    vor::init_error_table();
    dictionary_ = std::make_unique<vortest::MemoryDictionary>();
    country_ = dictionary_->entity(nullptr, "COUNTRY");
    province_ = level(country_, "PROVINCE", "PCODE", 1);
    district_ = level(province_, "DISTRICT", "DCODE", 2);
    village_ = level(district_, "VILLAGE", "VCODE", 3);
    region_ = level(country_, "REGION", "RCODE", 1);
  }

  // The width counts only the digits this level adds: a DISTRICT has width 2 but its full code,
  // such as 102, has three digits with the province in front.
  TVorEntity* level(TVorEntity* parent, const std::string& name, const std::string& code, int width) {
    TVorEntity* entity = dictionary_->entity(parent, name);
    entity->setCodeVar(dictionary_->variable(entity, code, "string", {}, width));
    return entity;
  }

  // Every call writes the same file name, so a later load replaces the file of an earlier one; the
  // selections already loaded are separate objects.
  std::shared_ptr<TVorSelection> load(const std::string& json) {
    return vor::loadSelection(dictionary_.get(), scratch_.write("selection.json", json));
  }

  ScratchDir scratch_;
  std::unique_ptr<vortest::MemoryDictionary> dictionary_;
  TVorEntity* country_ = nullptr;
  TVorEntity* province_ = nullptr;
  TVorEntity* district_ = nullptr;
  TVorEntity* village_ = nullptr;
  TVorEntity* region_ = nullptr;
};

TEST_F(Selection, DistrictCodeSelectsItselfAndDerivesItsProvince) {
  const auto selection = load(R"({"label": "one district", "selections": [{"entity": "DISTRICT", "codes": ["102"]}]})");
  EXPECT_EQ(selection->label(), "one district");
  // Type 0 marks a selection read from a file; one made by createSelection has type 1.
  EXPECT_EQ(selection->type(), 0);
  EXPECT_EQ(selection->codes(district_), (Codes{{"102", true}}));
  // The file names no province; 1 is cut from the front of 102 and flagged false because it is
  // derived.
  EXPECT_EQ(selection->codes(province_), (Codes{{"1", false}}));
  EXPECT_TRUE(selection->codes(country_).empty());

  // Province 1 is contained although only derived, but it does not bring in district 103. Villages
  // and regions have no codes in this selection, so any code passes, even one that fits no
  // district. COUNTRY has no code variable and is not contained.
  const struct {
    TVorEntity* entity;
    const char* code;
    bool contained;
  } cases[] = {
      {district_, "102", true},  {district_, "103", false}, {province_, "1", true},
      {province_, "2", false},   {country_, "", false},      {village_, "102001", true},  // not restricted
      {village_, "999999", true}, {region_, "7", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(selection->contains(c.entity, c.code), c.contained) << c.entity->name() << " " << c.code;
    // The overload taking a name must give the same answer as the one taking the entity.
    EXPECT_EQ(selection->contains(c.entity->name(), c.code), c.contained) << c.entity->name() << " " << c.code;
  }
  EXPECT_TRUE(selection->hasEntity(district_));
  EXPECT_TRUE(selection->hasEntity(province_));
  EXPECT_FALSE(selection->hasEntity(country_));
  EXPECT_FALSE(selection->hasEntity(village_));
  EXPECT_FALSE(selection->hasEntity(region_));
}

TEST_F(Selection, ExplicitAncestorSelectsEveryDescendantWhateverTheOrder) {
  // The second text also gives the province codes as a plain string instead of a list, and both
  // forms must read alike.
  const std::string orders[] = {
      R"({"selections": [{"entity": "DISTRICT", "codes": ["102"]}, {"entity": "PROVINCE", "codes": ["1"]}]})",
      R"({"selections": [{"entity": "PROVINCE", "codes": "1"}, {"entity": "DISTRICT", "codes": ["102"]}]})",
  };
  for (const auto& json : orders) {
    const auto selection = load(json);
    EXPECT_EQ(selection->codes(province_), (Codes{{"1", true}})) << json;
    EXPECT_EQ(selection->codes(district_), (Codes{{"102", true}})) << json;
    // District 103 is listed nowhere; it is contained because its province 1 was named explicitly.
    // District 201 climbs to province 2, which was not, and is refused.
    EXPECT_TRUE(selection->contains(district_, "103")) << json;
    EXPECT_TRUE(selection->contains(district_, "102")) << json;
    EXPECT_FALSE(selection->contains(district_, "201")) << json;
  }
  // The climb cuts each level's own width: village 102003 climbs to district 102, province 1.
  const auto deep = load(R"({"selections": [{"entity": "PROVINCE", "codes": ["1"]}, {"entity": "VILLAGE", "codes": ["201001"]}]})");
  EXPECT_TRUE(deep->contains(village_, "102003"));
  // Village 201001 gets in by being named itself, since neither its district nor its province was
  // chosen.
  EXPECT_TRUE(deep->contains(village_, "201001"));
  EXPECT_FALSE(deep->contains(village_, "201002"));  // district 201 is only derived
  EXPECT_EQ(deep->codes(district_), (Codes{{"201", false}}));
}

TEST_F(Selection, FilesWithoutSelectionsRestrictNothing) {
  // A missing member, a null, an empty list and an empty object all count as no selection.
  for (const char* json : {R"({})", R"({"selections": null})", R"({"selections": []})", R"({"selections": {}})"}) {
    const auto selection = load(json);
    EXPECT_FALSE(selection->hasEntity(district_)) << json;
    EXPECT_TRUE(selection->contains(district_, "999")) << json;
    // COUNTRY stays outside even when nothing is restricted, unlike the district above.
    EXPECT_FALSE(selection->contains(country_, "")) << json;
  }
}

TEST_F(Selection, BadFilesAndUnknownEntitiesRaiseEngineErrors) {
  const struct {
    const char* json;
    const char* fragment;
  } cases[] = {
      {R"({"selections": [{"entity": "NOSUCH", "codes": ["1"]}]})", "entity [NOSUCH] not found"},
      {R"({"selections": [{"codes": ["1"]}]})", "entity [] not found"},
      {R"({"selections": [)", "selection.json"},
      {R"([1, 2])", "the top level is not an object"},
      {R"({"selections": [{"entity": 3, "codes": ["1"]}]})", "selection.json"},
      {R"({"selections": [{"entity": "DISTRICT", "codes": [102]}]})", "selection.json"},
      {R"({"selections": ["DISTRICT"]})", "is not an object"},
      {R"({"label": 5})", "selection.json"},
      // An element without codes, misspelt or left out, would select everything: refused.
      {R"({"selections": [{"entity": "DISTRICT", "code": ["102"]}]})", "selection 0 has no [codes] member"},
      {R"({"label": "x", "selections": [{"entity": "DISTRICT"}]})", "selection 0 has no [codes] member"},
      {R"({"selections": [{"entity": "DISTRICT", "codes": ["102"]}, {"entity": "REGION", "code": "1"}]})",
       "selection 1 has no [codes] member"},
  };
  for (const auto& c : cases) {
    // The failure added after load runs only if nothing was thrown; without it, a file that was
    // wrongly accepted would pass unnoticed.
    try {
      load(c.json);
      ADD_FAILURE() << "expected vor::exception for " << c.json;
    } catch (const vor::exception& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find(c.fragment), std::string::npos) << what;
      // Each message must also name the file, so that a user can tell which selection is at fault.
      EXPECT_NE(what.find("selection.json"), std::string::npos) << what;
    }
  }
  try {
    load(R"({"selections": [{"entity": "DISTRICT", "code": ["102"]}]})");
    ADD_FAILURE() << "a file without codes was read";
  } catch (vor::exception& e) {
    // One of the cases above is repeated to pin the error number and the whole message, where the
    // loop looks only for fragments.
    EXPECT_EQ(e.error_code(), 121);
    EXPECT_EQ(std::string(e.what()),
              "selection file [" + scratch_.path("selection.json") + "]: selection 0 has no [codes] member");
  }
  try {
    vor::loadSelection(dictionary_.get(), scratch_.path() + "/absent.json");
    ADD_FAILURE() << "expected the missing-file error";
  } catch (const vor::exception& e) {
    // A file that does not exist has an error of its own, number 8, formatted with the path.
    EXPECT_EQ(std::string(e.what()), vor::formatErrorMessage(8, scratch_.path() + "/absent.json"));
  }

  const auto made = vor::createSelection(dictionary_.get());
  // The unary plus turns each lambda into a plain function pointer; without it the two would have
  // different types and could not share one list. Asking about an unknown entity is an error just
  // like adding one, not a simple false.
  for (auto call : {+[](TVorSelection& s) { s.add("NOSUCH", "1", true); },
                    +[](TVorSelection& s) { (void)s.contains("NOSUCH", "1"); }}) {
    try {
      call(*made);
      ADD_FAILURE() << "expected the unknown-entity error";
    } catch (vor::exception& e) {
      EXPECT_EQ(e.error_code(), 10);
      EXPECT_STREQ(e.what(), "entity [NOSUCH] not found");
    }
  }
}

TEST_F(Selection, MadeSelectionsSourcesAndActivation) {
  const auto made = vor::createSelection(dictionary_.get());
  EXPECT_EQ(made->type(), 1);
  EXPECT_EQ(made->source(), "");
  EXPECT_EQ(made->reserved(), 0);
  made->add("DISTRICT", "102", true);
  // The flag can rise from derived to explicit but does not fall back: after true and then false
  // for 102, one entry remains and it is still true.
  made->add(district_, "102", false);  // a later derived mention keeps it explicit
  EXPECT_EQ(made->codes(district_), (Codes{{"102", true}}));
  EXPECT_EQ(made->dictionary(), dictionary_.get());

  const auto file = load(R"({"selections": [{"entity": "VILLAGE", "codes": ["102003"]}]})");
  EXPECT_EQ(file->source(), scratch_.path() + "/selection.json");
  // Only the village is named in the file, yet its district 102 and province 1 are switched on
  // with it, each together with its code variable. REGION is on no path to that village and stays
  // inactive.
  file->activate();
  for (TVorEntity* e : {province_, district_, village_}) {
    EXPECT_TRUE(e->active()) << e->name();
    EXPECT_TRUE(e->codeVar()->active()) << e->name();
  }
  EXPECT_FALSE(region_->active());
}

}  // namespace
