/*
 * Tests paths, lists files by suffix and type, and reads, checks and writes JSON. Reading runs
 * through readDocument, on which two routes build: readJsonFile reports a failure in an error box,
 * while readProjectJsonFile goes through readObject and stays silent, which lets the type tests
 * run over whole folders. Writing ends in replaceFile, which swaps the file in one step. No state
 * is kept between calls.
 */
#include "files/util_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

#include "forms/util_forms.h"
#include "text/file_status.h"

int UtilFile::GetFileStatus(const QString& path) { return vorxtext::fileStatus(path); }

int UtilFile::CheckFileStatus(const QString& path) { return GetFileStatus(path); }

int UtilFile::GetFileSaveStatus(const QString& path, const QString&) { return vorxtext::fileSaveStatus(path); }

bool UtilFile::CheckFileSave(const QString& path, const QString& extension) {
  return GetFileSaveStatus(path, extension) == 0;
}

QString UtilFile::GetFileDir(const QString& path) { return vorxtext::fileFolder(path); }

bool UtilFile::directoryExists(const QString& path) { return QFileInfo(path).isDir(); }

bool UtilFile::fileExists(const QString& path) {
  const QFileInfo info(path);
  // Follows symbolic links, so a link whose target is gone counts as missing.
  return info.exists() && !info.isDir();
}

// A missing file and a folder count as empty too, so false means that there is a file with at
// least one byte.
bool UtilFile::isFileEmpty(const QString& path) { return !fileExists(path) || QFileInfo(path).size() < 1; }

bool UtilFile::isThePathADrive(const QString& path) {
  // absolutePath is the folder holding the path, so "/data" is tested as "/" and gives true, while
  // "/data/maps" is tested as "/data" and gives false.
  QDir folder(QFileInfo(path).absolutePath());
  return !folder.cdUp();
}

QString UtilFile::getRelativePathTo(const QString& directory, const QString& file) {
  return QDir(directory).relativeFilePath(file);
}

QString UtilFile::getDataBaseEntityFilePath(const QString& path) {
  if (fileExists(path)) return path;
  // Backslashes are turned first, because on systems where they are ordinary characters a path
  // stored with them would not split into folders.
  const QFileInfo info(QString(path).replace('\\', '/'));
  const QString folder = info.absolutePath();
  const int lastSlash = static_cast<int>(folder.lastIndexOf('/'));
  // For "/data/old/maps/x.dat" the tail is "/maps" and the head "/data/old", which is then cut to
  // "/data", giving "/data/maps/x.dat". The result is not tested for existence.
  const QString tail = folder.mid(lastSlash);
  QString head = folder.left(lastSlash);
  const int cut = static_cast<int>(head.lastIndexOf('/'));
  // A head without a slash has no higher folder: "/maps/x.dat" leaves an empty head and comes back
  // as it was.
  head = cut < 0 ? QString() : head.left(cut);
  return head + tail + "/" + info.fileName();
}

QStringList UtilFile::fileList(const QString& directory, const QStringList& suffixes, QStringList& paths,
                               const QString& typeFile) {
  QStringList names;
  const QFileInfoList files = QDir(directory).entryInfoList(QDir::Files, QDir::Unsorted);
  for (const QFileInfo& file : files) {
    const QString suffix = file.suffix();
    // suffix() is the part after the last dot, without the dot, so the list must hold "json", not
    // ".json".
    if (!suffixes.contains(suffix, Qt::CaseSensitive)) continue;
    // Only JSON files are opened to test their type; for other suffixes typeFile plays no part.
    if (suffix == "json" && !hasJsonVorxTypeFile(file.absoluteFilePath(), typeFile)) continue;
    names << file.fileName();
    paths << file.absoluteFilePath();
  }
  return names;
}

QStringList UtilFile::filePathList(const QString& directory, const QStringList& suffixes) {
  QStringList paths;
  const QFileInfoList files = QDir(directory).entryInfoList(QDir::Files, QDir::Unsorted);
  for (const QFileInfo& file : files)
    if (suffixes.contains(file.suffix(), Qt::CaseSensitive)) paths << file.absoluteFilePath();
  return paths;
}

