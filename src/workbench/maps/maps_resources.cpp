/*
 * Makes the compiled-in icons available through one call.
 */
#include "maps_resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must not be used inside a namespace, hence this global helper.
static void initPaletteIcons() { Q_INIT_RESOURCE(workbench_maps_icons); }

namespace workbench_maps {

void initResources() { initPaletteIcons(); }

}  // namespace workbench_maps
