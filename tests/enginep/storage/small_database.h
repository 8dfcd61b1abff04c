/*
 * Builds a dictionary from JSON text and drives its entity and variable writers directly, so that
 * tests get a real database on disk with known contents. The constructor only prepares the
 * creation info and the dictionary in memory; write() produces the files. Both lean on the one
 * creation info, which the dictionary reaches through its user data and from which the path
 * helpers rebuild the file names. A path therefore leads to a file only once write() has come that
 * far.
 */
#pragma once

// A small container database written the way database creation writes one: load states, entity
// files opened, values set and written record by record, pointers per parent record, files closed,
// and the container last. DB (root) -> REGION -> PERSON; PERSON has a disclosure-control column,
// REGION a compound-code column, and the root has a disclosure-control variable that its file
// must not get.

#include <fmt/format.h>

#include <cctype>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dictionary/json_dictionary.h"
#include "storage/load_state.h"
#include "storage/vxdb_operations.h"
#include "vorengine/creation_info.h"
#include "vorengine/dictionary.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/entity_internal.h"
#include "vorengine/variable.h"
#include "vorengine/variable_internal.h"

namespace vortest {

// The record-by-record value interface of a variable.
inline TVorVariableInternal* values(TVorVariable* variable) { return dynamic_cast<TVorVariableInternal*>(variable); }
inline TVorVariableInternal* values(const std::shared_ptr<TVorVariable>& variable) { return values(variable.get()); }

// Both code variables are two characters wide, so the values written must fit: region codes such
// as 01, and person numbers up to 99 in a region.
inline const char* kSmallDictionary = R"({
  "general": {"name": "small", "label": "", "author": "", "created": "20260101", "updated": "20260101"},
  "metadata": {},
  "root": {
    "name": "DB",
    "label": "Database",
    "entities": [{
      "name": "REGION",
      "label": "Region",
      "selectable": true,
      "codeVar": "REG",
      "variables": [{"name": "REG", "type": "string", "label": "Region code", "size": 2}],
      "entities": [{
        "name": "PERSON",
        "label": "Person",
        "selectable": true,
        "codeVar": "PNUM",
        "variables": [
          {"name": "PNUM", "type": "string", "label": "Person number", "size": 2},
          {"name": "AGE", "type": "integer", "label": "Age"}
        ]
      }]
    }]
  }
})";

// One age stands for one person, so the length of the list is the number of persons in the region.
struct SmallRegion {
  std::string code;
  std::vector<std::int64_t> ages;
};

// Regions 01 (two persons), 02 (none), 03 (three persons).
inline std::vector<SmallRegion> smallRegions() { return {{"01", {34, 7}}, {"02", {}}, {"03", {61, 60, 18}}}; }

class SmallDatabase {
 public:
  // Writes the entity files and the container of the database `name` into `folder`.
  SmallDatabase(const std::string& folder, const std::string& name, bool encrypted, const std::string& password = "")
      : info_(std::make_shared<TVorDatabaseCreationInfo>()) {
    info_->database.name = name;
    info_->database.folder = folder;
    info_->database.label = "Small database";
    info_->database.author = "Storage tests";
    info_->database.password = password;
    info_->database.encrypted = encrypted;
    dictionary_ = vor::newDictionaryEx();
    vor::dictionaryFromJson(dictionary_, kSmallDictionary, nullptr);
    // The dictionary gets a bare pointer and info_ keeps the object alive, so whoever holds on to
    // dictionary() must keep this SmallDatabase too.
    dictionary_->setUserData(info_.get());
  }

  std::shared_ptr<TVorDictionary> dictionary() const { return dictionary_; }
  TVorEntityInternal* entity(const std::string& name) const {
    return dynamic_cast<TVorEntityInternal*>(dictionary_->findEntity(name));
  }

