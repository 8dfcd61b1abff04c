#include "table_resources.h"

#include <QtGlobal>

#include <mutex>

static void registerResources() { Q_INIT_RESOURCE(workbench_assistants_table_icons); }

namespace workbench_assistants_table {

// Registering twice would list every resource twice, so only the first call registers.
void initResources() {
  static std::once_flag once;
  std::call_once(once, registerResources);
}

}  // namespace workbench_assistants_table
