#pragma once

// "Easy Table - Count": for every area of the output level, the number of elements of each entity
// dropped into the table, optionally sorted by one of those counts.

#include "sts_area_list.h"

class QRadioButton;

class StsCount : public StsAreaList {
  Q_OBJECT

 public:
  explicit StsCount(QWidget* parent = nullptr);

  QGroupBox* sortBox() const { return sortGroup; }
  QComboBox* sortBy() const { return sortCombo; }
  QRadioButton* naturalOrder() const { return naturalOrderRadio; }
  QRadioButton* ascending() const { return ascendingRadio; }
  QRadioButton* descending() const { return descendingRadio; }

  QList<stsprogram::Table> tables(const QString& keyword) override;
  // Run and the program window compile first, and go on only when the program compiled.
  void runRequest(const QString& keyword, const QString& windowName) override;
  void programRequest(const QString& keyword, const QString& windowName) override;

 signals:
  void closeStsCountTabWindow();

 public slots:
  void on_refreshVariableTableView(QList<TVpVariable*>* list) override;
  void on_rbNaturalOrderClicked(bool checked);
  void on_rbAscendingClicked(bool checked);
  void on_rbDescendingClicked(bool checked);
  void on_btnCleanCountClicked();
  void on_RowsInsert(const QModelIndex& parent, int first, int last) override;
  void on_ItemClicked(const QModelIndex& index) override;
  void on_CustomMenuRequested(const QPoint& point) override;
  void on_outputLevelChanged(int index) override;

 protected:
  void retranslate() override;
  void closeEvent(QCloseEvent* event) override;
  bool checkRequest(const QString& windowName) override;
  void setupTableArea(QVBoxLayout* box) override;
  QAbstractItemModel* newTableModel() override;
  void refillSortCombo();

  QString countTitlePrefix;
  QGroupBox* sortGroup = nullptr;
  QRadioButton* naturalOrderRadio = nullptr;
  QRadioButton* ascendingRadio = nullptr;
  QRadioButton* descendingRadio = nullptr;
  QComboBox* sortCombo = nullptr;
};
