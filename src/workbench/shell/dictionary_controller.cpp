#include "dictionary_controller.h"

#include <QString>

#include "forms/util_forms.h"
#include "main_window.h"
#include "tfrm_project.h"
#include "vorengine/dictionary.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/exception.h"

DictionaryController::DictionaryController(MainWindow* mainWindow) : QObject(mainWindow) {
  connect(mainWindow, &MainWindow::saveClick, this, &DictionaryController::on_saveDictionary);
}

QPointer<DictionaryController>& DictionaryController::currentController() {
  static QPointer<DictionaryController> controller;
  return controller;
}

DictionaryController* DictionaryController::current() { return currentController(); }

void DictionaryController::setCurrent(DictionaryController* controller) { currentController() = controller; }

bool DictionaryController::openDictionaryFile() {
  try {
    TfrmProject::setDictionary(vor::readDictionary(TfrmProject::dictionaryLocation(), nullptr, true));
    return true;
  } catch (const std::exception& error) {
    UtilForms::showErrorMessage(QString::fromUtf8(error.what()));
    return false;
  }
}

bool DictionaryController::isDirty() const {
  const auto dictionary = TfrmProject::dictionary();
  return dictionary != nullptr && dictionary->dirty();
}

bool DictionaryController::saveDictionary() {
  const auto dictionary = TfrmProject::dictionary();
  if (dictionary == nullptr) return true;
  try {
    vor::saveDictionary(dictionary, TfrmProject::dictionaryLocation());
  } catch (const std::exception& error) {
    UtilForms::showErrorMessage(QString::fromUtf8(error.what()));
    return false;
  }
  dictionary->setDirty(false);
  emit signalDictIsDirty(false);
  return true;
}

void DictionaryController::on_saveDictionary() { saveDictionary(); }
