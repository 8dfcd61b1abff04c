// Creation programs laid out for small dictionaries, compared with their reviewed listings. Object
// addresses that the listing prints as numbers (source, fields, lookups) are replaced by names.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "command.h"
#include "create_fake_source.h"
#include "datasource/create_metadata.h"
#include "dictionary/json_dictionary.h"
#include "storage/load_state.h"
#include "vm/create_assembler.h"
#include "vorengine/dictionary.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/entity_internal.h"
#include "vorengine/variable_internal.h"

namespace {

namespace fs = std::filesystem;
using vortest::CreateFakeSource;

// Gives an address as the signed 64-bit number whose decimal text listing() looks for among the
// printed lines.
std::int64_t word(const void* object) { return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(object)); }

// One test case: a dictionary, the source it loads from and what is switched on in it. The name is
// also the file name of the golden listing.
struct Layout {
  std::string name;
  std::string dictionary;  // the "root" object of a JSON dictionary
  // Field names the fake source offers; listing() turns the address of each into a name such as
  // <field AGE>.
  std::vector<std::string> fields;
  // Record name and record type. A variable picks its record by name through its "record"
  // metadata; the type is text here but has to read as a number when the program is assembled.
  std::vector<std::pair<std::string, std::string>> groups;
  // Entity -> SDC, compound code, check sequence.
  std::map<std::string, std::tuple<bool, bool, bool>> entities;
  // Full names of the variables to activate besides the code variables.
  std::set<std::string> active;
  // JSON array text, placed as it stands into the creation metadata.
  std::string lookups = "[]";
};

