#pragma once

// The window for merging two or more databases that share a pivot entity.

#include "database_tool_window.h"

class QListWidget;

class MergeWindow : public DatabaseToolWindow {
  Q_OBJECT

 public:
  explicit MergeWindow(QWidget* parent = nullptr);

 private:
  void retranslate() override;
  // A scheme of type "merge": the list of two or more databases, the pivot entity and the output
  // folder.
  void loadScheme() override;
  void saveScheme() override;
  void run() override;

  void addDatabase();
  void deleteDatabase();
  QStringList databases() const;
  // True when two or more databases, the pivot entity and the output folder are given; else the
  // first failure is shown.
  bool validateInputs();
  void retranslateDatabaseButtons();

  QListWidget* listDatabase = nullptr;
};
