#pragma once

// The window for consolidating a database into an output folder, under a busy dialog.

#include "database_tool_window.h"

class ConsolidateWindow : public DatabaseToolWindow {
  Q_OBJECT

 public:
  explicit ConsolidateWindow(QWidget* parent = nullptr);

 private:
  void retranslate() override;
  // Consolidates the database under a busy dialog without Cancel.
  void run() override;
};
