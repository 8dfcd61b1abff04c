#pragma once

// The engine's description of a database to create, made from the tool's creation configuration.

#include <memory>

class Config;
class TVorDatabaseCreationInfo;

// The database's name, folder and source file, the two options, and one entity entry per
// configuration entity (a later entity of a name replaces an earlier one). Texts go as UTF-8.
std::shared_ptr<TVorDatabaseCreationInfo> createInfoFromConfig(Config* config);
