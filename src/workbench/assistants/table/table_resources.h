#pragma once

namespace workbench_assistants_table {

// Registers the icons of the TABLE assistant's optional pages; later calls do nothing.
void initResources();

}  // namespace workbench_assistants_table
