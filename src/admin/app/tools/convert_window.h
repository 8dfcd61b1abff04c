#pragma once

// The window for converting a legacy database into a container database, under a progress dialog
// whose Cancel asks before the conversion stops.

#include "database_tool_window.h"

class QCheckBox;

class ConvertWindow : public DatabaseToolWindow {
  Q_OBJECT

 public:
  explicit ConvertWindow(QWidget* parent = nullptr);

  // The progress callback's body: true stops the conversion.
  bool onProgress(const QString& message);

 public slots:
  void requestCancel() { cancelRequested = true; }

 private:
  void retranslate() override;
  // Converts the dictionary, with or without disclosure control.
  void run() override;

  QCheckBox* checkBoxGenerateSDC = nullptr;
};