// Prepares the dictionary as database creation does: activity, key variables, creation states
// with the source's bindings.
class Prepared {
 public:
  // The order of the steps matters: entities are activated and given their key variables first,
  // then variables are activated and bound, and last the entity states are created, which take the
  // sequence flags stored in the first step.
  explicit Prepared(const Layout& layout) : source_(layout.fields, {}) {
    source_.groups = layout.groups;
    dictionary_ = vor::newDictionaryEx();
    // Doubled braces are literal braces to fmt; the single {} at the end takes the layout's root
    // object.
    vor::dictionaryFromJson(dictionary_,
                            fmt::format(R"({{"general": {{"name": "g", "label": "", "author": "", "created": "20260101",
                                         "updated": "20260101"}}, "metadata": {{}}, "root": {}}})",
                                        layout.dictionary),
                            nullptr);
    metadata_ = std::make_unique<TVorCreateMetadata>(
        fmt::format(R"({{"datasource": {{"type": "FAKECREATE"}}, "lookup": {}}})", layout.lookups));
    // The layouts' entity maps do not list the root, so it is activated separately.
    dictionary_->root()->setActive(true);
    // Every name in the map must exist in the dictionary, since the entity found is used without a
    // null check.
    for (const auto& [name, flags] : layout.entities) {
      auto* entity = dynamic_cast<TVorEntityInternal*>(dictionary_->findEntity(name));
      entity->setActive(true);
      if (entity->codeVar() != nullptr) entity->codeVar()->setActive(true);
      const auto& [sdc, compound, sequence] = flags;
      if (sdc) entity->setSdcVariable(key(entity, "real", "@sdc"));
      if (compound) entity->setCmpcodeVariable(key(entity, "string", "@cmpcode"));
      // The entity has no load state yet, so the flag is kept by name until the last pass can
      // store it.
      sequences_[name] = sequence;
    }
    dictionary_->forEachVariable([&](TVorVariable* variable) {
      if (layout.active.count(variable->fullName()) != 0) variable->setActive(true);
      TVorEntity* owner = variable->entity();
      // An inactive variable gets no load state unless it is its entity's label variable. In the
      // layout inactive_and_label, C.X is skipped here while C.CNAME, just as inactive, is bound.
      if (!variable->active() && owner->labelVar() != variable) return;
      auto state = dynamic_cast<TVorVariableInternal*>(variable)->createLoadState();
      bindings_.emplace_back(source_.parseVariableMetadata(variable, variable->metadata()));
      // The state keeps only a raw pointer; bindings_ owns the object. Because the vector holds
      // unique_ptrs, the pointer stays good when the vector grows.
      state->metadata = bindings_.back().get();
    });
    dictionary_->forEachEntity([&](TVorEntity* entity) {
      // A virtual entity gets no state of its own even when active. VC is skipped here, although
      // its variable B was bound in the pass above.
      if (!entity->active() || entity->isVirtual()) return;
      auto* internal = dynamic_cast<TVorEntityInternal*>(entity);
      // The new state is linked to the parent's, so the parent's state has to be there before a
      // child's is created.
      void* parent = entity->parent() ? dynamic_cast<TVorEntityInternal*>(entity->parent())->loadState() : nullptr;
      auto* state = static_cast<TVorCreateEntityState*>(internal->createLoadState(parent));
      entityBindings_.emplace_back(source_.parseEntityMetadata(entity->name(), entity->metadata()));
      state->metadata = entityBindings_.back().get();
      // An entity missing from the map, such as the root, reads as false through operator[].
      state->entry.checkSequence = sequences_[entity->name()];
    });
  }

  // Assembles the creation program and returns its printed lines with run-dependent addresses
  // replaced by names, so that the text can be compared between runs. The caller must set fields
  // first, or field addresses stay in the listing as bare numbers. Exceptions from the assembler
  // pass through to the caller.
  std::vector<std::string> listing() {
    TVorCreateAssembler assembler(dictionary_.get());
    assembler.assemble(&source_, metadata_.get());
    std::map<std::string, std::string> names{{std::to_string(word(&source_)), "<source>"}};
    for (const auto& field : source_names()) {
      names[std::to_string(word(source_.fieldByName(field)))] = "<field " + field + ">";
    }
    for (auto* entry : metadata_->lookups) names[std::to_string(word(entry))] = "<lookup " + entry->name + ">";
    std::vector<std::string> lines = assembler.print_assembler();
    for (auto& line : lines) {
      // Leading blanks are dropped before the lookup, and the whole rest of the line must equal an
      // address; a number inside a longer line is left alone. A line without any non-blank
      // character is taken from position 0, since substr(npos) would throw.
      const auto text = line.substr(line.find_first_not_of(' ') == std::string::npos ? 0 : line.find_first_not_of(' '));
      if (const auto found = names.find(text); found != names.end()) line = "       " + found->second;
    }
    // The two loop positions are not part of the printed program; as an extra last line they are
    // held by the golden file too.
    lines.push_back(fmt::format("loopBody={} loopEnd={}", assembler.loopBody, assembler.loopEnd));
    return lines;
  }

  // Set by the test after construction, from the same layout the source was built with.
  std::vector<std::string> fields;

 private:
  std::vector<std::string> source_names() const { return fields; }
  // Makes an active, non-local variable for an entity and names it after the entity in lower case
  // plus the suffix: for H and "@sdc" the name is h@sdc.
  std::shared_ptr<TVorVariable> key(TVorEntity* entity, const char* type, const std::string& suffix) {
    std::shared_ptr<TVorVariable> variable(
        dictionary_->createVariable({{"type", std::string(type)}, {"local", std::int32_t{0}}}, entity));
    std::string lower = entity->name();
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    variable->setName(lower + suffix);
    variable->setActive(true);
    return variable;
  }

  CreateFakeSource source_;
  std::shared_ptr<TVorDictionary> dictionary_;
  std::unique_ptr<TVorCreateMetadata> metadata_;
  std::map<std::string, bool> sequences_;
  // These two vectors own the bindings that the load states point to, so they must live as long as
  // the states are used.
  std::vector<std::unique_ptr<TVorCreateVariableMetadata>> bindings_;
  std::vector<std::unique_ptr<TVorCreateEntityMetadata>> entityBindings_;
};

