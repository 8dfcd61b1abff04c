#pragma once

namespace workbench_statistics {

// Registers the icons of the statistics windows; later calls do nothing.
void initResources();

}  // namespace workbench_statistics
