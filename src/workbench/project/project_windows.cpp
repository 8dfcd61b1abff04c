/*
 * Stores two factory lambdas in the shell's WorkbenchWindows, so it must run before the shell asks
 * for either window.
 */
#include "project_windows.h"

#include "project_creation_wizard.h"
#include "project_wizard_tabs.h"
#include "main_window.h"
#include "workbench_windows.h"

void installProjectWindows() {
  WorkbenchWindows& windows = workbenchWindows();
  windows.projectTabs = [](int mode, MainWindow*, VorProjectModel* model, bool isNewProject) -> QWidget* {
    // The ribbon's Show asks for the form of the open project.
    if (model == nullptr && !isNewProject) return new ProjectWizardTabs(nullptr);
    // Reached with a model, or without one for a new project. The tabs get no parent here, whereas
    // the wizard gets the main window.
    return new ProjectWizardTabs(mode, nullptr, model, isNewProject);
  };
  windows.projectWizard = [](MainWindow* mainWindow, VorProjectModel* model, bool isNewProject) -> QWidget* {
    return new ProjectCreationWizard(mainWindow, model, isNewProject);
  };
}
