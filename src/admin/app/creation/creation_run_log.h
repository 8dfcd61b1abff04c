#pragma once

// What a database creation run hands to the engine and what the engine answers, written as debug
// messages into the tool's log. Nothing reaches the screen.

#include <memory>

class Config;
class TVorDatabaseCreationInfo;
class TVorDataset;
class TVorDictionary;
class TVpEntity;

// Each entity's name and its variables' names, parents before children.
void printEntitiesAndVariable(TVpEntity* entidad);
// The tool's creation configuration, as a scheme save stores it.
void printConfig(Config* config);
// The engine's creation info.
void printConfigParameterInCore(const TVorDatabaseCreationInfo& info);
// The creation report: times, input, output and one block per row.
void printCreationReport(TVorDataset& report, const TVorDictionary& dictionary, const TVorDatabaseCreationInfo& info);
