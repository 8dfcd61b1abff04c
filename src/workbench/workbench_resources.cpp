/*
 * Gathers the start-up calls of the workbench's subsystems in two functions, one for their
 * resources and one for their windows. Neither returns a result or takes a parameter, so the
 * caller learns nothing about a single step.
 */
#include "workbench_resources.h"

#include "dictionary_report_window.h"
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
#include "program_windows.h"
#include "project_windows.h"
#include "selection_window.h"
#include "assistants_resources.h"
#include "editor_resources.h"
#include "maps_resources.h"
#include "models_resources.h"
#include "program_resources.h"
#include "project_resources.h"
#include "resultwindow_resources.h"
#include "settings_resources.h"
#include "shell_resources.h"
#include "startup.h"
#include "statistics_resources.h"
#include "table_resources.h"

// Each subsystem has its own initResources in its own namespace; the table assistant's is separate
// from that of the other assistants, so both calls are needed.
void initWorkbenchResources() {
  vorxgui::initResources();
  vorxeditor::initResources();
  vorxprogram::initResources();
  vorxsettings::initResources();
  vorxshell::initResources();
  vorxproject::initResources();
  workbench_dictionary_models::initResources();
  workbench_assistants::initResources();
  workbench_statistics::initResources();
  workbench_assistants_table::initResources();
  workbench_resultwindow::initResources();
  workbench_maps::initResources();
}

// Run this before the first window is asked for: a factory in workbenchWindows() that is still
// empty makes no window, or only the shell's plain one.
void installWorkbenchWindows() {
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
}
