// The consistency command: the check a database creation makes first, with its success confirmed.
#include "business/admin_globals.h"
#include "creation_validation.h"
#include "forms/util_forms.h"
#include "main_window.h"

void MainWindow::runConsistency() {
  // Without a project there is nothing to compare, and nothing to call valid.
  if (AdminGlobals::getDictionary() == nullptr) {
    UtilForms::showCustomErrorMessage(
        "VorXAdmin", tr("Open or create a project first: the consistency check compares its dictionary with its "
                        "data source and its creation settings."));
    return;
  }
  validateCreationConfig(true);
}
