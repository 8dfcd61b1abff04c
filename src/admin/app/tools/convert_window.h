#pragma once

// The window for converting a legacy database into a container database, under a progress dialog
// whose Cancel asks before the conversion stops.

#include <QPointer>

#include "database_tool_window.h"

class QCheckBox;
class QLineEdit;
#include <QProgressDialog>

class ConvertWindow : public DatabaseToolWindow {
  Q_OBJECT

 public:
  explicit ConvertWindow(QWidget* parent = nullptr);

  bool validateInputs();
  QProgressDialog* currentProgressDialog() const { return progressDialog; }
  // The progress callback's body: true stops the conversion.
  bool onProgress(const QString& message);

 public slots:
  void requestCancel() { cancelRequested = true; }

 protected:
  void retranslate() override;

 private slots:
  void on_loadDictionary();
  void on_loadOutputFolder();
  void on_loadScheme();
  void on_saveScheme();
  void on_run();
  void on_help() {}

 private:
  QLineEdit* linePathDictionary = nullptr;
  QLineEdit* lineOutputFolder = nullptr;
  QCheckBox* checkBoxGenerateSDC = nullptr;
  QPointer<QProgressDialog> progressDialog;
  bool cancelRequested = false;
};
