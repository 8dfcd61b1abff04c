#pragma once

// The entity part of a creation configuration, rebuilt from the marks the create-database wizard
// leaves on the dictionary's entity tree, and the release of what a configuration holds.

class Config;
class TVpEntity;

// Appends one entry per entity of the subtree, parents before children: its options and the
// checked variables that are none of its key variables (code, label, weight); an entity whose
// variables are all collected gets "all variables" and an empty list.
void fillConfigEntities(TVpEntity* entity, Config* config);
// For every entity of the subtree, parents before children, appends its code, label and weight
// variables (trimmed) to the first entry of the same trimmed name that does not list them yet, and
// turns that entry's "all variables" off.
void addKeyVariables(TVpEntity* entity, Config* config);

// Gives the configuration a new empty entity list and frees the old one with its entries.
void resetConfigEntities(Config* config);
// Frees the configuration with its database, options and entities.
void freeConfig(Config* config);
