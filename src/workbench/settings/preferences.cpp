/*
 * Keeps one in-memory set of preferences in front of an xml and a json store. Construction fills
 * in the defaults, reads the first-use flag from xml and, on later starts only, lays the json
 * values over the defaults. After that, getters and setters work on memory, while the language
 * choice and setValue write to a store at once. settleInterfaceLanguage builds on this: it either
 * asks for a language or installs the stored one.
 */
#include "preferences.h"

#include <QDir>
#include <QStandardPaths>
#include <QVariantMap>

#include "language_manager.h"
#include "prefs/recent_list.h"
#include "selector_language_dlg.h"

namespace {

const QString kPreferences = QStringLiteral("Preferences");

// (height, width) of a group's "position", each member falling back on its own.
QPair<int, int> storedSize(JsonSettingsStore& json, const QString& group, const QPair<int, int>& fallback) {
  const QVariantMap position = json.objectValue("position", group, QVariant()).toMap();
  return {position.value("height", fallback.first).toInt(), position.value("width", fallback.second).toInt()};
}

}  // namespace

Preferences* Preferences::instance() {
  // The object is made on the heap and never deleted, so code that runs during static destruction
  // at exit can still use it.
  static Preferences* preferences = new Preferences;
  return preferences;
}

QString Preferences::documentsFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // The empty test comes first because QDir takes an empty path as the current directory, which
  // would pass exists().
  return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

// The order matters: documents_ is set before setInitialValues copies it into the folders, and the
// defaults are in place before loadSettings, which leaves a folder alone when json has no entry
// for it.
Preferences::Preferences() : documents_(documentsFolder()) {
  setInitialValues();
  // A missing entry reads as "true" and so counts as a first start. QVariant turns the stored text
  // "false" into false.
  firstTimeUse_ = xml_.value("ftu", kPreferences, "true").toBool();
  languageManager_ = new LanguageManager(firstTimeUse_);
  if (!firstTimeUse_) loadSettings();
}

void Preferences::setInitialValues() {
  language_ = QStringLiteral("Process_en");
  decimals_ = 2;
  maxLastFiles_ = 10;
  tableSeparator_ = 0;
  editorColorScheme_ = 0;
  gutterVisible_ = true;
  showGutterLineNumbers_ = true;
  tabIndentSpaces_ = 4;
  editorStatusbar_ = true;
  editorToolbar_ = true;
  editorPosition_ = QPoint(0, 0);
  editorSize_ = {795, 1460};
  dictionarySize_ = {800, 250};
  datasetPropertiesSize_ = {385, 390};
  entityPropertiesSize_ = {480, 640};
  variablePropertiesSize_ = {480, 640};
  // Going through pointers to the members gives all eight folders the same start value, the
  // documents folder. firstTimeUse_ and documents_ are not reset here.
  for (QString* folder : {&lastDictionary_, &lastDataDictionary_, &lastMap_, &lastOutputGraph_, &lastOutputTable_,
                          &lastSelection_, &lastProgram_, &lastProject_})
    *folder = documents_;
  recentDictionaries_.clear();
  recentProjects_.clear();
}

void Preferences::setFirstTimeUse(bool firstTimeUse) {
  firstTimeUse_ = firstTimeUse;
  setValue("ftu", firstTimeUse ? "true" : "false", kPreferences);
}

