#pragma once

// The sources of a database creation as the tool's application state names them now.

#include "report_creation_sources.h"

// The project dictionary's data-source file, the creation configuration's source file, folder,
// project and database name, and the project file; empty texts for what is not there.
CreationSources currentCreationSources();
