#pragma once

// "Easy Table - Average": a table of the calculated variables, each by every row variable and, when
// given, every column variable. The median, maximum and minimum windows change only its names.

#include "sts_cross_tab.h"

class StsAverage : public StsCrossTab {
  Q_OBJECT

 public:
  explicit StsAverage(QWidget* parent = nullptr);

  QListView* averagedList() const { return averagedView; }
  QList<TVpVariable*>* averagedItems() const { return averaged; }
  QList<stsprogram::Table> tables(const QString& keyword) override;
  QStringList placedNames() const override;

 signals:
  void closeStsAverageTabWindow();

 public slots:
  virtual void on_RowsInsertAverage(const QModelIndex& parent, int first, int last);
  virtual void on_ItemClickedAverage(const QModelIndex& index);
  virtual void on_CustomMenuRequestedAverage(const QPoint& point);
  virtual void on_deleteAverageMedianBtn_clicked();
  virtual void on_moveUpVariableBtn_clicked();
  virtual void on_moveDownAverageMedianBtn_clicked();
  virtual void on_refreshAverageListView(QList<TVpVariable*>* list);
  virtual void on_deleteAverageListViewMenuClick(const QModelIndex& index);

 protected:
  void retranslate() override;
  void closeEvent(QCloseEvent* event) override;
  bool checkRequest(const QString& windowName) override;
  // The median window says the engine does not take medians yet.
  void programNotCompiled(const QString& keyword) override;
  // The statistic's names: window title, calculated group, keyword, name in messages, title prefix.
  void name(const QString& title, const QString& group, const QString& key, const QString& statistic,
            const QString& prefix);
  void deleteAveragedItem(const QModelIndex& index);
  void refreshAveragedList(int row);
  void installAveragedModel();

  QList<TVpVariable*>* averaged = nullptr;
  QList<TVpVariable*> averagedRecords;
  QListView* averagedView = nullptr;
  QModelIndex averagedIndex;
};
