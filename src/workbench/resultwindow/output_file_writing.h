#pragma once

// The file that a table's program asked for with OUTPUTFILE, written from the result window's
// display table (or by the engine for the statistics office format).

#include <QString>

#include "result_table.h"

class TVorOutput;

// Writes the file of `output`, whose table is `tables[displayName]`, and answers the notice the
// Table tab shows: where it was written, or why nothing was.
QString writeOutputFile(TVorOutput* output, const ResultTableMap& tables, const QString& displayName);
