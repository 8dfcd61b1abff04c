#pragma once

// The creation marks that the create-database wizard leaves on the open dictionary's own entities
// and variables (compound, sequence, SDC and record type per entity, the chosen flag and level per
// variable), and the way a scheme's entity entries reach them. Plain functions over the tree, so
// that the variables page and page 0's Run share one form.

class Config;
class ConfigEntities;
class TVpEntity;

namespace CreationMarks {

// Every variable of the entity chosen (or not), whatever its level.
void setMark(TVpEntity* entity, bool state);
// setMark over the whole subtree.
void setMarkAll(TVpEntity* entity, bool state);
// Puts one entry of a scheme onto the entity: it only sets flags and chooses variables, and takes
// the entry's record type, empty or not.
void loadConfigEntity(TVpEntity* entity, const ConfigEntities* entry);
// Each named entry of the configuration onto the entity of that exact name below `root`; entries
// naming no entity change nothing.
void applyConfigEntities(TVpEntity* root, const Config* config);

}  // namespace CreationMarks
