#pragma once

// The window for appending the records of a second database to a first one below a pivot entity.

#include "database_tool_window.h"

class QLineEdit;

class AppendWindow : public DatabaseToolWindow {
  Q_OBJECT

 public:
  explicit AppendWindow(QWidget* parent = nullptr);

 private:
  void retranslate() override;
  // A scheme of type "append": the two databases, the pivot entity and the output folder.
  void loadScheme() override;
  void saveScheme() override;
  void run() override;

  // Puts a chosen database into `line` and lists the entities of the first database, a separator,
  // then those of the second.
  void chooseDatabase(QLineEdit* line);
  void refreshPivotEntities();
  // Shows "Missing: " and the first empty input; true when each is given.
  bool validateInputs();

  QLineEdit* linePathDb1 = nullptr;
  QLineEdit* linePathDb2 = nullptr;
};
