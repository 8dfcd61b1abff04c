// Project files of the project state: the kind check and the JSON project's reader and writer.
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>

#include "files/util_file.h"
#include "forms/util_forms.h"
#include "project_state.h"
#include "tfrm_project.h"

namespace {

// Pairs the two lists by index over the length of `labels`, so `locations` must be at least as
// long. appendElementDirs checks that before it calls here.
QJsonArray elementDirs(const QStringList& labels, const QStringList& locations) {
  QJsonArray dirs;
  for (int i = 0; i < labels.size(); ++i) dirs.append(QJsonObject{{"label", labels[i]}, {"location", locations[i]}});
  return dirs;
}

// Element directories are written only when both lists are filled and of equal length.
void appendElementDirs(QJsonArray& section, const QStringList& labels, const QStringList& locations) {
  // The pairs go in as one object of their own, {"elementDir": [...]}. Lists of unequal length
  // write nothing, since a label could then no longer be matched to its location.
  if (!labels.isEmpty() && !locations.isEmpty() && labels.size() == locations.size())
    section.append(QJsonObject{{"elementDir", elementDirs(labels, locations)}});
}

// An empty list is skipped here because locationList would answer {} for it, and the section would
// gain an object without keys.
void appendLocations(QJsonArray& section, const QStringList& list, const QString& key) {
  if (!list.isEmpty()) section.append(TfrmProject::locationList(list, key));
}

// Appends to `list` and never empties it, so entries spread over several objects of a section add
// up. A missing key reads as an empty array and leaves the list as it was.
void readLocations(const QJsonObject& object, const QString& key, QStringList& list) {
  for (const QJsonValue& entry : object.value(key).toArray())
    list.append(entry.toObject().value("location").toString());
}

// Both lists grow by one for each entry, even when a key is missing and reads as "". That keeps
// them the same length, which appendElementDirs needs to write them back.
void readElementDirs(const QJsonObject& object, QStringList& labels, QStringList& locations) {
  for (const QJsonValue& entry : object.value("elementDir").toArray()) {
    labels.append(entry.toObject().value("label").toString());
    locations.append(entry.toObject().value("location").toString());
  }
}

// Where and why the text of `path` is not JSON; empty when it parses or holds nothing but blanks.
QString jsonSyntaxError(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QString();
  QByteArray bytes = file.readAll();
  // With the UTF-8 byte order mark gone, the parser's offset, the line and the column all count
  // from the first character of the text, and a file that holds only the mark counts as blank.
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
  if (bytes.trimmed().isEmpty()) return QString();
  QJsonParseError error{};
  QJsonDocument::fromJson(bytes, &error);
  if (error.error == QJsonParseError::NoError) return QString();
  // The parser reports the offset after the character it refused.
  const QByteArray before = bytes.left(qMax(0, error.offset - 1));
  const int line = static_cast<int>(before.count('\n')) + 1;
  // Decoding first makes an accented letter count as one column instead of two bytes. On the first
  // line lastIndexOf answers -1, so mid(0) takes the whole of `before`.
  const int column = static_cast<int>(QString::fromUtf8(before.mid(before.lastIndexOf('\n') + 1)).size()) + 1;
  return TfrmProject::tr("The selected file is not valid JSON: %1 at line %2, column %3.")
      .arg(error.errorString())
      .arg(line)
      .arg(column);
}

}  // namespace

// An empty answer means the user has already seen the message, so the caller need not show
// another. A directory is refused like a missing file, because isFile is false for both.
QString TfrmProject::checkProjectFile(const QString& path) {
  if (!QFileInfo(path).isFile()) {
    UtilForms::showErrorMessage(tr("The selected project file does not exist."));
    return QString();
  }
  return detectProjectKind(path);
}

QString TfrmProject::detectProjectKind(const QString& path) {
  QFile file(path);
  char first = 0;
  // Only the first byte decides: '<' means the legacy XML project. Anything else answers "json",
  // including an empty file or one that cannot be opened.
  if (file.open(QIODevice::ReadOnly) && file.getChar(&first) && first == '<') return "prjx";
  return "json";
}

QJsonObject TfrmProject::locationList(const QStringList& list, const QString& key) {
  if (list.isEmpty()) return QJsonObject();
  QJsonArray entries;
  // `location` is a copy because replace works in place and `list` is const. "C:\maps\a" under the
  // key "lastMaps" gives {"lastMaps": [{"location": "C:/maps/a"}]}.
  for (QString location : list) entries.append(QJsonObject{{"location", location.replace('\\', '/')}});
  return QJsonObject{{key, entries}};
}

// The keys must match those openJsonProject reads. "typeFile" must stay "project", or the reader
// refuses the file, and the single dictionary is wrapped in an array because the reader loops over
// one.
QJsonObject TfrmProject::projectHeader() {
  return QJsonObject{
      {"typeFile", "project"},
      {"namePrj", projectName()},
      {"label", label()},
      {"author", author()},
      {"created", created()},
      {"updated", updated()},
      {"workDir", workDir()},
      {"resultDir", resultDir()},
      {"dictionaries", QJsonArray{QJsonObject{{"label", dictionaryLabel()}, {"location", dictionaryPath()}}}}};
}

