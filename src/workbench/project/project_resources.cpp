/*
 * Registers the icon resources built into this library with Qt.
 */
#include "project_resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE does not work inside a namespace, hence this global helper.
static void initProjectIcons() { Q_INIT_RESOURCE(workbench_project_icons); }

namespace vorxproject {

void initResources() { initProjectIcons(); }

}  // namespace vorxproject
