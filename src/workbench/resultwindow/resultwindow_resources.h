#pragma once

namespace workbench_resultwindow {

// Registers the icons of the result window's exports; later calls do nothing.
void initResources();

}  // namespace workbench_resultwindow
