/*
 * Sets the workbench's `resultTable` hook to build a ProcessTable for the outputs it is given and
 * then store the program text in the registry.
 */
#include "install_result_window.h"

#include "process_table.h"
#include "workbench_windows.h"

void installResultWindow() {
  workbenchWindows().resultTable = [](MainWindow* mainWindow, const std::vector<TVorOutput*>& outputs,
                                      const QString& programText) -> ResultWindowFrame* {
    auto* window = new ProcessTable(mainWindow, outputs);
    ProcessTable::keepProgramText(programText.toStdString());
    return window;
  };
}
