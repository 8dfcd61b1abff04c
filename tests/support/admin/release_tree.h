#pragma once

// The model's objects free their texts only: lists and the objects they point to belong to
// whoever built the tree. Tests hand each tree they built to releaseTree, once, so that the leak
// check stays quiet. Each overload deletes the object and everything reachable below it; objects
// shared by copies must therefore be released through one of them only.

class Config;
class ConfigToolsSplit;
class Dictionary;
class MetadataVariables;
class StructVariableItem;
class TVpEntity;
class TVpVariable;

namespace vortest::admin {

void releaseTree(TVpEntity* entity);
void releaseTree(TVpVariable* variable);
void releaseTree(MetadataVariables* metadata);
// The items, their child lists and the lists of each wrapped variable.
void releaseTree(StructVariableItem* item);
void releaseTree(Config* config);
void releaseTree(ConfigToolsSplit* settings);
void releaseTree(Dictionary* dictionary);

}  // namespace vortest::admin