bool UtilFile::allowedExtensionFile(const QString& path, const QString& extension) {
  const QString suffix = QFileInfo(path).suffix();
  // "AREA.DICX" passes for ".dicx" as well as for "dicx".
  if (suffix.toUpper() == QString(extension).remove('.').toUpper()) return true;
  UtilForms::showErrorMessage(tr("This procedure does not support the extension file: ") + suffix);
  return false;
}

namespace {

// Keeps the outcomes apart because callers differ: isJsonFile accepts Empty, readProjectJsonFile
// takes only Ok.
enum class JsonRead { Ok, Missing, NotJson, NotObject, Empty };

// A file that cannot be read gives a null document, as broken text does.
QJsonDocument readDocument(const QString& path) {
  QFile file(path);
  QByteArray bytes;
  if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
  // Drops a UTF-8 byte order mark, which is not part of the JSON text.
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
  return QJsonDocument::fromJson(bytes);
}

JsonRead readObject(const QString& path, QJsonObject& object) {
  if (!QFile::exists(path)) return JsonRead::Missing;
  const QJsonDocument document = readDocument(path);
  // The null test comes first, since a null document is not an object either and would otherwise
  // pass for NotObject.
  if (document.isNull()) return JsonRead::NotJson;
  if (!document.isObject()) return JsonRead::NotObject;
  // `object` is set only from here on; the earlier returns leave the caller's value untouched.
  object = document.object();
  return object.isEmpty() ? JsonRead::Empty : JsonRead::Ok;
}

}  // namespace

bool UtilFile::isJsonFile(const QString& path, bool showMessage) {
  QJsonObject object;
  switch (readObject(path, object)) {
    case JsonRead::Ok:
    case JsonRead::Empty:
      return true;
    case JsonRead::Missing:
      UtilForms::showErrorMessage(tr("The json file does not exist."));
      return false;
    // Covers broken text and also valid JSON whose top level is an array.
    default:
      if (showMessage) UtilForms::showErrorMessage(tr("The selected file does not contain a json file structure."));
      return false;
  }
}

bool UtilFile::hasJsonVorxTypeFile(const QString& path, const QString& typeFile) {
  const QJsonObject object = readProjectJsonFile(path);
  // An unreadable file and an empty object both arrive here as empty and match no type.
  if (object.isEmpty()) return false;
  // Selections may lack "typeFile", so they are also recognised by their structure.
  if (typeFile == "selection") return isSelectionFile(object);
  return object.value("typeFile").toString() == typeFile;
}

bool UtilFile::checkJsonFile(const QJsonDocument& document) {
  if (document.isNull()) {
    UtilForms::showErrorMessage(tr("Failed to create JSON doc."));
    return false;
  }
  if (document.isObject() && document.object().isEmpty()) {
    UtilForms::showErrorMessage(tr("JSON object is empty."));
    return false;
  }
  if (!document.isObject()) {
    UtilForms::showErrorMessage(tr("JSON is not an object."));
    return false;
  }
  return true;
}

QJsonObject UtilFile::readJsonFile(const QString& path) {
  const QJsonDocument document = readDocument(path);
  // A missing file yields a null document, so it is reported with the same message as broken text.
  return checkJsonFile(document) ? document.object() : QJsonObject();
}

QJsonObject UtilFile::readProjectJsonFile(const QString& path) {
  QJsonObject object;
  return readObject(path, object) == JsonRead::Ok ? object : QJsonObject();
}

bool UtilFile::replaceFile(const QString& path, const QByteArray& bytes, QString* error) {
  if (path.isEmpty()) {
    if (error) *error = tr("No file name was given");
    return false;
  }
  // QSaveFile writes to a temporary file and puts it in place of the old one at commit.
  QSaveFile file(path);
  // The order matters: a failed open or a short write stops before commit, and the uncommitted
  // data is discarded when `file` is destroyed.
  if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) return true;
  if (error) *error = file.errorString();
  return false;
}

