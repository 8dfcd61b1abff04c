#include "editor_resources.h"

#include <QtGlobal>

#include <mutex>

static void registerEditorResources() { Q_INIT_RESOURCE(editor); }

namespace vorxeditor {

// Registering twice would list every resource twice, so only the first call registers.
void initResources() {
  static std::once_flag once;
  std::call_once(once, registerEditorResources);
}

}  // namespace vorxeditor
