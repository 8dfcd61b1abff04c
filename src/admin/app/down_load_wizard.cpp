/*
 * Sets up a wizard without pages that deletes itself on closing and keeps a reference to the
 * caller's file dialog.
 */
#include "down_load_wizard.h"

DownLoadWizard::DownLoadWizard(QWidget* parent, VortabFileDialog& dialog) : QWizard(parent), dialog_(dialog) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("DownLoadWizard");
}
