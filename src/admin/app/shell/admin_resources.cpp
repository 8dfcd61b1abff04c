#include "admin_resources.h"

#include <QtGlobal>

#include <mutex>

static void registerResources() {
  Q_INIT_RESOURCE(admin_app_icons);
  Q_INIT_RESOURCE(admin_app_pages);
  Q_INIT_RESOURCE(admin_i18n);
}

namespace vorxadmin {

// Registering twice would list every resource twice, so only the first call registers.
void initResources() {
  static std::once_flag once;
  std::call_once(once, registerResources);
}

}  // namespace vorxadmin
