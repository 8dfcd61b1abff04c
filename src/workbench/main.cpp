// VorX Process: the workbench's process. Shows the main window and runs until it is closed;
// closing it stops the engine and ends the event loop.
#include <QApplication>

#include "dictionary_report_window.h"
#include "forms/screen_fit.h"
#include "graphics_button.h"
#include "info_properties.h"
#include "install_define_assistant.h"
#include "install_dictionary_document.h"
#include "install_execute_assistant.h"
#include "install_map_viewer.h"
#include "install_result_window.h"
#include "install_rundef_assistant.h"
#include "install_statistics_windows.h"
#include "install_table_assistant.h"
#include "language_manager.h"
#include "main_window.h"
#include "program_windows.h"
#include "project_windows.h"
#include "selection_window.h"
#include "startup.h"
#include "update/qupdater.h"
#include "workbench_settings.h"
#include "workbench_resources.h"
#include "workbench_start.h"

int main(int argc, char** argv) {
  QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
  QApplication app(argc, argv);
  vorxgui::useCNumbers();
  vorxgui::scrollOverflowingTabRows();
  initWorkbenchResources();
  setWorkbenchIdentity();
  installWorkbenchSettings();
  installDictionaryReportWindow();
  installProjectWindows();
  registerProgramWindows();
  installGraphicsButton();
  installInformationPanel();
  installResultWindow();
  installSelectionBuilder();
  installDictionaryDocument();
  installRundefAssistant();
  installExecuteAssistant();
  installDefineAssistant();
  installStatisticsWindows();
  installTableAssistant();
  installMapViewer();

  WorkbenchSession session;
  startWorkbench(session);
  // Kept until the process ends: its answer arrives while the user works.
  auto* updater = new QUpdater();
  updater->checkForUpdates();
  return QApplication::exec();
}
