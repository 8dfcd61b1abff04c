#pragma once

// Writes small container databases for tests the way database creation does: load states, then
// openWrite per entity (which hands out the column writers), then the records in source order with
// a writePointer per child whenever a parent record begins and once more at the end, closeWrite,
// and the container last. Records are given as a tree; values by variable name.
// Needs the engine's internals (link vorengine_static).

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "storage/dictionary_vbfx.h"
#include "storage/entity_internal_vbfx.h"
#include "storage/load_state.h"
#include "storage/variable_vbfx.h"
#include "storage/vxdb_operations.h"
#include "vorengine/comparator.h"
#include "vorengine/creation_info.h"
#include "vorengine/utils.h"
#include "vorengine/variant.h"

namespace vortest {

// One source record: its values (by variable name, case-insensitive; the names "{entity}@sdc" and
// "{entity}@cmpcode" set those columns), the states the source gives some of them, and the records
// of each child entity under it.
struct FixtureRecord {
  std::map<std::string, vor::vor_variant, vor::CaseInsensitiveComparator> values;
  std::map<std::string, eVarState, vor::CaseInsensitiveComparator> states;
  std::vector<std::pair<std::string, std::vector<FixtureRecord>>> children;
};

// A variable of the container storage, added to its entity and active.
inline TVorVariableInternalVbfx* fixtureVariable(TVorDictionary& dictionary, TVorEntity* entity,
                                                 const std::string& name, const std::string& type, int size = 0) {
  auto* variable = dynamic_cast<TVorVariableInternalVbfx*>(dictionary.createVariable({{"type", type}, {"local", 0}}, entity));
  if (variable == nullptr) throw std::runtime_error("not a container dictionary");
  variable->setName(name);
  variable->setSize(size);
  variable->setActive(true);
  entity->addVariable(variable);
  return variable;
}

// The "{entity}@sdc" (real) or "{entity}@cmpcode" (string) variable of an entity, as creation makes it.
inline void fixtureSpecialVariable(TVorDictionary& dictionary, TVorEntity* entity, bool sdc) {
  auto* internal = dynamic_cast<TVorEntityInternal*>(entity);
  std::shared_ptr<TVorVariable> variable(
      dictionary.createVariable({{"type", std::string(sdc ? "real" : "string")}, {"local", 0}}, entity));
  variable->setName(vor::toLowerCopy(entity->name()) + (sdc ? "@sdc" : "@cmpcode"));
  variable->setActive(true);
  if (sdc) {
    internal->setSdcVariable(variable);
  } else {
    internal->setCmpcodeVariable(variable);
  }
}

class FixtureWriter {
 public:
  // The dictionary's user data points at info while the files are written.
  FixtureWriter(TVorDictionaryVbfx& dictionary, TVorDatabaseCreationInfo& info)
      : dictionary_(dictionary), info_(info) {}

  // Writes every active, non-virtual entity's file for the records under the root record.
  void writeEntityFiles(const FixtureRecord& root) {
    dictionary_.setUserData(&info_);
    entities_.clear();
    dictionary_.forEachEntity([this](TVorEntity* e) {
      if (!e->isVirtual() && e->active()) entities_.push_back(vbfx(e));
    });
    for (auto* entity : entities_) {
      auto* parent = entity->parent() != nullptr ? vbfx(entity->parent()) : nullptr;
      entity->createLoadState(parent != nullptr ? parent->loadState() : nullptr);
      for (auto* variable : written(entity)) variable->createLoadState();
    }
    int number = 1;
    for (auto* entity : entities_) entity->openWrite(number++);
    writeRecord(entities_.front(), root, true);
    for (auto* entity : entities_) {
      if (entity->parent() != nullptr) entity->writePointer(static_cast<int>(state(entity)->count));
    }
    for (auto* entity : entities_) entity->closeWrite();
  }

  // What the container records and its open binds, done in place: each entity reads the file it
  // wrote, with the number of records it wrote. Used where no container is needed.
  void bindForReading() {
    dictionary_.setFilePath(info_.database.folder);
    dictionary_.setEncrypted(info_.database.encrypted);
    for (auto* entity : entities_) {
      entity->setFileName(dictionary_.entityFiles().at(vor::toLowerCopy(entity->name())));
      entity->setPopulation(state(entity)->count);
    }
  }

  static TVorEntityInternalVbfx* vbfx(TVorEntity* e) {
    auto* entity = dynamic_cast<TVorEntityInternalVbfx*>(e);
    if (entity == nullptr) throw std::runtime_error("not a container entity: " + e->name());
    return entity;
  }

