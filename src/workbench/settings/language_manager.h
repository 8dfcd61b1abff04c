#pragma once

// The current interface language as windows see it, and a translator of their own to switch to.

#include "i18n/interface_translation.h"
#include "settings/languages_dialog.h"

class LanguageManager : public LanguagesDialog {
  Q_OBJECT

 public:
  // On the first use asks for the language and stores it; then loads (without installing) the
  // stored language's translation.
  LanguageManager();
  explicit LanguageManager(bool firstTimeUse);

  // The stored "language" of the group "Preferences", "Process_en" when none.
  QString currentLanguage();
  // Loads ":/i18n/<code>" and installs it on the application; true when it loaded.
  bool loadLanguage(const QString& code);
  // The code becomes the preferences' language and "language" in both stores.
  void setLanguage(const QString& code);
  bool isTranslationLoaded() const { return translationLoaded_; }

 private:
  InterfaceTranslation translation_;
  bool firstTimeUse_ = false;
  bool translationLoaded_ = false;
};
