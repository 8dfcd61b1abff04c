#pragma once

// What the administration tool remembers between runs: the interface language, the first-run
// flag, the recent lists, the folder last used per kind of data file and a few window sizes. Read
// from the json settings file when first used (unless it is the first run); saved by storing any
// value through the json store, which rewrites the whole document from these values.

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "i18n/interface_translation.h"
#include "settings/json_settings_store.h"

class Preferences {
 public:
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  // Created on the first call, after main set the application's names; never destroyed.
  static Preferences* instance();
  // The user's Documents folder, else the home folder.
  static QString documentsFolder();

  QString getLanguage() const { return language_; }
  void setLanguage(const QString& language) { language_ = language; }
  bool isFirstTimeUse() const { return firstTimeUse_; }
  // Sets the flag and saves.
  void setFirstTimeUse(bool firstTimeUse);
  // Saves; the flag itself stays as it is.
  void clearFirstTimeUse();

  int getMaxLastFiles() const { return maxLastFiles_; }
  void setMaxLastFiles(int maxLastFiles) { maxLastFiles_ = maxLastFiles; }

  QString getDocumentsLocation() const { return documents_; }
  QString getLastDirectoryDefault() const { return default_; }
  void setLastDirectoryDefault(const QString& folder) { default_ = folder; }
  QString getLastDirectoryCspro() const { return cspro_; }
  void setLastDirectoryCspro(const QString& folder) { cspro_ = folder; }
  QString getLastDirectoryCsv() const { return csv_; }
  void setLastDirectoryCsv(const QString& folder) { csv_ = folder; }
  QString getLastDirectorySpss() const { return spss_; }
  void setLastDirectorySpss(const QString& folder) { spss_ = folder; }
  QString getLastDirectoryStata() const { return stata_; }
  void setLastDirectoryStata(const QString& folder) { stata_ = folder; }
  QString getLastDirectoryDat() const { return dat_; }
  void setLastDirectoryDat(const QString& folder) { dat_ = folder; }
  QString getLastDirectoryLookup() const { return lookup_; }
  void setLastDirectoryLookup(const QString& folder) { lookup_ = folder; }

  QStringList getRecentProjects() const { return recentProjects_; }
  QStringList getRecentDictionaries() const { return recentDictionaries_; }
  void appendRecentProject(const QString& path) { recentProjects_.append(path); }
  void appendRecentDictionary(const QString& path) { recentDictionaries_.append(path); }
  // Drops the given paths from the recent projects (nothing is saved); true when one went.
  bool removeRecentProjects(const QStringList& gone);
  // Puts the path first, keeps at most the maximum (never the new path) and saves.
  void addRecentProject(const QString& path);

  // Sizes are (height, width).
  QPair<int, int> getDictionarySize() const { return dictionarySize_; }
  void setDictionarySize(const QPair<int, int>& size) { dictionarySize_ = size; }
  QPair<int, int> getDatasetPropertiesSize() const { return datasetPropertiesSize_; }
  void setDatasetPropertiesSize(const QPair<int, int>& size) { datasetPropertiesSize_ = size; }
  QPair<int, int> getEntPropertiesSize() const { return entPropertiesSize_; }
  void setEntPropertiesSize(const QPair<int, int>& size) { entPropertiesSize_ = size; }
  QPair<int, int> getVarPropertiesSize() const { return varPropertiesSize_; }
  void setVarPropertiesSize(const QPair<int, int>& size) { varPropertiesSize_ = size; }

  // Every value back to its initial one (the kind folders to the current default folder); nothing
  // is saved.
  void resetDefaults();

  // The stored language, "Admin_en" when none.
  QString readLanguage();
  // Loads ":/i18n/<language>" and installs it; true when it loaded.
  bool loadTranslation(const QString& language);
  bool isTranslationLoaded() const { return translationLoaded_; }
  // The first run's question: asks for the language, keeps it, saves and installs its translation.
  void selectLanguage();
  // Stores the value under key and group, which saves the whole document.
  void storeValue(const QString& key, const QVariant& value, const QString& group);
  // Reads the stored values.
  void loadSettings();

 private:
  Preferences();

  InterfaceTranslation translation_;
  bool translationLoaded_ = false;
  JsonSettingsStore json_;

  QString documents_;
  QString language_ = QStringLiteral("Admin_en");
  bool firstTimeUse_ = true;
  int maxLastFiles_ = 10;
  QString default_, cspro_, csv_, spss_, stata_, dat_, lookup_;
  QStringList recentProjects_, recentDictionaries_;
  QPair<int, int> dictionarySize_{800, 250}, datasetPropertiesSize_{385, 390}, entPropertiesSize_{480, 640},
      varPropertiesSize_{480, 640};
};
