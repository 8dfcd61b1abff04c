/*
 * Keeps the tool's settings in one process-wide object backed by a JSON store. Construction points
 * the folders at Documents and calls loadSettings() only when the stored "ftu" flag reads false,
 * so a first run keeps the built-in defaults. Adding a recent project or choosing a language
 * clears that flag.
 */
#include "preferences.h"

#include <QDebug>
#include <QDir>
#include <QStandardPaths>

#include "admin_logging.h"
#include "prefs/recent_list.h"
#include "selector_language_dlg.h"

namespace {

const QString kSystem = QStringLiteral("vorSystem");

// The pair is height first, then width. If only a width of 300 is stored, the fallback {480, 640}
// gives {480, 300}.
QPair<int, int> storedSize(JsonSettingsStore& json, const QString& group, QPair<int, int> fallback) {
  const QVariantMap position = json.objectValue("position", group, QVariantMap()).toMap();
  return {position.value("height", fallback.first).toInt(), position.value("width", fallback.second).toInt()};
}

}  // namespace

// Created on the first call and never deleted, so the pointer stays valid until the process ends.
Preferences* Preferences::instance() {
  static Preferences* preferences = new Preferences();
  return preferences;
}

QString Preferences::documentsFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

Preferences::Preferences() : documents_(documentsFolder()) {
  default_ = cspro_ = csv_ = spss_ = stata_ = dat_ = lookup_ = documents_;
  // The flag is stored as text. QVariant reads "false", "0" and empty text as false, so the values
  // written by setFirstTimeUse() and clearFirstTimeUse() both work.
  firstTimeUse_ = json_.objectValue("ftu", kSystem, "true").toBool();
  if (!firstTimeUse_) loadSettings();
}

void Preferences::loadSettings() {
  qCDebug(lcAdminShell) << json_.objectValue("language", kSystem, "Admin_en").toString();
  language_ = json_.objectValue("language", kSystem, "Admin_en").toString();
  // The default folder is not read back: every run starts it in the Documents folder.
  const QVariantMap folders = json_.objectValue("lastDirectories", kSystem, QVariantMap()).toMap();
  const QList<QPair<const char*, QString*>> kinds{{"cspro", &cspro_}, {"csv", &csv_}, {"spss", &spss_},
                                                   {"stata", &stata_}, {"dat", &dat_}, {"lookup", &lookup_}};
  // A kind without a stored folder keeps the Documents folder set by the constructor.
  for (const auto& kind : kinds)
    if (folders.contains(kind.first)) *kind.second = QDir::fromNativeSeparators(folders.value(kind.first).toString());
  qCDebug(lcAdminShell) << json_.objectValue("maxLastFiles", kSystem, 10).toInt();
  maxLastFiles_ = json_.objectValue("maxLastFiles", kSystem, 10).toInt();
  dictionarySize_ = storedSize(json_, "dictionary", {800, 250});
  datasetPropertiesSize_ = storedSize(json_, "datasetProperties", {480, 640});
  entPropertiesSize_ = storedSize(json_, "entProperties", {480, 640});
  varPropertiesSize_ = storedSize(json_, "varProperties", {480, 640});
  for (const QString& path : json_.values("location", "lastFiles", kSystem))
    recentProjects_.append(QDir::fromNativeSeparators(path));
  for (const QString& path : json_.values("location", "lastFiles", "dictionary"))
    recentDictionaries_.append(QDir::fromNativeSeparators(path));
}

void Preferences::setFirstTimeUse(bool firstTimeUse) {
  firstTimeUse_ = firstTimeUse;
  storeValue("ftu", firstTimeUse ? "true" : "false", kSystem);
}

void Preferences::clearFirstTimeUse() { storeValue("ftu", "0", kSystem); }

void Preferences::storeValue(const QString& key, const QVariant& value, const QString& group) {
  json_.setValue(key, value, group);
}

// Drops every copy of each path and tells whether the list got shorter. Paths must match exactly,
// and loaded ones use forward slashes.
bool Preferences::removeRecentProjects(const QStringList& gone) {
  const int before = recentProjects_.size();
  for (const QString& path : gone) recentProjects_.removeAll(path);
  return recentProjects_.size() != before;
}

void Preferences::addRecentProject(const QString& path) {
  // The list is then cut from its end. A limit of 0 or less still leaves one entry.
  recentProjects_ = recentlist::add(recentProjects_, path);
  while (recentProjects_.size() > qMax(1, maxLastFiles_)) recentProjects_.removeLast();
  clearFirstTimeUse();
}

// Changes the members only; nothing is written to the store here.
void Preferences::resetDefaults() {
  firstTimeUse_ = false;
  language_ = QStringLiteral("Admin_en");
  recentProjects_.clear();
  recentDictionaries_.clear();
  maxLastFiles_ = 10;
  cspro_ = csv_ = spss_ = stata_ = dat_ = lookup_ = default_;
  dictionarySize_ = {800, 250};
  datasetPropertiesSize_ = {385, 390};
  entPropertiesSize_ = {480, 640};
  varPropertiesSize_ = {480, 640};
}

// Asks the store and not language_, so it also works on a first run, when loadSettings() was
// skipped.
QString Preferences::readLanguage() { return json_.objectValue("language", kSystem, "Admin_en").toString(); }

bool Preferences::loadTranslation(const QString& language) {
  translationLoaded_ = translation_.install(language);
  return translationLoaded_;
}

void Preferences::selectLanguage() {
  language_ = SelectorLanguageDlg::getLanguage(nullptr);
  clearFirstTimeUse();
  loadTranslation(language_);
}
