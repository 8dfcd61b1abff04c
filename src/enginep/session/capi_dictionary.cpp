// The C interface's engine and dictionary functions.
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "dictionary/json_dictionary.h"
#include "session/capi_internal.h"
#include "vorengine/dictionary.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/engine.h"
#include "vorengine/entity.h"
#include "vorengine/variable.h"

namespace {

// An entity may lack a code or label variable, and the C callback then gets null for that name.
// The pointer outlives this call, so it has to point into text that the variable itself holds.
const char* nameOrNull(const TVorVariable* variable) {
  return variable != nullptr ? variable->name().c_str() : nullptr;
}

// Serves both the opening of a dictionary and the later listing, so the two report the same
// things. The handle passed is the entity's own address, not a copy.
void describeEntities(TVorDictionary* dictionary, vorc_entity_callback callback, void* user) {
  dictionary->forEachEntity([callback, user](TVorEntity* entity) {
    callback(reinterpret_cast<vorc_entity*>(entity), entity->name().c_str(), entity->label().c_str(),
             entity->selectable(), entity->isVirtual(), nameOrNull(entity->codeVar()), nameOrNull(entity->labelVar()),
             user);
  });
}

}  // namespace

extern "C" {

void vorc_init(void) {
  vor::capi::guarded("vorc_init", [] { vor::init(nullptr); });
}

void vorc_destroy(void) {
  vor::capi::guarded("vorc_destroy", [] { vor::destroy(); });
}

const char* vorc_version(void) {
  // Made once; it lives as long as the process, as the header promises.
  static const std::string* text = vor::capi::guarded<const std::string*>(
      "vorc_version", nullptr, [] { return new std::string(vor::version()); });
  // The initializer above runs once. If it failed, the null it left stays, and later calls answer
  // the empty string as well.
  return text != nullptr ? text->c_str() : "";
}

vorc_dictionary* vorc_dictionary_open(const char* path, vorc_entity_callback callback, void* user) {
  return vor::capi::guarded<vorc_dictionary*>("vorc_dictionary_open", nullptr, [&]() -> vorc_dictionary* {
    if (path == nullptr) throw std::invalid_argument("vorc_dictionary_open: no path given");
    // Not owned by the result: this pointer owns it until the handle is handed out.
    std::unique_ptr<TVorDictionary> dictionary(vor::readDictionary(path, nullptr, false).get());
    // Thrown inside guarded, so the caller gets null and the text goes to standard error and the
    // log.
    if (dictionary == nullptr) throw std::runtime_error(std::string("cannot open the dictionary ") + path);
    // Described before the handle is released: if this throws, the unique_ptr still deletes the
    // dictionary and the caller gets null.
    if (callback != nullptr) describeEntities(dictionary.get(), callback, user);
    return reinterpret_cast<vorc_dictionary*>(dictionary.release());
  });
}

void vorc_dictionary_close(vorc_dictionary* dictionary) {
  // Deleting null does nothing, so a null handle is accepted.
  vor::capi::guarded("vorc_dictionary_close", [dictionary] { delete vor::capi::dictionary(dictionary); });
}

char* vorc_dictionary_json(vorc_dictionary* dictionary) {
  return vor::capi::guarded<char*>("vorc_dictionary_json", nullptr, [dictionary]() -> char* {
    if (dictionary == nullptr) return nullptr;
    // The caller keeps the dictionary: the shared pointer must not delete it.
    const std::shared_ptr<TVorDictionary> view(vor::capi::dictionary(dictionary), [](TVorDictionary*) {});
    // The text is a separate buffer that the caller releases with vorc_free; it does not depend on
    // the dictionary staying open.
    return vor::capi::copyText(vor::dictionaryToJson(view));
  });
}

void vorc_dictionary_list_entitites(vorc_dictionary* dictionary, vorc_entity_callback callback, void* user) {
  vor::capi::guarded("vorc_dictionary_list_entitites", [&] {
    if (dictionary == nullptr || callback == nullptr) return;
    describeEntities(vor::capi::dictionary(dictionary), callback, user);
  });
}

void vorc_dictionary_list_variables(vorc_dictionary* dictionary, const char* entityName,
                                    vorc_variable_callback callback, void* user) {
  vor::capi::guarded("vorc_dictionary_list_variables", [&] {
    if (dictionary == nullptr || entityName == nullptr || callback == nullptr) return;
    TVorEntity* entity = vor::capi::dictionary(dictionary)->findEntity(entityName);
    // An unknown entity name is not reported: the callback is simply not called, just as for an
    // entity without variables.
    if (entity == nullptr) return;
    for (TVorVariable* variable : entity->variables()) {
      // Kept in a local so that its characters last through the callback; a callback that needs
      // the type name later must copy it.
      const std::string typeName = vor::typeName(variable->type());
      callback(reinterpret_cast<vorc_variable*>(variable), variable->name().c_str(), variable->label().c_str(),
               variable->alias().c_str(), static_cast<int>(variable->type()), typeName.c_str(), user);
    }
  });
}

// For the buffers made by copyText, which come from std::malloc. Handles have their own close
// functions, which run destructors. Null is accepted.
void vorc_free(void* buffer) { std::free(buffer); }

}  // extern "C"
