/*
 * Opens, saves and closes the dictionary or project held in TfrmProject's shared state. To replace
 * an open dictionary, readAhead parses the new file into a single static slot, and
 * openDictionaryFile later takes it from there, so the file need not be read twice. Saving clears
 * the dirty mark only after the write succeeded. Closing first settles unsaved changes, and a
 * false result at any of those steps leaves the state untouched.
 */
#include "dictionary_controller.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMdiArea>
#include <QDir>
#include <QString>

#include <utility>

#include "dock_sizes.h"
#include "files/util_file.h"
#include "forms/util_forms.h"
#include "main_window.h"
#include "tfrm_project.h"
#include "vorengine/dictionary.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/exception.h"
#include "xml_dicx_dictionary.h"

DictionaryController::DictionaryController(MainWindow* mainWindow, const QString& path)
    : QObject(mainWindow), mainWindow_(mainWindow), path_(path) {
  connect(mainWindow, &MainWindow::saveClick, this, &DictionaryController::on_saveDictionary);
}

// A QPointer becomes null when its controller is deleted, so current() then returns null and not a
// dangling pointer.
QPointer<DictionaryController>& DictionaryController::currentController() {
  static QPointer<DictionaryController> controller;
  return controller;
}

DictionaryController* DictionaryController::current() { return currentController(); }

void DictionaryController::setCurrent(DictionaryController* controller) { currentController() = controller; }

bool DictionaryController::openDictionaryFile() {
  try {
    // Falls back to reading the file when nothing was read ahead for exactly this path. Both ways
    // call the engine with the same arguments, so the result does not depend on which was taken.
    std::shared_ptr<TVorDictionary> dictionary = takeRead(path_);
    TfrmProject::setDictionary(dictionary ? dictionary : vor::readDictionary(path_.toStdString(), nullptr, true));
    return true;
  } catch (const std::exception& error) {
    showOpeningFailure(path_, error);
    return false;
  }
}

namespace {

struct ReadAhead {
  QString path;
  std::shared_ptr<TVorDictionary> dictionary;
};

ReadAhead& readAheadSlot() {
  static ReadAhead slot;
  return slot;
}

}  // namespace

bool DictionaryController::readAhead(QWidget* window, const QString& path) {
  // Emptied first, so that a failed check or read leaves nothing behind from an earlier call for
  // takeRead to hand out.
  readAheadSlot() = {};
  // Compares the text after the last dot without regard to case, so "a.DICX" is checked too. Other
  // files go straight to the engine.
  if (path.section('.', -1).compare("dicx", Qt::CaseInsensitive) == 0) {
    XmlDicxDictionary checker(window, kDicxSchemaUrl, path);
    if (!checker.checkFiles()) {
      // When the check fails without a schema error, this function shows no box of its own and
      // just returns false.
      if (!checker.schemaError().isEmpty())
        UtilForms::showErrorMessage(tr("Invalid Dictionary") + ": " + QDir::toNativeSeparators(path) + "\n" +
                                    checker.schemaError());
      return false;
    }
  }
  try {
    readAheadSlot() = {path, vor::readDictionary(path.toStdString(), nullptr, true)};
    return true;
  } catch (const std::exception& error) {
    showOpeningFailure(path, error);
    return false;
  }
}

std::shared_ptr<TVorDictionary> DictionaryController::takeRead(const QString& path) {
  // The slot is emptied even when the path differs, so a request for another file discards what
  // was read ahead.
  ReadAhead taken = std::exchange(readAheadSlot(), ReadAhead{});
  return taken.path == path ? taken.dictionary : nullptr;
}

void DictionaryController::showOpeningFailure(const QString& path, const std::exception& error) {
  QString reason = QString::fromUtf8(error.what());
  // The engine names the file itself; the box names it once, in front.
  reason.remove(" [" + path + "]");
  UtilForms::showErrorMessage(
      tr("The database %1 could not be opened: %2").arg(QDir::toNativeSeparators(path), reason));
}

bool DictionaryController::isDirty() const {
  const auto dictionary = TfrmProject::dictionary();
  return dictionary != nullptr && dictionary->dirty();
}

bool DictionaryController::saveDictionary() {
  const auto dictionary = TfrmProject::dictionary();
  // Nothing open counts as saved, so a caller that saves before going on is not held up.
  if (dictionary == nullptr) return true;
  try {
    vor::saveDictionary(dictionary, TfrmProject::dictionaryLocation());
  } catch (const std::exception& error) {
    UtilForms::showErrorMessage(QString::fromUtf8(error.what()));
    return false;
  }
  // Reached only after the write succeeded; a failed save keeps the dictionary dirty, so closing
  // asks again.
  dictionary->setDirty(false);
  emit signalDictIsDirty(false);
  return true;
}

void DictionaryController::on_saveDictionary() { saveDictionary(); }

bool DictionaryController::projectMayClose() {
  const int kind = TfrmProject::openedFileKind();
  // Only kinds 0 and 3 are held back by open windows, and of these only 3 is written back below.
  if (!TfrmProject::isProjectLoaded() || (kind != 0 && kind != 3)) return true;
  if (!mainWindow_->mdiArea()->subWindowList().isEmpty()) {
    UtilForms::showErrorMessage(
        tr("Please, close all the windows from the application work area before exiting from the project"));
    return false;
  }
  if (kind == 3 && TfrmProject::isProjectChanged()) {
    QJsonObject header = TfrmProject::projectHeader();
    QJsonArray program = TfrmProject::programSection();
    QJsonArray executer = TfrmProject::executerSection();
    QJsonArray selection = TfrmProject::selectionSection();
    QJsonArray map = TfrmProject::mapSection();
    // The document is the header itself, completed in place.
    const QJsonObject* document = UtilFile::buildJsonFile(&header, &program, &executer, &selection, &map);
    // A failed write keeps the project open, so its changes are still in memory.
    if (!UtilFile::saveJsonFile(TfrmProject::projectFile(), document)) return false;
  }
  return true;
}

bool DictionaryController::closeDictionary() {
  if (isDirty()) {
    const int answer = UtilForms::displayYesNoCancelMessageBox(
        mainWindow_, tr("Save Dictionary"), tr("Dictionary has been modified. Save modifications?"));
    // Answer 2 keeps everything open, and 0 saves first and stays open if that fails. The
    // remaining answer falls through and closes without saving.
    if (answer == 2 || (answer == 0 && !saveDictionary())) return false;
  } else if (!projectMayClose()) {
    return false;
  }
  TfrmProject::clear();
  mainWindow_->mdiArea()->closeAllSubWindows();
  rememberDockSizes(*mainWindow_);
  mainWindow_->closeWorkspace();
  return true;
}
