#pragma once

// "Easy Table - Arealist": the variables of a table listed by the areas of an output level. A
// variable the output level cannot list (its entity is neither the level nor above it) gets a
// frequency table of its own, which is listed instead. The view and count windows build on it.

#include <QModelIndex>
#include <QPoint>

#include "statistics_gui_basis.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QHBoxLayout;
class QPushButton;
class QTableView;
class QVBoxLayout;
class StsAreaContextMenu;
class TVpEntity;

class StsAreaList : public StatisticsGuiBasis {
  Q_OBJECT

 public:
  explicit StsAreaList(QWidget* parent = nullptr);

  QComboBox* outputLevelBox() const { return outputLevelCombo; }
  QTableView* table() const { return tableView; }
  QPushButton* clean() const { return cleanButton; }
  QPushButton* upButton() const { return moveUpButton; }
  QPushButton* downButton() const { return moveDownButton; }

  stsprogram::Text buildProgram(const QString& keyword) override;
  QList<stsprogram::Table> tables(const QString& keyword) override;
  QStringList placedNames() const override;
  // The workbench entity the output level names, or null.
  TVpEntity* outputLevelEntity() const;

 signals:
  void closeAreaListWindow();

 public slots:
  virtual void on_outputLevelChanged(int index);
  virtual void on_refreshVariableTableView(QList<TVpVariable*>* list);
  void on_btnCleanClicked();
  void on_btnMoveDwnClicked();
  void on_btnMoveUpClicked();
  void on_deleteVariableTableViewMenuClick(const QModelIndexList& indexes);
  void on_editVariableClicked(const QModelIndex& index);
  virtual void on_ItemClicked(const QModelIndex& index);
  virtual void on_CustomMenuRequested(const QPoint& point);
  virtual void on_RowsInsert(const QModelIndex& parent, int first, int last);
  virtual void on_quickViewClick(TVpVariable* variable);

 protected:
  void retranslate() override;
  void closeEvent(QCloseEvent* event) override;
  void setupSpecificWidgets() override;
  virtual void setupOutputLevelBox(QVBoxLayout* box);
  virtual void setupTableArea(QVBoxLayout* box);
  virtual void createTableView();
  virtual int removeVariable(TVpVariable* variable);
  virtual void refreshTable(int row);
  // A new model of the table over `variables`.
  virtual QAbstractItemModel* newTableModel();
  // The buttons beside the table, top to bottom.
  QVBoxLayout* buttonColumn();
  void installTableModel();
  void moveCurrent(int direction);
  // The refusal of the listed variables the output level cannot take, or nothing.
  QString levelRefusal() const;
  // Whether the record names a real variable of the open dictionary.
  bool isReal(const TVpVariable& record) const;

  QComboBox* outputLevelCombo = nullptr;
  QList<TVorEntity*> outputLevels;
  QGroupBox* outputLevelGroup = nullptr;
  QLabel* outputLevelLabel = nullptr;
  QGroupBox* tableGroup = nullptr;
  QTableView* tableView = nullptr;
  QModelIndex currentIndex;
  QPushButton* cleanButton = nullptr;
  QPushButton* moveUpButton = nullptr;
  QPushButton* moveDownButton = nullptr;
  // Whether the window lists every variable itself (a view) instead of giving frequency tables.
  bool listsOnlyItsLevel = false;
};
