#pragma once

// The window for merging two or more databases that share a pivot entity.

#include "database_tool_window.h"

class QComboBox;
class QLineEdit;
class QListWidget;

class MergeWindow : public DatabaseToolWindow {
  Q_OBJECT

 public:
  explicit MergeWindow(QWidget* parent = nullptr);

  bool validateInputs();
  // Lists the entities of each listed database, each block followed by a separator. A database
  // whose dictionary cannot be read is reported and left out.
  void fillPivotEntities();

 protected:
  void retranslate() override;

 private slots:
  void on_addDatabase();
  void on_deleteDatabase();
  void on_loadOutputFolder();
  void on_loadScheme();
  void on_saveScheme();
  void on_run();
  void on_help() {}

 private:
  QStringList databases() const;
  void retranslateDatabaseButtons();

  QListWidget* listDatabase = nullptr;
  QComboBox* comboBoxPivoteEntity = nullptr;
  QLineEdit* lineOutputFolder = nullptr;
};