  // Writes the entity files; `before` runs between the entity files and the container.
  void write(const std::function<void()>& before = nullptr) {
    auto* root = entity("DB");
    auto* region = entity("REGION");
    auto* person = entity("PERSON");
    // These columns are not in the JSON and are reached through their own getters later on. The
    // loop below gives db@sdc no value.
    root->setSdcVariable(columnVariable(root, "real", "db@sdc"));
    region->setCmpcodeVariable(columnVariable(region, "string", "region@cmpcode"));
    person->setSdcVariable(columnVariable(person, "real", "person@sdc"));
    dictionary_->forEachEntity([](TVorEntity* e) {
      e->setActive(true);
      for (auto* v : e->variables()) v->setActive(true);
    });

    // Each state takes its parent's state, hence the order from the root down.
    auto* rootState = static_cast<TVorCreateEntityState*>(root->createLoadState(nullptr));
    auto* regionState = static_cast<TVorCreateEntityState*>(region->createLoadState(rootState));
    auto* personState = static_cast<TVorCreateEntityState*>(person->createLoadState(regionState));
    // The number ends up in the file name: for a database named small, PERSON goes to
    // small002.vbfx.
    root->openWrite(0);
    region->openWrite(1);
    person->openWrite(2);

    // Like the creation program, nothing counts the root's one record.
    region->writePointer(0);
    for (const auto& r : smallRegions()) {
      // Called before the region's persons are written, with the persons counted so far: 0, 2, 2,
      // and 5 after the loop. The first call after openWrite stores nothing, so the file holds 2,
      // 2, 5, the end of each region's persons; the repeated 2 is the empty region 02.
      person->writePointer(static_cast<int>(personState->count));
      set(region, "REG", r.code);
      values(region->cmpcodeVariable())->setString(("R" + r.code).c_str());
      values(region->cmpcodeVariable())->write();
      ++regionState->count;
      // Restarts in each region, so PNUM is unique only together with REG.
      int number = 0;
      for (std::int64_t age : r.ages) {
        set(person, "PNUM", fmt::format("{:02}", ++number));
        auto* ageVariable = values(person->findVariable("AGE", false));
        ageVariable->setInteger(age);
        ageVariable->write();
        values(person->sdcVariable())->setReal(static_cast<double>(age) / 10.0);
        values(person->sdcVariable())->write();
        ++personState->count;
      }
    }
    // Gives the last region its end; without this call region 03 would have no pointer. The next
    // line does the same for the root's single record, with 3.
    person->writePointer(static_cast<int>(personState->count));
    region->writePointer(static_cast<int>(regionState->count));
    root->closeWrite();
    region->closeWrite();
    person->closeWrite();
    // A callback that throws here leaves closed entity files and no container written.
    if (before) before();
    vor::createVxdbFile(dictionary_);
  }

  std::string containerPath() const { return info_->database.folder + "/" + lower(info_->database.name) + ".vxdb"; }
  // Takes the number given to openWrite, padded to at least three digits.
  std::string entityFile(int number) const {
    return info_->database.folder + "/" + fmt::format("{}{:03}.vbfx", lower(info_->database.name), number);
  }

 private:
  static std::string lower(std::string text) {
    // The cast matters because tolower is undefined for negative char values.
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
  }
  std::shared_ptr<TVorVariable> columnVariable(TVorEntity* owner, const char* type, const std::string& name) {
    std::shared_ptr<TVorVariable> variable(
        dictionary_->createVariable({{"type", std::string(type)}, {"local", std::int32_t{0}}}, owner));
    variable->setName(name);
    return variable;
  }
  // Writes at once, so call it once per record and variable.
  static void set(TVorEntity* owner, const std::string& variable, const std::string& value) {
    auto* v = values(owner->findVariable(variable, false));
    v->setString(value.c_str());
    v->write();
  }

  // Declared before dictionary_ and so destroyed after it, which keeps the user data pointer valid
  // while the dictionary is released.
  std::shared_ptr<TVorDatabaseCreationInfo> info_;
  std::shared_ptr<TVorDictionary> dictionary_;
};

}  // namespace vortest
