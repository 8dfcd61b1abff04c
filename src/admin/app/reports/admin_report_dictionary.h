#pragma once

// The dictionary report's copy of the administration tool's entity tree.

#include <QString>

#include "report/report_dictionary.h"

class TVpEntity;

// The entities under `root`, in pre-order, with their variables; `projectFile` is shown as the
// dictionary's place. Without a root the copy holds no entity.
ReportDictionary adminReportDictionary(const TVpEntity* root, const QString& projectFile);
