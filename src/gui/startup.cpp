#include "startup.h"

#include <QLocale>
#include <QtGlobal>

#include <clocale>

static void initIconResources() { Q_INIT_RESOURCE(vorxgui_icons); }
static void initSchemaResources() { Q_INIT_RESOURCE(vorxgui_schemas); }
static void initWordResources() { Q_INIT_RESOURCE(vorxgui_words); }
static void initTranslationResources() { Q_INIT_RESOURCE(vorxgui_i18n); }

namespace vorxgui {

void initResources() {
  initIconResources();
  initSchemaResources();
  initWordResources();
  initTranslationResources();
}

void useCNumbers() {
  std::setlocale(LC_NUMERIC, "C");
  QLocale::setDefault(QLocale::c());
}

}  // namespace vorxgui
