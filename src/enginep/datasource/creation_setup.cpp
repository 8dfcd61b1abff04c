/*
 * Switches on the entities and variables a creation configuration asks for, checks the result, and
 * ties the active ones to the bindings a source parses for them. Activation has to come first,
 * because both the code variable check and the binding pass over whatever is inactive. The
 * creation states hold plain pointers to bindings owned by TCreationBindings, so releasing must
 * happen while those states are still alive.
 */
#include "datasource/creation_setup.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <string>

#include "foundation/messages.h"
#include "storage/load_state.h"
#include "vorengine/entity.h"
#include "vorengine/entity_internal.h"
#include "vorengine/exception.h"
#include "vorengine/utils.h"
#include "vorengine/variable.h"
#include "vorengine/variable_internal.h"

namespace {

constexpr int kVariableNotFound = 9;  // SE_0100
constexpr int kEntityNotFound = 10;   // SE_0101

// A null entity gives null, which the binding of an entity without a parent relies on.
TVorEntityInternal* internalOf(TVorEntity* entity) { return dynamic_cast<TVorEntityInternal*>(entity); }

// The new variable gets its load state and is made active here, so it is ready before the entity
// receives it.
std::shared_ptr<TVorVariable> keyVariable(TVorDictionary* dictionary, TVorEntity* entity, const char* type,
                                          const std::string& name) {
  std::shared_ptr<TVorVariable> variable(
      dictionary->createVariable({{"type", std::string(type)}, {"local", std::int32_t{0}}}, entity));
  variable->setName(name);
  if (auto* values = dynamic_cast<TVorVariableInternal*>(variable.get())) values->createLoadState();
  variable->setActive(true);
  return variable;
}

}  // namespace

namespace vor {

// An unknown entity or variable name throws at once, and what earlier entries activated stays
// active.
void prepareEntities(TVorDictionary* dictionary, const TVorDatabaseCreationInfo& info) {
  for (const auto& [name, entry] : info.entities) {
    TVorEntity* entity = dictionary->findEntity(name);
    if (entity == nullptr) throw vor::errorException(kEntityNotFound, name);
    entity->setActive(true);
    // These three are activated whether or not the entry lists them; an entity may lack any of
    // them.
    for (auto* variable : {entity->codeVar(), entity->labelVar(), entity->weightVar()}) {
      if (variable != nullptr) variable->setActive(true);
    }
    auto* internal = internalOf(entity);
    // An entity named PERSON gets the key variables "person@sdc" and "person@cmpcode".
    const std::string lower = vor::toLowerCopy(entity->name());
    if (entry.createSDC && internal != nullptr) {
      const std::string sdcName = lower + "@sdc";
      spdlog::debug("Creating SDC variable {} for entity {}", sdcName, entity->name());
      internal->setSdcVariable(keyVariable(dictionary, entity, "real", sdcName));
    }
    if (entry.createCompound && internal != nullptr) {
      const std::string cmpName = lower + "@cmpcode";
      spdlog::debug("Creating CMPCODE variable {} for entity {}", cmpName, entity->name());
      internal->setCmpcodeVariable(keyVariable(dictionary, entity, "string", cmpName));
    }
    // With this flag the entry's own list is not read, so a wrong name in it raises no error.
    if (entry.allVariables) {
      entity->forEachVariable([](TVorVariable* variable) { variable->setActive(true); });
    } else {
      for (const auto& variableName : entry.variables) {
        TVorVariable* variable = entity->findVariable(variableName, false);
        if (variable == nullptr) throw vor::errorException(kVariableNotFound, variableName);
        variable->setActive(true);
      }
    }
  }
}

void checkEntities(TVorDictionary* dictionary, const TVorDatabaseCreationInfo& info) {
  std::string unlisted;
  dictionary->forEachEntity([&](TVorEntity* entity) {
    // Once a name is found the rest of the walk does nothing, so the error names the first
    // unlisted entity. The root and virtual entities need no entry.
    if (!unlisted.empty() || entity->parent() == nullptr || entity->isVirtual()) return;
    if (info.entities.find(entity->name()) == info.entities.end()) unlisted = entity->name();
  });
  if (!unlisted.empty()) {
    throw vor::exception(fmt::format("Entity [{}] is not listed in the creation configuration", unlisted));
  }
  dictionary->forEachEntity([&](TVorEntity* entity) {
    if (entity->parent() == nullptr || entity->isVirtual() || !entity->active()) return;
    TVorVariable* code = entity->codeVar();
    if (code == nullptr) return;
    // A size below 1 means the text has no fixed width; an entity with no code variable at all has
    // already passed.
    if (code->type() != VAR_TYPE_STRING || code->size() < 1) {
      throw vor::exception(
          fmt::format("Entity [{}]: code variable {} must be a text of a fixed size (type {}, size {})", entity->name(),
                      code->fullName(), code->typeName(), code->size()));
    }
  });
}

// Variables are bound first, then entities. If the source throws on a binding, those made before
// it are already recorded, so release() can still undo them.
void TCreationBindings::bind(TVorDictionary* dictionary, TVorDatasource* datasource,
                             const TVorDatabaseCreationInfo& work) {
  dictionary->forEachVariable([&](TVorVariable* variable) {
    if (!variable->active()) return;
    auto* values = dynamic_cast<TVorVariableInternal*>(variable);
    if (values == nullptr) return;
    auto state = values->createLoadState();
    if (!state) return;
    variableBindings_.emplace_back(datasource->parseVariableMetadata(variable, variable->metadata()));
    // The state borrows the object itself, not the vector's slot, so the pointer stays good when
    // the vector grows.
    state->metadata = variableBindings_.back().get();
    variableStates_.push_back(state.get());
  });
  dictionary->forEachEntity([&](TVorEntity* entity) {
    if (!entity->active() || entity->isVirtual()) return;
    auto* internal = internalOf(entity);
    if (internal == nullptr) return;
    // The parent's state is read at the moment of the visit, so a child gets it only if the parent
    // was visited earlier; the root passes null.
    void* parentState = nullptr;
    if (auto* parent = internalOf(entity->parent())) parentState = parent->loadState();
    auto* state = static_cast<TVorCreateEntityState*>(internal->createLoadState(parentState));
    if (state == nullptr) return;
    entityBindings_.emplace_back(datasource->parseEntityMetadata(entity->name(), entity->metadata()));
    state->metadata = entityBindings_.back().get();
    entityStates_.push_back(state);
    if (const auto entry = work.entities.find(entity->name()); entry != work.entities.end()) {
      state->entry = entry->second;
      // A record type given in the configuration replaces the one parsed from the entity's
      // metadata; an empty one leaves that as it is.
      if (!entry->second.recType.empty() && state->metadata != nullptr) {
        state->metadata->recordType = entry->second.recType;
      }
    }
  });
}

// The pointers in the states are cleared before the bindings they point to are destroyed. Emptying
// the lists makes a second call do nothing, so the destructor may follow an explicit release.
void TCreationBindings::release() {
  for (auto* state : variableStates_) state->metadata = nullptr;
  for (auto* state : entityStates_) state->metadata = nullptr;
  variableStates_.clear();
  entityStates_.clear();
  variableBindings_.clear();
  entityBindings_.clear();
}

}  // namespace vor
