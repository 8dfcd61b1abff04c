#include "workbench_resources.h"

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
