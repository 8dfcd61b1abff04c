#pragma once

// The result cache's key of an execution: "{alias}-{sha256 of the program}-{fingerprint}". The
// fingerprint covers what else decides a result: the engine's version, the server's
// result-affecting settings and the size and modification time of the database's files, so that
// a changed database or engine never answers from an old result.

#include <string>

#include "rest_config.h"

std::string cacheFingerprint(const std::string& databasePath, TRestConfigImpl& config);
std::string cacheKey(const std::string& alias, const std::string& program, const std::string& databasePath,
                     TRestConfigImpl& config);
