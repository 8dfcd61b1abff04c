#pragma once

// The window for consolidating a database into an output folder, under a busy dialog.

#include <QPointer>

#include "database_tool_window.h"

class QLineEdit;
#include <QProgressDialog>

class ConsolidateWindow : public DatabaseToolWindow {
  Q_OBJECT

 public:
  explicit ConsolidateWindow(QWidget* parent = nullptr);

  bool validateInputs();
  QProgressDialog* currentProgressDialog() const { return progressDialog; }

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
  QPointer<QProgressDialog> progressDialog;
  bool cancelRequested = false;
};
