#pragma once

// The variable list of the TABLE assistant's pages: variables are dropped in from the dictionary
// or the editor, dragged on to another list, and moved, cut, pasted or deleted through a context
// menu. The list box owns the records its rows show and keeps them in `variables` in row order.

#include <QList>
#include <QListView>

class AssistantTableListModel;
class TVpEntity;
class TVpVariable;

class TableAssistantCommonListView : public QListView {
  Q_OBJECT

 public:
  // `entity`: the view entity whose rule the list applies (none: every variable); `root`: the
  // workbench's entity tree the rule is read from; `mode` 0 shows ENTITY.VARIABLE.
  TableAssistantCommonListView(QWidget* parent, TVpEntity* entity, int mode, TVpEntity* root);
  ~TableAssistantCommonListView() override;

  int rowCount() const;
  QString itemText(const QModelIndex& index) const;
  QModelIndex itemIndex(int row) const;
  // The display texts of the rows, in order.
  QStringList itemTexts() const;
  void setEntity(TVpEntity* entity);
  int listNumber() const { return listNumber_; }
  void setListNumber(int number) { listNumber_ = number; }
  // Removes every row.
  void clearList();

  const QList<TVpVariable*>& variables() const { return variables_; }
  AssistantTableListModel* listModel() const { return model_; }

 public slots:
  void on_ItemClickedAverage(const QModelIndex& index);
  void on_RowsInsertAverage(const QModelIndex& index, int first, int last);
  void on_CustomMenuRequestedAverage(const QPoint& position);
  void on_quickViewClick(TVpVariable* variable);
  void on_refreshListView(QList<TVpVariable*>* variableList);
  void on_deleteItemMenuClick(const QModelIndex& index);

 private:
  void rebuildModel();
  void connectItemSignals();
  // After rows left the model (cut, drag away, clear): frees the records no row shows any more.
  void onRowsRemoved();
  void selectAfterRemoval(int row);
  void showInPanel(TVpVariable* variable);

  QList<TVpVariable*> variables_;
  AssistantTableListModel* model_ = nullptr;
  TVpEntity* entity_ = nullptr;
  TVpEntity* root_ = nullptr;
  int mode_ = 0;
  int listNumber_ = 0;
};
