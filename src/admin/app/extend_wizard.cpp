/*
 * Constructs a wizard that Qt deletes on closing; create it with new.
 */
#include "extend_wizard.h"

ExtendWizard::ExtendWizard(QWidget* parent, VortabFileDialog& dialog) : QWizard(parent), dialog_(dialog) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("ExtendWizard");
}
