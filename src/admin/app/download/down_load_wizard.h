#pragma once

// The download wizard: five pages that prepare the extraction of a smaller database from the
// chosen dictionary and keep the choices as a "configDownload" scheme. The pages share the tool
// root entity and the download configuration of the application state; the wizard installs empty
// ones when it starts and again when it is left by Cancel or Finish.

#include <QWizard>

#include "filedialog/vortab_file_dialog.h"

class DownLoadWizard : public QWizard {
  Q_OBJECT

 public:
  // `dialog` holds the chosen dictionary file and outlives the wizard.
  DownLoadWizard(QWidget* parent, VortabFileDialog& dialog);

  QString dictionaryPath() const { return dialog_.getFilePath(); }

  void accept() override;

 public slots:
  void cancelWizard();

 protected:
  // Keeps the wizard inside the main window.
  void moveEvent(QMoveEvent* event) override;

 private:
  VortabFileDialog& dialog_;
};
