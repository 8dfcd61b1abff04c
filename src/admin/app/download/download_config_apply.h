#pragma once

// What a download configuration says about each entity, put onto the entity tree the download
// wizard edits. An entry acts only on the tree entity of exactly its name; entries naming no
// entity of the tree are passed over. Variables are only ever checked, never unchecked.

class Config;
class TVpEntity;

// The entity step's choices: selectable and marked to delete (both cleared first, then set as
// the entry says), the variables the entry lists or all of them, and the record type.
void applyDownloadEntityChoices(TVpEntity* root, const Config* config);
// The variable step's choices: the variables and the record type.
void applyDownloadVariableChoices(TVpEntity* root, const Config* config);
