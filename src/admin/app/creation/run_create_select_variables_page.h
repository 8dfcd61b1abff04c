#pragma once

// Page 2 of the create-database wizard: the open dictionary's entity tree and, for the entity
// chosen in it, its variables with the mark that puts each one into the database, and the
// entity's creation options (compound code, sequence check, SDC, the record type its records
// break on). Everything is written as marks on the dictionary's own objects; entering the page
// puts the configuration's entity entries (a loaded scheme's) onto them first.

#include <QItemSelection>
#include <QVariant>
#include <QWizardPage>

class QCheckBox;
class QComboBox;
class QMenu;
class QPushButton;
class QTableView;
class QTreeView;
class TVpEntity;
class VariableModel;
class VariablesProxyModel;
class EntityModel;

class RunCreateSelectVariablesPage : public QWizardPage {
  Q_OBJECT

 public:
  explicit RunCreateSelectVariablesPage(QWidget* parent = nullptr);

  void initializePage() override;
  // Fills the record-type choices from the data source's metadata, once.
  void loadRecordTypes();
  // The tree's context menu, or null while nothing is selected in the tree.
  QMenu* buildEntityMenu();

 public slots:
  void on_treeViewEntities_itemSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
  void slotCustomMenuEntityRequested(const QPoint& point);
  void on_tableViewVariables_itemClick(const QModelIndex& index);
  void on_btnMark_clicked();
  void on_btnUnmark_clicked();
  void on_btnMarkAll_clicked();
  void on_btnUnMarkAll_clicked();
  void onchkCompound_clicked();
  void onchkSequence_clicked();
  void onchkSdc_clicked();
  void slotCurrentIndexChanged(int index);

 protected:
  // Notes the mark of the row a press lands on, so that a click the check box already turned
  // is not turned back.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The entity of the tree's current index, or null.
  TVpEntity* currentEntity() const;
  void showVariables(TVpEntity* entity);
  // Marks of one entity or of the tree, with the table repainted afterwards.
  void markEntity(bool state);
  void markTree(bool state);

  QTreeView* treeViewEntities_ = nullptr;
  QTableView* tableViewVariables_ = nullptr;
  QPushButton* btnCheckAll_ = nullptr;
  QPushButton* btnUnCheckAll_ = nullptr;
  QPushButton* btnCheck_ = nullptr;
  QPushButton* btnUnCheck_ = nullptr;
  QCheckBox* chkCompound_ = nullptr;
  QCheckBox* chkSequence_ = nullptr;
  QCheckBox* chkSdc_ = nullptr;
  QComboBox* cmbRecordType_ = nullptr;
  EntityModel* entityModel_ = nullptr;
  VariableModel* variableModel_ = nullptr;
  VariablesProxyModel* variableProxy_ = nullptr;
  bool recordTypesFollowed_ = false;
  bool menuConnected_ = false;
  QVariant pressedMark_;
};
