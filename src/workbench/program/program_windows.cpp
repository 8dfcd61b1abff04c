/*
 * Installs the two factories that open program and execute-set windows; the main window is looked
 * up when a factory runs, not at registration.
 */
#include "program_windows.h"

#include "execute_program_spc.h"
#include "main_window.h"
#include "process_program_spc.h"
#include "workbench_windows.h"

void registerProgramWindows() {
  WorkbenchWindows& windows = workbenchWindows();
  windows.programEditor = [](const QString& path) { return new ProcessProgramSPC(MainWindow::instance(), path); };
  windows.executeSet = [](const QString& path) { return new ExecuteProgramSPC(MainWindow::instance(), path); };
}
