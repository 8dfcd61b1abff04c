/*
 * Reads and stores the interface language and the first-use flag, and loads the matching
 * translation; only loadLanguage() installs one.
 */
#include "language_manager.h"

#include "preferences.h"
#include "selector_language_dlg.h"

namespace {

const QString kPreferences = QStringLiteral("Preferences");

}  // namespace

// Loads no translation, so isTranslationLoaded() is false until loadLanguage() succeeds.
LanguageManager::LanguageManager(bool firstTimeUse) : firstTimeUse_(firstTimeUse) {}

LanguageManager::LanguageManager() {
  firstTimeUse_ = getValue("ftu", kPreferences, "true").toBool();
  if (firstTimeUse_) {
    // Cleared before the chooser is asked, so an exit while it is open does not bring the question
    // back.
    setValue("ftu", "false", kPreferences);
    SelectorLanguageDlg chooser;
    setLanguage(chooser.getLanguage(this));
  }
  translationLoaded_ = translation_.load(currentLanguage());
}

QString LanguageManager::currentLanguage() { return getValue("language", kPreferences, "Process_en").toString(); }

bool LanguageManager::loadLanguage(const QString& code) {
  translationLoaded_ = translation_.install(code);
  return translationLoaded_;
}

void LanguageManager::setLanguage(const QString& code) {
  // The json store writes its snapshot from the preferences: they take the code first.
  Preferences::instance()->setLanguage(code);
  setValue("language", code, kPreferences);
}