bool UtilFile::saveJsonFile(const QString& path, const QJsonObject* json) {
  QString error;
  // `json` is dereferenced unchecked, so it must not be null.
  if (replaceFile(path, QJsonDocument(*json).toJson(QJsonDocument::Indented), &error)) return true;
  UtilForms::showErrorMessage(tr("The file %1 could not be written: %2").arg(path, error));
  return false;
}

QJsonObject* UtilFile::buildJsonFile(QJsonObject* project, QJsonArray* program, QJsonArray* executer,
                                     QJsonArray* selection, QJsonArray* map) {
  // Fills the caller's object in place and returns the same pointer, so no ownership moves. The
  // arrays are copied in, so later changes to them do not reach the project, and keys already
  // present are overwritten.
  project->insert("program", *program);
  project->insert("executer", *executer);
  project->insert("selection", *selection);
  project->insert("map", *map);
  project->insert("universe", QJsonArray{QJsonObject{{"useUniverse", false}, {"defaultUniverse", -1}}});
  project->insert("tableStyle", QJsonArray{QJsonObject{{"useStyle", false}, {"defaultStylePointer", -1}}});
  project->insert("graphStyle", QJsonArray{QJsonObject{{"useStyle", false}, {"defaultStylePointer", -1}}});
  return project;
}

QJsonObject* UtilFile::buildJsonFile(QJsonObject* project, QJsonArray* program, QJsonArray* executer,
                                     QJsonArray* selection, QJsonArray* map, QJsonArray*, QJsonArray*, QJsonArray*,
                                     QJsonArray*) {
  return buildJsonFile(project, program, executer, selection, map);
}

bool UtilFile::isSelectionFile(const QJsonObject& object) {
  // A "typeFile" that is present decides alone; the structure is examined only without it.
  if (object.contains("typeFile")) return object.value("typeFile").toString() == "selection";
  const QJsonValue selections = object.value("selections");
  if (!selections.isArray()) return false;
  // One unfit element rejects the whole file, while an empty list passes.
  for (const QJsonValue& element : selections.toArray()) {
    if (!element.isObject()) return false;
    const QJsonObject selection = element.toObject();
    if (!selection.value("entity").isString()) return false;
    const QJsonValue codes = selection.value("codes");
    if (codes.isArray()) {
      for (const QJsonValue& code : codes.toArray())
        if (!code.isString()) return false;
    } else if (!codes.isString()) {
      // A missing "codes" reads as undefined, neither array nor string, and is refused here.
      return false;
    }
  }
  return true;
}

// A file that cannot be read gives an empty object, which has no "selections" array, so the answer
// is false.
bool UtilFile::isSelectionFile(const QString& path) { return isSelectionFile(readProjectJsonFile(path)); }

QString fileFilter(const QString& filter) {
  // "Maps (*.dicx *.*);;All (*.*)" becomes "Maps (*.dicx *.DICX *);;All (*)".
  QStringList filters = filter.split(";;");
  for (QString& one : filters) {
    const int open = static_cast<int>(one.lastIndexOf('('));
    const int close = static_cast<int>(one.lastIndexOf(')'));
    // The last pair of brackets holds the patterns, so earlier brackets in the description stay; a
    // filter without a pair is left as it is.
    if (open < 0 || close < open) continue;
    const QStringList patterns = one.mid(open + 1, close - open - 1).split(' ', Qt::SkipEmptyParts);
    QStringList shown;
    for (const QString& pattern : patterns) {
      const QString plain = pattern == "*.*" ? QStringLiteral("*") : pattern;
      if (!shown.contains(plain)) shown << plain;
      const QString upper = plain.toUpper();
      // Skips patterns already in capitals and those listed before, so "*.dicx *.DICX" keeps two
      // entries.
      if (plain.startsWith("*.") && upper != plain && !shown.contains(upper)) shown << upper;
    }
    // left keeps the opening bracket and mid starts at the closing one, so both survive the swap.
    one = one.left(open + 1) + shown.join(' ') + one.mid(close);
  }
  return filters.join(";;");
}
