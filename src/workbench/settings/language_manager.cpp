#include "language_manager.h"

#include <QCoreApplication>

#include "preferences.h"
#include "selector_language_dlg.h"

namespace {

const QString kPreferences = QStringLiteral("Preferences");

}  // namespace

LanguageManager::LanguageManager(bool firstTimeUse) : firstTimeUse_(firstTimeUse) {}

LanguageManager::LanguageManager() {
  firstTimeUse_ = getValue("ftu", kPreferences, "true").toBool();
  if (firstTimeUse_) {
    setValue("ftu", "false", kPreferences);
    SelectorLanguageDlg chooser;
    setLanguage(chooser.getLanguage(this));
  }
  translationLoaded_ = translator_.load(":/i18n/" + currentLanguage());
}

QString LanguageManager::currentLanguage() { return getValue("language", kPreferences, "Process_en").toString(); }

bool LanguageManager::loadLanguage(const QString& code) {
  translationLoaded_ = false;
  if (translator_.load(":/i18n/" + code)) {
    QCoreApplication::installTranslator(&translator_);
    translationLoaded_ = true;
  }
  return translationLoaded_;
}

void LanguageManager::setLanguage(const QString& code) {
  // The json store writes its snapshot from the preferences: they take the code first.
  Preferences::instance()->setLanguage(code);
  setValue("language", code, kPreferences);
}