 private:
  static TVorCreateEntityState* state(TVorEntityInternalVbfx* entity) {
    return static_cast<TVorCreateEntityState*>(entity->loadState());
  }

  // The variables whose columns the entity's file holds, in the order openWrite hands out writers.
  static std::vector<TVorVariableInternalVbfx*> written(TVorEntityInternalVbfx* entity) {
    std::vector<TVorVariableInternalVbfx*> out;
    if (entity->parent() != nullptr) {
      if (auto* v = dynamic_cast<TVorVariableInternalVbfx*>(entity->sdcVariable().get())) out.push_back(v);
      if (auto* v = dynamic_cast<TVorVariableInternalVbfx*>(entity->cmpcodeVariable().get())) out.push_back(v);
    }
    for (auto* variable : entity->allVariables()) {
      if (variable->active()) out.push_back(dynamic_cast<TVorVariableInternalVbfx*>(variable));
    }
    return out;
  }

  void writeRecord(TVorEntityInternalVbfx* entity, const FixtureRecord& record, bool isRoot) {
    // A parent record begins: each child hears how many records it has so far.
    for (auto* child : entity->children()) {
      if (!child->isVirtual() && child->active()) vbfx(child)->writePointer(static_cast<int>(state(vbfx(child))->count));
    }
    // The creation program never counts or writes the root's one record.
    if (!isRoot) {
      for (auto* variable : written(entity)) {
        const auto it = record.values.find(variable->name());
        if (it == record.values.end()) throw std::runtime_error("fixture record without " + variable->fullName());
        if (const auto* i = std::get_if<std::int64_t>(&it->second)) variable->setInteger(*i);
        if (const auto* d = std::get_if<double>(&it->second)) variable->setReal(*d);
        if (const auto* s = std::get_if<std::string>(&it->second)) variable->setString(s->c_str());
        const auto st = record.states.find(variable->name());
        variable->setState(st != record.states.end() ? st->second : VAR_STATE_REGULAR);
        variable->write();
      }
      ++state(entity)->count;
    }
    for (const auto& [childName, records] : record.children) {
      auto* child = vbfx(entity->findEntity(childName, false));
      for (const auto& childRecord : records) writeRecord(child, childRecord, false);
    }
  }

  TVorDictionaryVbfx& dictionary_;
  TVorDatabaseCreationInfo& info_;
  std::vector<TVorEntityInternalVbfx*> entities_;
};

// The small census of the storage tests: CENSUS -> PROVINCE (PROV code, PNAME label, PAREA) ->
// HOUSEHOLD (HHNO code (only text codes keep their size in a container), ROOMS with missing 99.9 and not-applicable 98, OWNER, "@sdc", "@cmpcode"; its
// virtual child DWELLING has WALLS and FLOORS) -> PERSON (PNUM code, AGE in [0,120] with missing 999
// and not-applicable 998, INCOME in [0,1e6] with missing -1 and not-applicable -2, NAME, WORKER,
// "@sdc"). Province 13 has no households; household 2 of province 11 has no persons.
struct CensusFixture {
  std::shared_ptr<TVorDictionaryVbfx> dictionary = std::make_shared<TVorDictionaryVbfx>();
  TVorDatabaseCreationInfo info;
  FixtureRecord root;

