/*
 * Carries the steps the tool windows have in common: asking for a path, reading and writing scheme
 * files, checking what a scheme names and listing entities. The choosers go through `ask`, and the
 * scheme functions build on the choosers. Choosers, scheme loading and path checks show their own
 * error and answer an empty text or false, so a caller only has to return. `appendEntityNames`
 * differs: its exceptions are left to the caller.
 */
#include "tool_window_support.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>

#include <exception>

#include "files/util_file.h"
#include "forms/util_forms.h"
#include "preferences.h"
#include "prompt/ui_prompter.h"
#include "vorengine/dictionary.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/entity.h"

namespace tooldb {

namespace {

QString defaultFolder() { return Preferences::instance()->getLastDirectoryDefault(); }

// Turns an exception from the prompt into a message and an empty text, the same answer as a
// cancelled chooser, so callers need a single test.
template <typename Ask>
QString ask(Ask question) {
  try {
    return question();
  } catch (const std::exception& error) {
    UtilForms::displayExceptionError(QObject::tr("Error %1 sending event"), error.what());
    return QString();
  }
}

}  // namespace

QString selectOpenFile(QWidget* parent, const QString& caption, const QString& filter) {
  return ask([&] { return uiPrompter().openFileName({parent, caption, defaultFolder(), filter, nullptr}); });
}

QString selectFolder(QWidget* parent, const QString& caption) {
  return ask([&] { return uiPrompter().existingDirectory({parent, caption, defaultFolder(), QString(), nullptr}); });
}

QString selectSaveFile(QWidget* parent, const QString& caption, const QString& filter) {
  return ask([&] { return uiPrompter().saveFileName({parent, caption, defaultFolder(), filter, nullptr}); });
}

bool loadScheme(QWidget* parent, QJsonObject& scheme) {
  const QString fileName = selectOpenFile(parent, QObject::tr("Load Schema"), "(*.json)");
  if (fileName.isEmpty()) return false;
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    UtilForms::showErrorMessage(QObject::tr("Error opening file"));
    return false;
  }
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
  // Covers malformed text as well as valid JSON of another shape: parsing failure gives a null
  // document, and a file holding [1, 2] gives an array, neither of which is an object.
  if (!document.isObject()) {
    UtilForms::showErrorMessage(QObject::tr("Invalid JSON structure"));
    return false;
  }
  // Assigned on success only; on every false answer the caller's object is unchanged.
  scheme = document.object();
  return true;
}

void saveScheme(QWidget* parent, const QJsonObject& scheme) {
  const QString fileName = selectSaveFile(parent, QObject::tr("Save Schema"), "(*.json)");
  if (fileName.isEmpty()) return;
  if (!UtilFile::replaceFile(fileName, QJsonDocument(scheme).toJson(QJsonDocument::Indented))) {
    UtilForms::showErrorMessage(QObject::tr("Error opening file"));
    return;
  }
  UtilForms::showInfoMessage(QObject::tr("Schema saved"));
}

QString firstMissingKey(const QJsonObject& scheme, const QStringList& keys) {
  // The order of `keys` decides which one is named, and only presence counts: a key whose value is
  // null or empty is not missing.
  for (const QString& key : keys) {
    if (!scheme.contains(key)) return key;
  }
  return QString();
}

bool isDictionaryFile(const QString& completeSuffix) {
  // The whole text is compared, so "DICX" passes but "v2.dicx" does not.
  const QString suffix = completeSuffix.toLower();
  return suffix == "dicx" || suffix == "vxdb";
}

bool hasSuffix(const QString& path, const QString& suffix) { return path.endsWith(suffix, Qt::CaseInsensitive); }

bool checkSchemeFile(const QString& path, const QString& suffix, const QString& suffixMessage) {
  // An empty suffix accepts any file name. The name is judged before the disk is looked at.
  if (!suffix.isEmpty() && !hasSuffix(path, suffix)) {
    UtilForms::showErrorMessage(suffixMessage);
    return false;
  }
  // Also false for a folder, so a directory named like a database is refused.
  if (!QFileInfo(path).isFile()) {
    UtilForms::showErrorMessage(QObject::tr("File doesn't exist: ") + path);
    return false;
  }
  return true;
}

bool checkSchemeFolder(const QString& path) {
  if (path.isEmpty() || !QFileInfo(path).isDir()) {
    UtilForms::showErrorMessage(QObject::tr("Folder doesn't exist: ") + path);
    return false;
  }
  return true;
}

void appendEntityNames(QComboBox* combo, const QString& database) {
  QStringList names;
  std::shared_ptr<TVorDictionary> dictionary = vor::readDictionary(database.toStdString(), nullptr, true);
  // Databases of one structure share their entities: each name is offered once.
  dictionary->forEachEntity([&names, combo](TVorEntity* entity) {
    const QString name = QString::fromStdString(entity->name());
    // `names` catches repeats within this database, the combo those from databases added before.
    // With "Well" in the combo and Well, Log, Log read, only Log is added. Case matters, so "well"
    // would be a new name.
    if (!names.contains(name) && combo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) names << name;
  });
  // Added in one go after the walk, so an exception while reading leaves the combo as it was.
  combo->addItems(names);
}

void showMissing(const QString& word) { UtilForms::showErrorMessage(QObject::tr("Missing: ") + word); }

}  // namespace tooldb
