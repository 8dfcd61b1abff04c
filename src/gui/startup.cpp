#include "startup.h"

#include <QLocale>
#include <QtGlobal>

#include <clocale>

static void initIconResources() { Q_INIT_RESOURCE(vorxgui_icons); }

namespace vorxgui {

void initResources() { initIconResources(); }

void useCNumbers() {
  std::setlocale(LC_NUMERIC, "C");
  QLocale::setDefault(QLocale::c());
}

}  // namespace vorxgui
