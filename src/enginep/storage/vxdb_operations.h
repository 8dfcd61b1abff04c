#pragma once

#include <memory>
#include <string>

#include "storage/dictionary.pb.h"
#include "vorengine/dictionary.h"
#include "vorengine/validation_context.h"

namespace vor {

// Opens a container into a dictionary whose entities are bound to their entity files. A protected
// container asks the host's TVorUIProvider for the password; entity files that are not where the
// container says are looked for through the provider too (the dictionary is then marked modified).
// With a context that collects errors from the dictionary text the result is empty. With owning
// false the result never deletes the dictionary: the caller does.
std::shared_ptr<TVorDictionary> openVxdb(const std::string& file, _validation_context* context, bool owning);

// Writes the container of a database just created: the dictionary's user data is the
// TVorDatabaseCreationInfo it was created from, and its entity files and their load states are
// complete. The container goes into the creation folder, named after the database in lower case.
void createVxdbFile(std::shared_ptr<TVorDictionary> dictionary);

// Rewrites the container that the dictionary was opened from, at target (its own file when target
// is empty), keeping its version, password, encryption state and entity records.
void saveVxdbDictionary(std::shared_ptr<TVorDictionary> dictionary, const std::string& target);

// Stamps the engine version and writes the container completely or not at all.
void saveVxdb(const std::string& file, vxdb::Vxdb& metadata);

}  // namespace vor
