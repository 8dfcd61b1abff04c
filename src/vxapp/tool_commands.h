#pragma once

#include <memory>
#include <string>

class TVorDataset;

// The database tools that work on one database. Each answers 0, or 1 after any reported failure.

// consistency: checks a database and prints the consistency report; 1 also when the report finds
// inconsistencies.
int runConsistency();
// consolidate: writes a copy of a database with its external variables folded into their entity
// files, into another folder than the database's own.
int runConsolidate();
// convert: converts a ".dicx" database into the container form.
int runConvert();

// Whether a consistency report says that the database has no inconsistencies: its "final.message"
// is the engine's own text for that.
bool reportsConsistent(const std::shared_ptr<TVorDataset>& report);

// Prints the consistency-style report of append, appendx and consistency under the title.
void printConsistencyReport(const std::string& title, const std::shared_ptr<TVorDataset>& report);

// Whether the folder of the dictionary path and the output folder are the same folder once both
// are made absolute and their links resolved (a missing output folder is compared as written).
bool sameFolder(const std::string& dictionary, const std::string& output);
