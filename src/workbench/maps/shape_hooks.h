#pragma once

#include <shapefil.h>

// The file hooks every shape and attribute file is opened with: shapelib's own file access, and
// numbers read in the C locale whatever the process locale says.
SAHooks shapeReadHooks();
