#pragma once

// An element-directory panel of the project windows: a table of named directories where the
// project keeps one kind of element, with the optional widgets its subclass shows.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QModelIndex>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

#include <memory>

#include "project_feature_data.h"

class VorProjectFeature : public QWidget {
  Q_OBJECT

 public:
  static constexpr int maximumRows = 2048;

  explicit VorProjectFeature(QWidget* parent = nullptr);

  void setElementName(const QString& name);
  void setWorkDir(const QString& path) { workDir_ = path; }
  QString workDir() const { return workDir_; }
  // Shows the record and keeps it; not an edit, but locations that are no longer directories are
  // reported and emptied.
  void setData(std::shared_ptr<ProjectFeatureData> record);
  std::shared_ptr<ProjectFeatureData> data() const { return data_; }
  bool isTableComplete(const QString& tableName);
  QString errorText() const { return errorText_; }
  QPoint activeCell() const { return activeCell_; }

  // The rows whose two cells are filled, in row order.
  QList<ElementDirectory> completeRows() const;
  // Appends {"elementDir": [...]} when a row is complete.
  void appendElementDirs(QJsonArray& section) const;

 signals:
  void featureInfoChanges();

 public slots:
  void onTableWidgetCellChanged(int row, int column);
  void onTableWidgetCellDoubleClicked(int row, int column);
  void onTableWidgetClicked(const QModelIndex& index);
  void onTableDoubleClicked(const QModelIndex& index);
  void onBtnAddRow();
  void onBtnLocate();
  void onBtnRemove();
  void onBtnClear();
  void onBtnUp();
  void onBtnDown();
  void onUseDefault(int state);
  void onLastProgram(int state);
  void onDefaultSelection(const QString& text);
  void onDefaultSelector(const QString& text);

 protected:
  void changeEvent(QEvent* event) override;
  // Sets the panel's texts; subclasses add their own after calling it.
  virtual void retranslate();
  // The panel's title and the %1 of the table's tool tip.
  virtual QString title() const = 0;
  virtual QString tableSubject() const { return title().toLower(); }
  void changed();

  QString errorText_;
  QGroupBox* grBoxFeature;
  QCheckBox* cbLastProgram;
  QPushButton* btnAddRow;
  QPushButton* btnLocate;
  QPushButton* btnBuilder;
  QPushButton* btnRemove;
  QPushButton* btnClear;
  QPushButton* btnUp;
  QPushButton* btnDown;
  QPushButton* btnEdit;
  QTableWidget* tableWidget;
  QWidget* widgetDefault;
  QCheckBox* cbUse;
  QLabel* lbDefault;
  QLineEdit* leDefaultSelection;
  QPushButton* btnDefault;
  QLabel* lbDefaultSelector;
  QComboBox* cboxSelector;

 private:
  void buildForm();
  void connectWidgets();
  // Rebuilds the table from the record without passing through the cell-change handling.
  void showRecord();
  void showEmptyRow();
  void setRow(int row, const QString& label, const QString& location);
  QString cell(int row, int column) const;
  bool rowFilled(int row) const { return !cell(row, 0).isEmpty() && !cell(row, 1).isEmpty(); }
  void makeActive(int row, int column);
  void ensureEntry(int row);
  void exchange(int row, int other);

  std::shared_ptr<ProjectFeatureData> data_;
  QPoint activeCell_;  // x column, y row
  QString workDir_;
  QString elementName_;
};
