#pragma once

// The variables of the selected entity in the "Variables" dock, with the filter box placed above
// it. It reports the clicked variable, shows variables in the information panel and tells the
// document when an in-place edit changed a variable.

#include <QAbstractItemDelegate>
#include <QLineEdit>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <memory>

#include "views/variables_extend_table_view.h"

class MainWindow;
class TVpEntity;
class TVpVariable;
class VariableDiccionaryModel;
class VariablesDictionaryProxyModel;

class VorVariablesTableView : public VariablesExtendTableView {
  Q_OBJECT

 public:
  explicit VorVariablesTableView(MainWindow* mainWindow, QWidget* parent = nullptr);
  ~VorVariablesTableView() override;

  void setRootEntity(TVpEntity* root) { root_ = root; }
  void setEntity(TVpEntity* entity) { entity_ = entity; }
  QLineEdit* filterEdit() const { return filter_; }
  // Shows the entity's variables afresh, tags padded to the digits of the dictionary's count. The
  // records stay the entity's: the list is not handed over, so no two lists own one record.
  void setVariables();
  // Opens the editor of `index` when it is in the Alias, Group, Label or Tag column.
  void startEditing(QModelIndex index);
  // True when the variable being edited differs from its copy taken as the editor opened.
  bool isVariableModified() const;
  // Every variable of `entity`'s subtree, in pre-order.
  static void collectVariables(TVpEntity* entity, QList<TVpVariable*>& list);

 signals:
  void tableViewEntered();
  void selectedItem(TVpVariable* variable);
  void tableInfoChange(bool modified);
  void signalShowVariablesProperties();

 protected:
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

 private slots:
  void on_VariableClicked(QModelIndex index);
  void on_VariableDoubleClick(QModelIndex index);
  void on_ContextMenuRequested(QPoint pos);
  void on_VariableRename(QModelIndex index);
  void on_VariableProperties(QModelIndex index);
  void on_DisplayQuickView(QModelIndex index);
  void on_VariableDelete();
  void on_SelectAllVariables();
  void on_FilterEntered(QString text);
  void on_TableEntered(QModelIndex index);

 private:
  TVpVariable* variableOf(const QModelIndex& index) const;
  void showVariableInformation(TVpVariable* variable);
  void quickView(const QString& title, TVpVariable* variable);

  MainWindow* mainWindow_;
  TVpEntity* root_ = nullptr;
  TVpVariable* current_ = nullptr;
  // The variable under edit and its copy from when the editor opened.
  TVpVariable* edited_ = nullptr;
  std::unique_ptr<TVpVariable> snapshot_;
  VariablesDictionaryProxyModel* proxy_ = nullptr;
  VariableDiccionaryModel* source_ = nullptr;
  // Placed by the document into the dock, which may delete it before the table.
  QPointer<QLineEdit> filter_;
  bool multiSelect_ = false;
  TVpEntity* entity_ = nullptr;
  bool modified_ = false;
};
