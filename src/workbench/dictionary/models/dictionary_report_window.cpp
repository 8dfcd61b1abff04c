#include "dictionary_report_window.h"

#include "report/report_variables.h"
#include "report_dictionary_filler.h"
#include "tfrm_project.h"
#include "workbench_windows.h"

void installDictionaryReportWindow() {
  workbenchWindows().dictionaryReport = [](QWidget*) -> QWidget* {
    const TVpEntity* root = TfrmProject::rootEntity();
    if (root == nullptr) return nullptr;
    // The work area takes the window in; it has no parent of its own.
    return new ReportVariables(reportDictionaryOf(*root, QString::fromStdString(TfrmProject::dictionaryLocation())));
  };
}
