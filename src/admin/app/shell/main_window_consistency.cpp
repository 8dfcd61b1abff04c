// The consistency command: the check a database creation makes first, with its success confirmed.
#include "creation_validation.h"
#include "main_window.h"

void MainWindow::runConsistency() { validateCreationConfig(true); }
