#pragma once

// The download wizard's fourth page: the entity tree, and the variables of the entity chosen there
// with the marks that take them into the downloaded database, toggled one by one with a click or
// for whole entities through the tree's context menu.

#include <QItemSelection>
#include <QModelIndex>
#include <QPoint>
#include <QWizardPage>

class EntityModel;
class QGroupBox;
class QMenu;
class QTableView;
class QTreeView;
class TVpEntity;
class VariableModelDownStep4;
class VariablesProxyModelDownStep4;

class DownStep4 : public QWizardPage {
  Q_OBJECT

 public:
  explicit DownStep4(QWidget* parent);

  void initializePage() override;

  QTreeView* treeView() const { return treeViewEntities; }
  QTableView* tableView() const { return tableViewVariables; }
  // The context menu for the current entity (owned by the page), or null without a selection.
  QMenu* buildEntityMenu();

 signals:
  void callDownloadStep4();

 private slots:
  void loadConfigDownload();
  void setMarkAll(TVpEntity* entidad, bool state);
  void setMark(TVpEntity* entidad, bool state);
  void on_btnMark_clicked();
  void on_btnUnmark_clicked();
  void on_btnMarkAll_clicked();
  void on_btnUnMarkAll_clicked();
  void slotCustomMenuEntityRequested(QPoint selected);
  void on_treeViewEntities_itemSelectionChanged(QItemSelection selected, QItemSelection deselected);
  void on_tableViewVariables_itemClick(QModelIndex index);

 private:
  TVpEntity* currentEntity() const;
  // Runs `change` with the table's updates held, then repaints the table.
  template <typename Change>
  void changeMarks(Change change);

  QGroupBox* groupBox = nullptr;
  QGroupBox* groupBox_2 = nullptr;
  QTreeView* treeViewEntities = nullptr;
  QTableView* tableViewVariables = nullptr;
  EntityModel* entityModel_ = nullptr;
  VariableModelDownStep4* variableModel_ = nullptr;
  VariablesProxyModelDownStep4* proxyModel_ = nullptr;
};
