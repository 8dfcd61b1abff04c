/*
 * Static accessors over the single ProjectState returned by projectState(). Most setters just
 * store a value; setDictionary, clear and openDictionaryOnly also keep the rule that a run is
 * released before its dictionary. The recent lists compare paths without regard to case and change
 * in two ways: moving an entry to the front, or inserting it only when it is absent. The shared
 * result registry lives here too, as a separate object.
 */
#include "tfrm_project.h"

#include <QDebug>
#include <QDir>
#include <algorithm>

#include "prefs/recent_list.h"
#include "project_state.h"
#include "settings_logging.h"
#include "vorengine/dictionary.h"

namespace {

ProjectState& state() { return projectState(); }

// Compares upper-case forms, so "Data/a.txt" matches "data/A.TXT". Nothing else is normalised: a
// relative and an absolute path to one file count as different.
bool matches(const QStringList& list, const QString& path) {
  return recentlist::toUpperList(list).contains(path.toUpper());
}

// Returns true only when the path was added. With [B, A], "a" returns false and changes nothing,
// while "c" gives [c, B, A]. The length is not limited here.
bool insertAtFront(QStringList& list, const QString& path) {
  if (matches(list, path)) return false;
  list.prepend(path);
  return true;
}

void removeMatching(QStringList& list, const QString& path) {
  const QString upper = path.toUpper();
  const auto matching = [&upper](const QString& entry) { return entry.toUpper() == upper; };
  // remove_if moves the kept entries forward in their order and erase cuts off the rest, so every
  // match goes: removing "a" from [A, b, a] leaves [b]. Without a match the list stays as it is.
  list.erase(std::remove_if(list.begin(), list.end(), matching), list.end());
}

}  // namespace

// The getters return by value, so changing a returned list does not change the project. Copies of
// the shared pointers still refer to the same object.
QString TfrmProject::projectFile() { return state().projectFile; }
QString TfrmProject::projectName() { return state().projectName; }
QString TfrmProject::label() { return state().label; }
QString TfrmProject::author() { return state().author; }
QString TfrmProject::created() { return state().created; }
QString TfrmProject::updated() { return state().updated; }
QString TfrmProject::workDir() { return state().workDir; }
QString TfrmProject::resultDir() { return state().resultDir; }
QString TfrmProject::dictionaryLabel() { return state().dictionaryLabel; }
std::string TfrmProject::dictionaryLocation() { return state().dictionaryLocation; }
// The same location as a QString. fromStdString reads UTF-8, which is what toStdString writes in
// openDictionaryOnly.
QString TfrmProject::dictionaryPath() { return QString::fromStdString(state().dictionaryLocation); }
std::shared_ptr<TVorDictionary> TfrmProject::dictionary() { return state().dictionary; }
TVpEntity* TfrmProject::rootEntity() { return state().rootEntity; }
std::shared_ptr<TVorSession> TfrmProject::session() { return state().session; }
std::shared_ptr<TVorExecute> TfrmProject::execute() { return state().execute; }
std::vector<TVorOutput*> TfrmProject::outputs() { return state().outputs; }
QStringList TfrmProject::programDirLabels() { return state().programDirLabels; }
QStringList TfrmProject::programDirLocations() { return state().programDirLocations; }
QStringList TfrmProject::selectionDirLabels() { return state().selectionDirLabels; }
QStringList TfrmProject::selectionDirLocations() { return state().selectionDirLocations; }
QStringList TfrmProject::mapDirLabels() { return state().mapDirLabels; }
QStringList TfrmProject::mapDirLocations() { return state().mapDirLocations; }
QStringList TfrmProject::lastPrograms() { return state().lastPrograms; }
QStringList TfrmProject::lastExecuters() { return state().lastExecuters; }
QStringList TfrmProject::lastSelections() { return state().lastSelections; }
QStringList TfrmProject::lastMaps() { return state().lastMaps; }
QString TfrmProject::lastProgram() { return state().lastProgram; }
QString TfrmProject::lastSelection() { return state().lastSelection; }
QString TfrmProject::lastMap() { return state().lastMap; }
QString TfrmProject::defaultSelection() { return state().defaultSelection; }
bool TfrmProject::useSelection() { return state().useSelection; }
bool TfrmProject::loadLastProgram() { return state().loadLastProgram; }
int TfrmProject::openedFileKind() { return state().openedFileKind; }
bool TfrmProject::isProjectLoaded() { return state().projectLoaded; }
bool TfrmProject::isDictionaryLoaded() { return state().dictionaryLoaded; }
bool TfrmProject::isDictionaryOnly() { return state().dictionaryOnly; }
bool TfrmProject::isProjectChanged() { return state().projectChanged; }

namespace {

// The last run's session, batch and outputs point into the dictionary they ran over: they go
// before it does.
void releaseRuns(ProjectState& s) {
  // The outputs are raw pointers, so they are forgotten before the batch and session are given up.
  // The resets drop only this struct's share; other holders keep the objects alive.
  s.outputs.clear();
  s.execute.reset();
  s.session.reset();
}

}  // namespace