// A section is an array of objects with separate keys, for example [{"loadLastProgram": true},
// {"elementDir": [...]}, {"lastPrograms": [...]}]. The first is written in every case, the others
// only when there is something to list.
QJsonArray TfrmProject::programSection() {
  QJsonArray section{QJsonObject{{"loadLastProgram", loadLastProgram()}}};
  appendElementDirs(section, programDirLabels(), programDirLocations());
  appendLocations(section, lastPrograms(), "lastPrograms");
  return section;
}

QJsonArray TfrmProject::executerSection() {
  QJsonArray section;
  appendLocations(section, lastExecuters(), "lastExecuters");
  return section;
}

// Both settings share the first object and are written even when the default selection is empty.
QJsonArray TfrmProject::selectionSection() {
  QJsonArray section{QJsonObject{{"useSelection", useSelection()}, {"defaultSelection", defaultSelection()}}};
  appendElementDirs(section, selectionDirLabels(), selectionDirLocations());
  appendLocations(section, lastSelections(), "lastSelections");
  return section;
}

QJsonArray TfrmProject::mapSection() {
  QJsonArray section;
  appendElementDirs(section, mapDirLabels(), mapDirLocations());
  appendLocations(section, lastMaps(), "lastMaps");
  return section;
}

// The state is cleared before the file is looked at, so a refused file still closes what was open.
// Each refusal shows its own message; the caller only needs the answer.
bool TfrmProject::openJsonProject(const QString& path) {
  clear();
  ProjectState& s = projectState();
  s.dictionaryOnly = false;
  if (!QFileInfo(path).isFile()) {
    UtilForms::showErrorMessage(tr("The selected project file does not exist."));
    return false;
  }
  const QJsonObject project = UtilFile::readProjectJsonFile(path);
  // An empty object does not tell why nothing was read, so jsonSyntaxError parses the text again
  // to separate broken JSON from a file without content.
  if (project.isEmpty()) {
    const QString broken = jsonSyntaxError(path);
    UtilForms::showErrorMessage(broken.isEmpty() ? tr("The selected file is an empty json file.") : broken);
    return false;
  }
  // A missing "typeFile" reads as "" and is refused too.
  if (project.value("typeFile").toString() != "project") {
    UtilForms::showErrorMessage(tr("The selected file is not defined as project."));
    return false;
  }
  s.projectFile = path;
  s.projectName = project.value("namePrj").toString();
  s.label = project.value("label").toString();
  s.author = project.value("author").toString();
  s.created = project.value("created").toString();
  s.updated = project.value("updated").toString();
  // Paths are taken as written, not joined to the project's folder as openLegacyProject does.
  s.workDir = project.value("workDir").toString();
  s.resultDir = project.value("resultDir").toString();
  // Each key is tested by itself, so label and location may sit in separate entries; when a key
  // occurs twice, the later entry wins.
  for (const QJsonValue& entry : project.value("dictionaries").toArray()) {
    const QJsonObject dictionary = entry.toObject();
    if (dictionary.contains("label")) s.dictionaryLabel = dictionary.value("label").toString();
    if (dictionary.contains("location")) s.dictionaryLocation = dictionary.value("location").toString().toStdString();
  }
  for (const QJsonValue& entry : project.value("program").toArray()) {
    const QJsonObject object = entry.toObject();
    // Without the contains test, the next object of the section, which holds only "elementDir",
    // would read as false and undo the value just set.
    if (object.contains("loadLastProgram")) s.loadLastProgram = object.value("loadLastProgram").toBool();
    readElementDirs(object, s.programDirLabels, s.programDirLocations);
    readLocations(object, "lastPrograms", s.lastPrograms);
  }
  for (const QJsonValue& entry : project.value("executer").toArray())
    readLocations(entry.toObject(), "lastExecuters", s.lastExecuters);
  for (const QJsonValue& entry : project.value("selection").toArray()) {
    const QJsonObject object = entry.toObject();
    if (object.contains("defaultSelection")) s.defaultSelection = object.value("defaultSelection").toString();
    if (object.contains("useSelection")) s.useSelection = object.value("useSelection").toBool();
    readElementDirs(object, s.selectionDirLabels, s.selectionDirLocations);
    readLocations(object, "lastSelections", s.lastSelections);
  }
  for (const QJsonValue& entry : project.value("map").toArray()) {
    const QJsonObject object = entry.toObject();
    readElementDirs(object, s.mapDirLabels, s.mapDirLocations);
    readLocations(object, "lastMaps", s.lastMaps);
  }
  // These five are required; label, author, updated and the dictionary's label may be empty. The
  // check runs after the state is filled, so a false answer does not mean an empty state.
  if (s.created.isEmpty() || s.projectName.isEmpty() || s.workDir.isEmpty() || s.resultDir.isEmpty() ||
      s.dictionaryLocation.empty()) {
    UtilForms::showErrorMessage(tr("The file structure is wrong and it does not define a project.") + "\n" +
                                tr("Please, verify the json file structure."));
    return false;
  }
  return true;
}
