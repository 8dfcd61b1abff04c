#pragma once

// The scheme file of the split tool ("type" "configSplit"): the input dictionary, the output
// folder, the download entity and the sampling options. Members that hold nothing are left out;
// the sampling type is always there.

#include <QJsonObject>

class ConfigToolsSplit;

QJsonObject splitScheme(const ConfigToolsSplit& config);
