#include "interface_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

#include "vorengine/messages.h"

namespace {

// Shared by every translation object: the translators they install are the application's.
QString& installedLanguage() {
  static QString language = QStringLiteral("en");
  return language;
}

}  // namespace

QLocale InterfaceTranslation::interfaceLocale() {
  const QString& language = installedLanguage();
  if (language == QLatin1String("en")) return QLocale(QLocale::English, QLocale::UnitedStates);
  return QLocale(language);
}

QString InterfaceTranslation::languageOf(const QString& catalogue) {
  return catalogue.mid(catalogue.lastIndexOf('_') + 1);
}

bool InterfaceTranslation::load(const QString& catalogue) { return program_.load(":/i18n/" + catalogue, "."); }

bool InterfaceTranslation::install(const QString& catalogue) {
  // Removed first, so that switching again does not install them twice.
  QCoreApplication::removeTranslator(&program_);
  QCoreApplication::removeTranslator(&gui_);
  QCoreApplication::removeTranslator(&qt_);
  if (!load(catalogue)) {
    installedLanguage() = QStringLiteral("en");
    vor::setupLocale("en");
    return false;
  }
  const QString language = languageOf(catalogue);
  installedLanguage() = language;
  // The engine's messages the windows show come in the same language.
  vor::setupLocale(language.toStdString());
  // Installed in this order so that the program's catalogue is searched first and Qt's last.
  // Qt ships some languages per country only (Portuguese as pt_BR), which the locale's forms find.
  if (qt_.load(QLocale(language), "qtbase", "_", QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&qt_);
  if (gui_.load(":/i18n/vorxgui_" + language)) QCoreApplication::installTranslator(&gui_);
  QCoreApplication::installTranslator(&program_);
  return true;
}
