#pragma once

// The wizard for extending a database by a second dictionary, started with the chosen dictionary file.
// A plain wizard until its own issue fills it in.

#include <QWizard>

#include "filedialog/vortab_file_dialog.h"

class ExtendWizard : public QWizard {
  Q_OBJECT

 public:
  // `dialog` holds the chosen dictionary file and outlives the wizard.
  ExtendWizard(QWidget* parent, VortabFileDialog& dialog);

  QString dictionaryPath() const { return dialog_.getFilePath(); }

 private:
  VortabFileDialog& dialog_;
};
