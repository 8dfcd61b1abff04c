#pragma once

namespace workbench_maps {

// Registers the library's resources (the palette icons); the program's main and the tests call it.
void initResources();

}  // namespace workbench_maps
