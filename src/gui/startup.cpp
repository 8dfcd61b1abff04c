#include "startup.h"

#include <QDir>
#include <QFontDatabase>
#include <QLocale>
#include <QtGlobal>

#include <clocale>

#include "gui_logging.h"

static void initIconResources() { Q_INIT_RESOURCE(vorxgui_icons); }
static void initSchemaResources() { Q_INIT_RESOURCE(vorxgui_schemas); }
static void initWordResources() { Q_INIT_RESOURCE(vorxgui_words); }
static void initFontResources() { Q_INIT_RESOURCE(vorxgui_fonts); }
static void initTranslationResources() { Q_INIT_RESOURCE(vorxgui_i18n); }

namespace {

// Under the families `GuiFonts` maps to, so that a drawn family is always one of these files and
// never a face fontconfig would pick from what else is installed.
void registerBundledFonts() {
  for (const QString& file : QDir(QStringLiteral(":/fonts")).entryList(QDir::Files, QDir::Name)) {
    if (QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/") + file) < 0)
      qCWarning(lcGuiStartup, "The bundled font %s could not be registered", qPrintable(file));
  }
}

}  // namespace

namespace vorxgui {

void initResources() {
  initIconResources();
  initSchemaResources();
  initWordResources();
  initFontResources();
  initTranslationResources();
  static const bool fontsRegistered = (registerBundledFonts(), true);
  Q_UNUSED(fontsRegistered);
}

void useCNumbers() {
  std::setlocale(LC_NUMERIC, "C");
  QLocale::setDefault(QLocale::c());
}

}  // namespace vorxgui