  CensusFixture(const std::string& folder, const std::string& name, bool encrypted) {
    info.database.name = name;
    info.database.folder = folder;
    info.database.label = "Small census";
    info.database.author = "tests";
    info.database.encrypted = encrypted;
    TVorDictionaryVbfx& d = *dictionary;
    TVorEntity* census = d.createEntity(nullptr);
    census->setName("CENSUS");
    census->setActive(true);
    d.setRoot(std::shared_ptr<TVorEntity>(census));
    TVorEntity* province = entity(census, "PROVINCE");
    province->setCodeVar(fixtureVariable(d, province, "PROV", "string", 2));
    province->setLabelVar(fixtureVariable(d, province, "PNAME", "string", 10));
    fixtureVariable(d, province, "PAREA", "real");
    TVorEntity* household = entity(province, "HOUSEHOLD");
    household->setCodeVar(fixtureVariable(d, household, "HHNO", "string", 1));
    auto* rooms = fixtureVariable(d, household, "ROOMS", "integer");
    rooms->setMissing(99.9);
    rooms->setNotapp(98);
    fixtureVariable(d, household, "OWNER", "boolean");
    fixtureSpecialVariable(d, household, true);
    fixtureSpecialVariable(d, household, false);
    TVorEntity* dwelling = d.createVirtualEntity(household);
    dwelling->setName("DWELLING");
    dwelling->setActive(true);
    fixtureVariable(d, dwelling, "WALLS", "string", 10);
    fixtureVariable(d, dwelling, "FLOORS", "integer");
    TVorEntity* person = entity(household, "PERSON");
    person->setCodeVar(fixtureVariable(d, person, "PNUM", "string", 2));
    auto* age = fixtureVariable(d, person, "AGE", "integer");
    age->setMissing(999);
    age->setNotapp(998);
    age->setValidRanges({{0, 120}});
    auto* income = fixtureVariable(d, person, "INCOME", "real");
    income->setMissing(-1);
    income->setNotapp(-2);
    income->setValidRanges({{0, 1e6}});
    fixtureVariable(d, person, "NAME", "string", 20);
    fixtureVariable(d, person, "WORKER", "boolean");
    fixtureSpecialVariable(d, person, true);

    using V = vor::vor_variant;
    const auto hh = [](const char* no, std::int64_t rooms, bool owner, const char* walls, std::int64_t floors,
                       double sdc, const char* cmpcode, std::vector<FixtureRecord> persons) {
      FixtureRecord r;
      r.values = {{"HHNO", V(std::string(no))},           {"ROOMS", V(rooms)},           {"OWNER", V(std::int64_t{owner})},
                  {"WALLS", V(std::string(walls))}, {"FLOORS", V(floors)}, {"household@sdc", V(sdc)},
                  {"household@cmpcode", V(std::string(cmpcode))}};
      r.children = {{"PERSON", std::move(persons)}};
      return r;
    };
    const auto pe = [](const char* no, std::int64_t age, double income, const char* name, bool worker, double sdc) {
      FixtureRecord r;
      r.values = {{"PNUM", V(std::string(no))},  {"AGE", V(age)},    {"INCOME", V(income)},
                  {"NAME", V(std::string(name))}, {"WORKER", V(std::int64_t{worker})}, {"person@sdc", V(sdc)}};
      return r;
    };
    const auto pr = [](const char* code, const char* name, double area, std::vector<FixtureRecord> households) {
      FixtureRecord r;
      r.values = {{"PROV", V(std::string(code))}, {"PNAME", V(std::string(name))}, {"PAREA", V(area)}};
      r.children = {{"HOUSEHOLD", std::move(households)}};
      return r;
    };
    FixtureRecord na = pe("01", 45, 0, "Luz", false, 0.25);
    na.states["INCOME"] = VAR_STATE_NOTAPPL;
    FixtureRecord mv = pe("02", 3000000000LL, 10, "Eva", true, 0.75);
    FixtureRecord bruno = pe("02", 0, 20, "Bruno", false, 0.2);
    bruno.states["AGE"] = VAR_STATE_NOTAPPL;
    mv.states["AGE"] = VAR_STATE_MISSING;
    root.children = {
        {"PROVINCE",
         {pr("11", "Norte", 100.5,
             {hh("1", 3, true, "adobe", 1, 0.5, "111",
                 {pe("01", 30, 1500.25, "Ana", true, 0.1), bruno}),
              hh("2", 98, false, "brick", 2, 1.5, "112", {}),
              hh("3", 99, true, "wood", 1, 2.5, "113", {pe("01", 200, 2e6, "Jos\xc3\xa9", false, 0.3)})}),
          pr("12", "Sur", 50.0, {hh("1", 4, false, "stone", 3, 3.5, "121", {na, mv})}),
          pr("13", "Este", 0.0, {})}}};
  }

  static TVorEntity* entity(TVorEntity* parent, const std::string& name) {
    TVorEntity* e = parent->dictionary()->createEntity(parent);
    e->setName(name);
    e->setSelectable(true);
    e->setActive(true);
    return e;
  }

  // Writes the entity files and, last, the container; answers the container's path.
  std::string writeDatabase() {
    FixtureWriter writer(*dictionary, info);
    writer.writeEntityFiles(root);
    vor::createVxdbFile(dictionary);
    return info.database.folder + "/" + vor::toLowerCopy(info.database.name) + ".vxdb";
  }

  // Writes the entity files into the folder; the dictionary then reads them in place.
  void writeAndBind() {
    FixtureWriter writer(*dictionary, info);
    writer.writeEntityFiles(root);
    writer.bindForReading();
  }
};

}  // namespace vortest