void TfrmProject::setDictionary(std::shared_ptr<TVorDictionary> dictionary) {
  // Runs before the assignment below, which may destroy the old dictionary. Passing the current
  // dictionary again keeps the last run.
  if (dictionary != state().dictionary) releaseRuns(state());
  state().dictionary = std::move(dictionary);
  // Null is accepted and leaves no dictionary. A dictionary just set counts as unchanged, even if
  // it was dirty before. The root entity and the loaded flag have their own setters and are not
  // touched here.
  if (state().dictionary) state().dictionary->setDirty(false);
}
void TfrmProject::setDictionaryLocation(const std::string& location) { state().dictionaryLocation = location; }
void TfrmProject::setRootEntity(TVpEntity* root) { state().rootEntity = root; }
void TfrmProject::setSession(std::shared_ptr<TVorSession> session) { state().session = std::move(session); }
void TfrmProject::setExecute(std::shared_ptr<TVorExecute> execute) { state().execute = std::move(execute); }
void TfrmProject::setOutputs(const std::vector<TVorOutput*>& outputs) { state().outputs = outputs; }
void TfrmProject::setLastProgram(const QString& path) { state().lastProgram = path; }
void TfrmProject::setLastSelection(const QString& path) { state().lastSelection = path; }
void TfrmProject::setLastMap(const QString& path) { state().lastMap = path; }
void TfrmProject::setOpenedFileKind(int kind) { state().openedFileKind = kind; }
void TfrmProject::setProjectLoaded(bool loaded) { state().projectLoaded = loaded; }
void TfrmProject::setDictionaryLoaded(bool loaded) { state().dictionaryLoaded = loaded; }
void TfrmProject::setProjectChanged(bool changed) { state().projectChanged = changed; }

void TfrmProject::addLastProgram(const QString& path) {
  state().lastPrograms = recentlist::moveToFront(state().lastPrograms, path);
}
void TfrmProject::addLastExecuter(const QString& path) {
  state().lastExecuters = recentlist::moveToFront(state().lastExecuters, path);
}
void TfrmProject::addLastSelection(const QString& path) {
  state().lastSelections = recentlist::moveToFront(state().lastSelections, path);
}
// Unlike the addLast calls above, the three insertLast calls leave a listed path where it is and
// report false.
bool TfrmProject::insertLastProgram(const QString& path) { return insertAtFront(state().lastPrograms, path); }
bool TfrmProject::insertLastExecuter(const QString& path) { return insertAtFront(state().lastExecuters, path); }
bool TfrmProject::insertLastSelection(const QString& path) { return insertAtFront(state().lastSelections, path); }
// Despite sharing the addLast prefix, this does not reorder: a map already listed keeps its place,
// and moveLastMapToFront is the call that moves it.
void TfrmProject::addLastMap(const QString& path) { insertAtFront(state().lastMaps, path); }
void TfrmProject::moveLastMapToFront(const QString& path) {
  // The test keeps an unlisted path from reaching moveToFront, so this call works only on maps
  // already in the list.
  if (matches(state().lastMaps, path)) state().lastMaps = recentlist::moveToFront(state().lastMaps, path);
}
void TfrmProject::removeLastMap(const QString& path) { removeMatching(state().lastMaps, path); }
void TfrmProject::removeLastSelection(const QString& path) { removeMatching(state().lastSelections, path); }

void TfrmProject::clear() {
  ProjectState& s = state();
  // These three values outlive the reset, so they are copied out before the whole struct is
  // overwritten.
  const int kind = s.openedFileKind;
  const bool dictionaryOnly = s.dictionaryOnly;
  TVpEntity* root = s.rootEntity;
  // Needed although the next line resets everything: struct assignment goes member by member in
  // declaration order, and dictionary is declared before session, execute and outputs, so it would
  // be let go first.
  releaseRuns(s);
  s = ProjectState();
  s.openedFileKind = kind;
  s.dictionaryOnly = dictionaryOnly;
  s.rootEntity = root;
}

void TfrmProject::openDictionaryOnly(const QString& path) {
  // Comes first because it wipes the folders and the location set below. It also carries the old
  // dictionaryOnly over, which is why the flag is set afterwards.
  clear();
  ProjectState& s = state();
  s.dictionaryOnly = true;
  // Both folders come from the process's current directory, not from the dictionary's path:
  // opening /data/x while running in /home/work gives /home/work for both.
  s.workDir = QDir::currentPath();
  s.resultDir = s.workDir;
  // Only the location is recorded. After clear, dictionary is null and dictionaryLoaded false
  // until their setters are called.
  s.dictionaryLocation = path.toStdString();
  qCDebug(lcWorkbenchSettings).noquote() << "Dictionary opened on its own:" << path
                                         << "work and result folder:" << s.workDir;
}

ProjectState& projectState() {
  // Created on first use, so callers need not care about the initialisation order of statics in
  // other source files.
  static ProjectState project;
  return project;
}

ResultRegistry& TfrmProject::resultRegistry() {
  // Separate from ProjectState: clear and setDictionary do not touch it, and its session and
  // outputs stay until the next registerOutputs.
  static ResultRegistry registry;
  return registry;
}
