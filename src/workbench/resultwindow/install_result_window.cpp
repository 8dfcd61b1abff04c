#include "install_result_window.h"

#include "process_table.h"
#include "workbench_windows.h"

void installResultWindow() {
  workbenchWindows().resultTable = [](MainWindow* mainWindow, const std::vector<TVorOutput*>& outputs,
                                      const QString&) -> ResultWindowFrame* {
    return new ProcessTable(mainWindow, outputs);
  };
}
