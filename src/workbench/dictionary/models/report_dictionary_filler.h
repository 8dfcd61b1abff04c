#pragma once

// The dictionary report's copy of the workbench's entity tree.

#include <QString>

#include "report/report_dictionary.h"

class TVpEntity;

// The entities of the tree under `root`, depth-first and root first, with their variables;
// `location` is where the dictionary was read from.
ReportDictionary reportDictionaryOf(const TVpEntity& root, const QString& location);