// The order counts: the record type test below takes two_records by its index 1. Renaming a layout
// also changes which golden file it is compared with.
std::vector<Layout> layouts() {
  return {
      // A root without variables and one child without a code variable.
      {"one_record",
       R"({"name": "R", "label": "", "entities": [{"name": "C", "label": "",
           "variables": [{"name": "V", "type": "integer", "label": ""}]}]})",
       {"V"},
       {},
       {{"C", {false, false, false}}},
       {"C.V"}},
      // Households (code on every record) with persons (code on their own record), keys and a lookup.
      {"two_records",
       R"({"name": "R", "label": "", "entities": [{"name": "H", "label": "", "selectable": true, "codeVar": "HH",
           "labelVar": "HNAME",
           "variables": [{"name": "HH", "type": "string", "label": "", "size": 3},
                         {"name": "HNAME", "type": "string", "label": "", "size": 10, "metadata": {"lookup": true}},
                         {"name": "ROOMS", "type": "integer", "label": "", "metadata": {"record": "HREC"}}],
           "entities": [{"name": "P", "label": "", "selectable": true, "codeVar": "PNO",
             "variables": [{"name": "PNO", "type": "string", "label": "", "size": 2, "metadata": {"record": "PREC"}},
                           {"name": "AGE", "type": "integer", "label": "", "metadata": {"record": "PREC"}}]}]}]})",
       {"TYPE", "HH", "HNAME", "ROOMS", "PNO", "AGE"},
       {{"HREC", "1"}, {"PREC", "2"}},
       {{"H", {true, true, true}}, {"P", {true, false, true}}},
       {"H.HNAME", "H.ROOMS", "P.AGE"},
       R"([{"name": "HNAME", "label": "", "file": "names.txt", "separator": ";"}])"},
      // A virtual child's variables are its parent's columns; the real grandchild keeps its loop.
      {"virtual_entity",
       R"({"name": "R", "label": "", "entities": [{"name": "C", "label": "", "selectable": true, "codeVar": "CC",
           "variables": [{"name": "CC", "type": "string", "label": "", "size": 2},
                         {"name": "A", "type": "integer", "label": ""}],
           "entities": [{"name": "VC", "label": "", "virtual": true,
                         "variables": [{"name": "B", "type": "integer", "label": ""}]},
                        {"name": "D", "label": "", "codeVar": "DD",
                         "variables": [{"name": "DD", "type": "string", "label": "", "size": 1},
                                       {"name": "E", "type": "real", "label": ""}]}]}]})",
       {"CC", "A", "B", "DD", "E"},
       {},
       {{"C", {false, false, false}}, {"D", {false, true, false}}, {"VC", {false, false, false}}},
       {"C.A", "VC.B", "D.E"}},
      // An inactive variable is left out entirely; the label variable loads and closes while inactive.
      {"inactive_and_label",
       R"({"name": "R", "label": "", "entities": [{"name": "C", "label": "", "selectable": true, "codeVar": "CC",
           "labelVar": "CNAME",
           "variables": [{"name": "CC", "type": "string", "label": "", "size": 2},
                         {"name": "CNAME", "type": "string", "label": "", "size": 8},
                         {"name": "X", "type": "integer", "label": ""},
                         {"name": "Y", "type": "integer", "label": ""}]}]})",
       {"CC", "CNAME", "X", "Y"},
       {},
       {{"C", {false, false, false}}},
       {"C.Y"}},
  };
}

// Each layout gets its own Prepared, so no activity or load state carries over from one to the
// next.
TEST(CreateAssemblerGolden, ListingsOfTheLayouts) {
  for (const auto& layout : layouts()) {
    SCOPED_TRACE(layout.name);
    Prepared prepared(layout);
    prepared.fields = layout.fields;
    std::string text;
    for (const auto& line : prepared.listing()) text += line + "\n";
    const fs::path golden = fs::path(VOR_TEST_DATA_DIR) / "vm" / "create" / (layout.name + ".txt");
    // In updating mode the listing is written as the new golden and nothing is compared. Binary
    // mode keeps the line ends as "\n" on every platform.
    if (vortest::updatingGoldens()) {
      std::ofstream(golden, std::ios::binary) << text;
      continue;
    }
    EXPECT_EQ(text, vortest::readFile(golden));
  }
}

// Both parts build Prepared outside the try block, so the expected exception has to come from
// listing(), which assembles the program. Its result is not needed.
TEST(CreateAssembler, ARecordTypeThatIsNoNumberFailsTheLayout) {
  Layout layout = layouts()[1];
  // "x1" has no digit at its start, so no number can be read from it at all.
  layout.groups = {{"HREC", "x1"}, {"PREC", "2"}};
  Prepared prepared(layout);
  prepared.fields = layout.fields;
  try {
    prepared.listing();
    ADD_FAILURE() << "no exception";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "invalid stoi argument");
  }
  // Leading blanks, a sign and trailing text are accepted: " +1x" reads as 1. The failure
  // therefore comes from the other record, whose 99999999999 exceeds the largest 32-bit int,
  // 2147483647, and the exception type changes to out_of_range.
  layout.groups = {{"HREC", " +1x"}, {"PREC", "99999999999"}};
  Prepared wide(layout);
  wide.fields = layout.fields;
  try {
    wide.listing();
    ADD_FAILURE() << "no exception";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "stoi argument out of range");
  }
}

}  // namespace
