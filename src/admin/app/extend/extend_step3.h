#pragma once

// The extend wizard's last page: the extended entity tree, and for the entity chosen in it the
// table of its variables with their marks. A click on a row toggles its mark; the tree's menu marks
// or unmarks every variable of the current entity.

#include <QItemSelection>
#include <QModelIndex>
#include <QPoint>
#include <QWizardPage>

#include "entity_forest.h"

class QMenu;
class QSortFilterProxyModel;
class QTableView;
class QTreeView;
class TVpEntity;

class ExtendStep3 : public QWizardPage {
  Q_OBJECT

 public:
  // Reads the primary database of the extend settings; the engine's exception passes through.
  explicit ExtendStep3(QWidget* parent);
  ~ExtendStep3() override;

  QTreeView* entityTree() const { return treeViewEntities_; }
  QTableView* variableTable() const { return tableViewVariables_; }
  // The tree's menu for the current entity, or null when nothing is selected; a child of the tree
  // that goes once it closes.
  QMenu* entityMenu();

 signals:
  void callLoadModelDictionaryStep3(TVpEntity* newRoot);

 private slots:
  void loadDictionary();
  void loadModelDictionary(TVpEntity* newRoot);
  void on_treeViewEntities_itemSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
  void on_tableViewVariables_itemClick(const QModelIndex& index);
  void slotCustomMenuEntityRequested(const QPoint& selected);
  void on_btnMark_clicked();
  void on_btnUnmark_clicked();
  void setMark(TVpEntity* entidad, bool state);

 private:
  TVpEntity* currentEntity() const;
  // Runs `change` with the table's updates held back, then repaints it.
  template <typename Change>
  void changeTable(Change change);

  QTreeView* treeViewEntities_ = nullptr;
  QTableView* tableViewVariables_ = nullptr;
  QSortFilterProxyModel* proxy_ = nullptr;
  // The page's own copy of the primary dictionary.
  EntityForest trees_;
};
