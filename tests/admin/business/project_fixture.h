#pragma once

// The project the business tests write and read: a three-level census with every variable type,
// value labels, ranges, a lookup variable, a CSV source (";" with a header line) and two lookups.

#include <QString>

class Dictionary;
class TVpEntity;
class TVpVariable;

namespace vortest::admin {

// A variable of that type with a metadata record, appended to the entity.
TVpVariable* addVariable(TVpEntity* entity, const QString& name, const QString& type);
// A value label appended to the variable.
void addLabel(TVpVariable* variable, const QString& value, const QString& label);
// A child entity appended to the parent.
TVpEntity* addEntity(TVpEntity* parent, const QString& name);

// The census tree: CENSUS > PROVINCE (code PROV, label PNAME from the lookup PROVNAMES) >
// HOUSEHOLD (code HH, weight "HOUSEHOLD.FACTOR", OWNER a BOOL) > PERSON (AGE, SEX, INCOME, NAME).
TVpEntity* censusTree();
// The census project installed in the application state: its dictionary with a CSV source
// `dataFile`, the two lookups in the dictionary's own list, and the tree as root entity.
void installCensusProject(const QString& dataFile = "data/census.csv");
// Releases whatever the application state holds of the open project and clears it.
void releaseProjectState();

}  // namespace vortest::admin
