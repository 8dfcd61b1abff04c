#pragma once

namespace vorxshell {

// Registers the ribbon's icons; main and the tests call it.
void initResources();

}  // namespace vorxshell
