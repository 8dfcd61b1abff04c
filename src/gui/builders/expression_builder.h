#pragma once

// A small top-level window that helps compose one expression of the command language (a filter,
// a weight or a tally): operator buttons, a menu of functions and the lists of the entities,
// variables and categories of a dictionary insert their text at the cursor of an editable box,
// each after one blank. The window never checks the expression. Save hands the whole text back
// through `filter`, `weight`, `tally` and `expresion`, of which each opener connects the one it
// wants, and closes the window.
//
// The window deletes itself when closed; every request of an opener makes a new one. The lists
// come from the snapshot the program gives (`setEntityList`), which must be set before the window
// is shown.

#include <QList>
#include <QMainWindow>
#include <QString>

#include <functional>

#include "builders/expression_list_model.h"
#include "builders/expression_snapshot.h"

class CategoryExpressionModel;
class QAbstractItemModel;
class EntityExpressionModel;
class FuncToolButton;
class QAction;
class QListView;
class QPlainTextEdit;
class SortToolButton;
class VariableExpressionModel;

class ExpressionBuilder : public QMainWindow {
  Q_OBJECT

 public:
  // Opens the program's help page on building an expression.
  using HelpFunction = std::function<void()>;

  ExpressionBuilder(const QString& expression, QWidget* parent = nullptr);

  // The entities to offer, in the order given: the builder keeps its own copy.
  void setEntityList(const ExpressionEntityList& entities);
  void setHelp(HelpFunction help) { help_ = std::move(help); }

  // What the builder shows, as it was given: sorting orders the builder's own list of variables.
  const ExpressionEntityList& entityList() const { return entities_; }
  eEntityShowMode displayMode() const { return mode_; }
  int entityRow() const { return entityRow_; }
  int variableRow() const { return variableRow_; }

 signals:
  void filter(QString expression);
  void weight(QString expression);
  void tally(QString expression);
  void expresion(QString expression);
  void closeExpressionBuilder();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildToolBar();
  QWidget* buildOperatorRow();

  // Inserts one blank and `text` at the cursor, replacing a selection.
  void insertText(const QString& text);
  void insertEntity(const QModelIndex& index);
  void insertVariable(const QModelIndex& index);
  void insertCategory(const QModelIndex& index);

  void chooseEntity(int row);
  void chooseVariable(int row);
  void sortVariables();
  void setDisplayMode(eEntityShowMode mode);
  void installEntityModel();
  void installVariableModel();
  void installCategoryModel();
  // Installs `model` on `view` and frees the model and selection model it replaces.
  static void replaceModel(QListView* view, QAbstractItemModel* model);
  // Selects `row` of `view` and makes it current; false when the row does not exist.
  static bool selectRow(QListView* view, int row);
  // Up or Down on a list moves the remembered row within the list's bounds.
  bool moveEntityRow(int step);
  bool moveVariableRow(int step);

  QPlainTextEdit* expressionBox_;
  QListView* entityView_;
  QListView* variableView_;
  QListView* categoryView_;
  QAction* sortAction_ = nullptr;
  SortToolButton* displayButton_ = nullptr;
  FuncToolButton* functionButton_ = nullptr;

  ExpressionEntityList entities_;
  QList<const ExpressionVariable*> variables_;
  QList<const ExpressionCategory*> categories_;
  // The variable whose categories are listed.
  const ExpressionVariable* categoryOwner_ = nullptr;
  EntityExpressionModel* entityModel_ = nullptr;
  VariableExpressionModel* variableModel_ = nullptr;
  CategoryExpressionModel* categoryModel_ = nullptr;
  int entityRow_ = 0;
  int variableRow_ = 0;
  eEntityShowMode mode_ = eShowNames;
  HelpFunction help_;
};
