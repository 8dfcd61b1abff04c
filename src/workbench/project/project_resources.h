#pragma once

namespace vorxproject {

// Registers the library's resources (the element-table buttons' icons); the program's main and
// the tests call it.
void initResources();

}  // namespace vorxproject
