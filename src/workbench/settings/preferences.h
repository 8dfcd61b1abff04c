#pragma once

// The workbench's current preferences, held in memory for the whole run: read once from the json
// snapshot at start-up, written back whenever the json store rewrites the snapshot from them. It
// also owns the interface translator and the stores through which its few direct writes go.

#include <QPair>
#include <QPoint>
#include <QString>
#include <QStringList>

#include "i18n/interface_translation.h"
#include "settings/json_settings_store.h"
#include "settings/xml_settings_store.h"

class LanguageManager;

class Preferences {
 public:
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  // Created on the first call, after main set the application's names; never destroyed.
  static Preferences* instance();

  QString getLanguage() const { return language_; }
  void setLanguage(const QString& language) { language_ = language; }
  bool isFirstTimeUse() const { return firstTimeUse_; }
  // Also writes "ftu" to the xml and then the json store.
  void setFirstTimeUse(bool firstTimeUse);

  int getDecimals() const { return decimals_; }
  void setDecimals(int decimals) { decimals_ = decimals; }
  int getMaxLastFiles() const { return maxLastFiles_; }
  void setMaxLastFiles(int maxLastFiles) { maxLastFiles_ = maxLastFiles; }
  int getTableSeparator() const { return tableSeparator_; }
  void setTableSeparator(int separator) { tableSeparator_ = separator; }
  int getEditorColorScheme() const { return editorColorScheme_; }
  void setEditorColorScheme(int scheme) { editorColorScheme_ = scheme; }
  bool isGutterVisible() const { return gutterVisible_; }
  void setGutterVisible(bool visible) { gutterVisible_ = visible; }
  bool isShowGutterLineNumbers() const { return showGutterLineNumbers_; }
  void setShowGutterLineNumbers(bool show) { showGutterLineNumbers_ = show; }
  int getTabIndentSpaces() const { return tabIndentSpaces_; }
  void setTabIndentSpaces(int spaces) { tabIndentSpaces_ = spaces; }
  bool editorStatusbar() const { return editorStatusbar_; }
  void setEditorStatusbar(bool shown) { editorStatusbar_ = shown; }
  bool editorToolbar() const { return editorToolbar_; }
  void setEditorToolbar(bool shown) { editorToolbar_ = shown; }
  // (left, top)
  QPoint getEditorPosition() const { return editorPosition_; }
  void setEditorPosition(const QPoint& position) { editorPosition_ = position; }
  // Sizes are (height, width).
  QPair<int, int> getEditorSize() const { return editorSize_; }
  void setEditorSize(const QPair<int, int>& size) { editorSize_ = size; }
  QPair<int, int> getDictionarySize() const { return dictionarySize_; }
  void setDictionarySize(const QPair<int, int>& size) { dictionarySize_ = size; }
  QPair<int, int> getDatasetPropertiesSize() const { return datasetPropertiesSize_; }
  void setDatasetPropertiesSize(const QPair<int, int>& size) { datasetPropertiesSize_ = size; }
  QPair<int, int> getEntityPropertiesSize() const { return entityPropertiesSize_; }
  void setEntityPropertiesSize(const QPair<int, int>& size) { entityPropertiesSize_ = size; }
  QPair<int, int> getVariablePropertiesSize() const { return variablePropertiesSize_; }
  void setVariablePropertiesSize(const QPair<int, int>& size) { variablePropertiesSize_ = size; }

  QString getLastDirectoryDictionary() const { return lastDictionary_; }
  void setLastDirectoryDictionary(const QString& folder) { lastDictionary_ = folder; }
  QString getLastDirectoryDataDictionary() const { return lastDataDictionary_; }
  void setLastDirectoryDataDictionary(const QString& folder) { lastDataDictionary_ = folder; }
  QString getLastDirectoryMap() const { return lastMap_; }
  void setLastDirectoryMap(const QString& folder) { lastMap_ = folder; }
  QString getLastDirectoryOutputGraph() const { return lastOutputGraph_; }
  void setLastDirectoryOutputGraph(const QString& folder) { lastOutputGraph_ = folder; }
  QString getLastDirectoryOutputTable() const { return lastOutputTable_; }
  void setLastDirectoryOutputTable(const QString& folder) { lastOutputTable_ = folder; }
  QString getLastDirectorySelection() const { return lastSelection_; }
  void setLastDirectorySelection(const QString& folder) { lastSelection_ = folder; }
  QString getLastDirectoryProgram() const { return lastProgram_; }
  void setLastDirectoryProgram(const QString& folder) { lastProgram_ = folder; }
  QString getLastDirectoryProject() const { return lastProject_; }
  void setLastDirectoryProject(const QString& folder) { lastProject_ = folder; }

  QString getDocumentsLocation() const { return documents_; }
  QStringList getRecentDictionaries() const { return recentDictionaries_; }
  QStringList getRecentProjects() const { return recentProjects_; }
  void addRecentDictionary(const QString& path);
  void addRecentProject(const QString& path);
  static QStringList moveToFront(const QStringList& list, const QString& item);
  static QStringList toUpperList(const QStringList& list);

  // The stored "language" of the group "Preferences" (xml store), "Process_en" when none.
  QString readLanguage();
  // Loads ":/i18n/<code>" and installs it on the application; true when it loaded.
  bool loadTranslation(const QString& code);
  // Asks for the language, stores it in the xml store and switches to it when its translation loads.
  void selectLanguage();
  // Writes to the xml store, then the json store.
  void setValue(const QString& key, const QString& text, const QString& group);
  // Owned by the caller.
  LanguageManager* newLanguageManager() const;
  // Every value back to its initial one; no store is written.
  void resetDefaults();
  // Reads the json snapshot value by value.
  void loadSettings();

  // The user's Documents folder, else the home folder.
  static QString documentsFolder();

 private:
  Preferences();
  void setInitialValues();

  InterfaceTranslation translation_;
  bool translationLoaded_ = false;
  XmlSettingsStore xml_;
  JsonSettingsStore json_;
  LanguageManager* languageManager_ = nullptr;

  QString documents_;
  bool firstTimeUse_ = true;
  QString language_;
  int decimals_ = 2, maxLastFiles_ = 10, tableSeparator_ = 0, editorColorScheme_ = 0, tabIndentSpaces_ = 4;
  bool gutterVisible_ = true, showGutterLineNumbers_ = true, editorStatusbar_ = true, editorToolbar_ = true;
  QPoint editorPosition_;
  QPair<int, int> editorSize_, dictionarySize_, datasetPropertiesSize_, entityPropertiesSize_,
      variablePropertiesSize_;
  QString lastDictionary_, lastDataDictionary_, lastMap_, lastOutputGraph_, lastOutputTable_, lastSelection_,
      lastProgram_, lastProject_;
  QStringList recentDictionaries_, recentProjects_;
};

// The first start asks for the language and stores it; later starts load the stored one.
void settleInterfaceLanguage();
