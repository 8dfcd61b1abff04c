/*
 * Registers the factory for dictionary documents and wraps the result handler that is already
 * installed, so the open dictionary is refreshed before the results are shown.
 */
#include "install_dictionary_document.h"

#include "main_window.h"
#include "tfrm_dictionary.h"
#include "workbench_windows.h"

void installDictionaryDocument() {
  WorkbenchWindows& windows = workbenchWindows();
  windows.dictionaryController = [](MainWindow* mainWindow, const QString& path) {
    return new TfrmDictionary(mainWindow, path);
  };
  // Every run ends by showing its results: a run may have added variables (DEFINE).
  auto results = windows.resultTable;
  // With no handler to wrap, none is set, and runs would not refresh the tree.
  if (!results) return;
  windows.resultTable = [results](MainWindow* mainWindow, const std::vector<TVorOutput*>& outputs,
                                  const QString& programText) {
    if (auto* document = qobject_cast<TfrmDictionary*>(DictionaryController::current())) document->refreshAfterRun();
    return results(mainWindow, outputs, programText);
  };
}
