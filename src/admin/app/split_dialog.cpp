/*
 * Builds an empty dialog that deletes itself on closing, so it must be created with new.
 */
#include "split_dialog.h"

SplitDialog::SplitDialog(QWidget* parent) : QDialog(parent) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName("SplitDialog");
}
