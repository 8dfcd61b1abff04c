#pragma once

// The window for appending the records of a second database to a first one below a pivot entity.

#include "database_tool_window.h"

class QComboBox;
class QLineEdit;

class AppendWindow : public DatabaseToolWindow {
  Q_OBJECT

 public:
  explicit AppendWindow(QWidget* parent = nullptr);

  bool validateInputs();
  // Lists the entities of the first database, a separator, then those of the second. A database
  // whose dictionary cannot be read is reported and left out.
  void fillPivotEntities();

 protected:
  void retranslate() override;

 private slots:
  void on_loadDb1();
  void on_loadDb2();
  void on_loadPivotEntity() {}
  void on_loadOutputFolder();
  void on_loadScheme();
  void on_saveScheme();
  void on_run();
  void on_help() {}

 private:
  QLineEdit* linePathDb1 = nullptr;
  QLineEdit* linePathDb2 = nullptr;
  QComboBox* comboBoxPivoteEntity = nullptr;
  QLineEdit* lineOutputFolder = nullptr;
};
