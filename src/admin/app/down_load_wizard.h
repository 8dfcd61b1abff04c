#pragma once

// The wizard for downloading a database, started with the chosen dictionary file.
// A plain wizard until its own issue fills it in.

#include <QWizard>

#include "filedialog/vortab_file_dialog.h"

class DownLoadWizard : public QWizard {
  Q_OBJECT

 public:
  // `dialog` holds the chosen dictionary file and outlives the wizard.
  DownLoadWizard(QWidget* parent, VortabFileDialog& dialog);

  QString dictionaryPath() const { return dialog_.getFilePath(); }

 private:
  VortabFileDialog& dialog_;
};