void Preferences::loadSettings() {
  language_ = json_.objectValue("language", "vorSystem", "Process_en").toString();
  decimals_ = json_.objectValue("decimals", "vorSystem", 2).toInt();
  maxLastFiles_ = json_.objectValue("maxLastFiles", "vorSystem", 10).toInt();
  tableSeparator_ = json_.objectValue("tableSeparator", "vorSystem", 0).toInt();
  editorColorScheme_ = json_.objectValue("editorColorScheme", "cmdEditor", 0).toInt();
  gutterVisible_ = json_.objectValue("gutterVisible", "cmdEditor", true).toBool();
  showGutterLineNumbers_ = json_.objectValue("showGutterLineNumbers", "cmdEditor", true).toBool();
  tabIndentSpaces_ = json_.objectValue("tabIndentSpaces", "cmdEditor", 12).toInt();

  const QVariantMap directories = json_.objectValue("lastDirectories", "vorSystem", QVariant()).toMap();
  // Ties each json key to the member it fills, so a new kind of folder needs one more pair here
  // and a start value in setInitialValues.
  const QList<QPair<QString, QString*>> kinds{
      {"dictionary", &lastDictionary_},   {"datadictionary", &lastDataDictionary_}, {"map", &lastMap_},
      {"outputGraph", &lastOutputGraph_}, {"outputTable", &lastOutputTable_},       {"selection", &lastSelection_},
      {"program", &lastProgram_},         {"project", &lastProject_}};
  // The contains test keeps the documents folder for a kind that was never stored. Without it, a
  // missing key would overwrite the folder with an empty string.
  for (const auto& [kind, folder] : kinds)
    if (directories.contains(kind)) *folder = directories.value(kind).toString();

  dictionarySize_ = storedSize(json_, "dictionary", {800, 250});
  datasetPropertiesSize_ = storedSize(json_, "datasetProperties", {480, 640});
  entityPropertiesSize_ = storedSize(json_, "entProperties", {480, 640});
  variablePropertiesSize_ = storedSize(json_, "varProperties", {480, 640});
  editorSize_ = storedSize(json_, "cmdEditor", {795, 1460});
  // The same "position" map that storedSize reads for height and width also holds the corner. A
  // missing coordinate becomes 0.
  const QVariantMap editor = json_.objectValue("position", "cmdEditor", QVariant()).toMap();
  editorPosition_ = QPoint(editor.value("left", 0).toInt(), editor.value("top", 0).toInt());

  editorStatusbar_ = json_.objectValue("statusbar", "cmdEditor", true).toBool();
  editorToolbar_ = json_.objectValue("toolbar", "cmdEditor", true).toBool();

  // Both loops append, so the lists must be empty beforehand. The constructor sees to that by
  // calling setInitialValues first.
  for (const QString& path : json_.values("location", "lastFiles", "vorSystem")) recentProjects_ << path;
  for (const QString& path : json_.values("location", "lastFiles", "dictionary")) recentDictionaries_ << path;
}

void Preferences::addRecentDictionary(const QString& path) {
  recentDictionaries_ = recentlist::add(recentDictionaries_, path);
}

void Preferences::addRecentProject(const QString& path) { recentProjects_ = recentlist::add(recentProjects_, path); }

QStringList Preferences::moveToFront(const QStringList& list, const QString& item) {
  return recentlist::moveToFront(list, item);
}

QStringList Preferences::toUpperList(const QStringList& list) { return recentlist::toUpperList(list); }

QString Preferences::readLanguage() { return xml_.value("language", kPreferences, "Process_en").toString(); }

bool Preferences::loadTranslation(const QString& code) {
  translationLoaded_ = translation_.install(code);
  return translationLoaded_;
}

void Preferences::selectLanguage() {
  SelectorLanguageDlg chooser;
  // Cancelling gives "Process_en", which is then stored and loaded just like a real choice.
  const QString code = chooser.getLanguage(nullptr);
  // The chosen language is the stored one in both stores, whether its translation loads or not.
  language_ = code;
  // Uses the same key and group that readLanguage looks up on later starts.
  xml_.setValue("language", code, kPreferences);
  loadTranslation(code);
}

void Preferences::setValue(const QString& key, const QString& text, const QString& group) {
  xml_.setValue(key, text, group);
  json_.setValue(key, text, group);
}

LanguageManager* Preferences::newLanguageManager() const { return new LanguageManager(firstTimeUse_); }

void Preferences::resetDefaults() {
  setInitialValues();
  // Set by hand because setInitialValues leaves the flag alone. A LanguageManager made after a
  // reset is therefore told that this is not a first start.
  firstTimeUse_ = false;
}

void settleInterfaceLanguage() {
  Preferences* preferences = Preferences::instance();
  if (preferences->isFirstTimeUse()) {
    // The question comes before the flag is cleared: if the program ends while the dialog is open,
    // "ftu" is still unwritten and the next start asks again.
    preferences->selectLanguage();
    preferences->setFirstTimeUse(false);
  } else {
    preferences->loadTranslation(preferences->readLanguage());
  }
}
