#pragma once

namespace vorxprogram {

// Registers the program window's icons; the window calls it before it builds its actions, so no
// program has to.
void initResources();

}  // namespace vorxprogram
