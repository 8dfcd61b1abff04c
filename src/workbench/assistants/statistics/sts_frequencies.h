#pragma once

// "Easy Table - Frequency": one frequency table over the variables and entities of the
// "Variable" list. Its row list is the one the cross-tabulation and function windows keep.

#include <QModelIndex>
#include <QPoint>

#include "statistics_gui_basis.h"

class QListView;
class QMenu;

class StsFrequencies : public StatisticsGuiBasis {
  Q_OBJECT

 public:
  explicit StsFrequencies(QWidget* parent = nullptr);

  QListView* rowList() const { return rowView; }
  QList<stsprogram::Table> tables(const QString& keyword) override;

 signals:
  void closeStsFrequenciesWindow();

 public slots:
  virtual void on_RowsInsert(const QModelIndex& parent, int first, int last);
  virtual void on_ItemClicked(const QModelIndex& index);
  virtual void on_CustomMenuRequested(const QPoint& point);
  virtual void on_quickViewClick(TVpVariable* variable);
  virtual void on_deleteVariableBtn_clicked();
  virtual void on_refreshVariableListView(QList<TVpVariable*>* list);
  virtual void on_deleteVariableListViewMenuClick(const QModelIndex& index);

 protected:
  void retranslate() override;
  void closeEvent(QCloseEvent* event) override;
  // The list set-up of the drop lists: the view takes drops and drags and offers its menu.
  static void setUpListView(QListView* view);
  // Removes the item at `index` without asking; nothing for an index without an item.
  void deleteRowItem(const QModelIndex& index);
  // A new model over the row list, `row` (or the row before it) current.
  void refreshRowList(int row);
  void installRowModel();
  // Opens a list menu of `view` over `list` at `point`.
  QMenu* openListMenu(QListView* view, QList<TVpVariable*>* list, const QPoint& point, const char* refreshSlot,
                      const char* deleteSlot);

  QListView* rowView = nullptr;
  QModelIndex rowIndex;
};
