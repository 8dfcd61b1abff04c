/*
 * Runs the window in which an expression is typed or put together from operator buttons, functions
 * and three linked lists. Choosing an entity fills the variable list and choosing a variable fills
 * the category list; a double click inserts the item as text. The window keeps its own copy of the
 * entities, and the variable and category lists are pointers into it, so they must be rebuilt
 * whenever that copy is replaced. Chosen rows are remembered as numbers, because each refresh
 * installs a new model and so loses the view's selection. Saving emits the text and closes the
 * window.
 */
#include "builders/expression_builder.h"

#include <QAction>
#include <QCloseEvent>
#include <QDebug>
#include <QFont>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "builders/category_expression_model.h"
#include "builders/entity_expression_model.h"
#include "builders/func_tool_button.h"
#include "builders/sort_tool_button.h"
#include "builders/variable_expression_model.h"
#include "forms/util_forms.h"
#include "gui_logging.h"
#include "names/command_names.h"

namespace {

// One button of the operator row. Entries of one group must stand next to each other in the table,
// since buildOperatorRow opens a new group whenever the number changes.
struct OperatorButton {
  const char* objectName;
  const char* caption;
  const char* toolTip;
  // Text handed to insertText, which puts a space in front; the trailing space in most entries
  // separates the operator from what is typed next.
  const char* inserted;
  // 0 arithmetic, 1 comparison, 2 parentheses, 3 logical.
  int group;
};

// The language reads "<>" as two operators, so "not equal" is "!=".
const OperatorButton kOperators[] = {
    {"plusBtn", "+", QT_TRANSLATE_NOOP("ExpressionBuilder", "Plus"), "+ ", 0},
    {"minusBtn", "-", QT_TRANSLATE_NOOP("ExpressionBuilder", "Minus"), "- ", 0},
    {"mulBtn", "*", QT_TRANSLATE_NOOP("ExpressionBuilder", "Multiplication"), "* ", 0},
    {"divBtn", "/", QT_TRANSLATE_NOOP("ExpressionBuilder", "Division"), "/ ", 0},
    {"equalBtn", "=", QT_TRANSLATE_NOOP("ExpressionBuilder", "Equal"), "= ", 1},
    {"difBtn", "!=", QT_TRANSLATE_NOOP("ExpressionBuilder", "Not equal"), "!= ", 1},
    {"biggerBtn", ">", QT_TRANSLATE_NOOP("ExpressionBuilder", "Greater than"), "> ", 1},
    {"bigEqualBtn", ">=", QT_TRANSLATE_NOOP("ExpressionBuilder", "Greater or equal"), ">= ", 1},
    {"lessBtn", "<", QT_TRANSLATE_NOOP("ExpressionBuilder", "Less than"), "< ", 1},
    {"lessEqualBtn", "<=", QT_TRANSLATE_NOOP("ExpressionBuilder", "Less or equal"), "<= ", 1},
    {"openParBtn", "(", QT_TRANSLATE_NOOP("ExpressionBuilder", "Left parenthesis"), "(", 2},
    {"closeParBtn", ")", QT_TRANSLATE_NOOP("ExpressionBuilder", "Right parenthesis"), ")", 2},
    {"andBtn", "AND", QT_TRANSLATE_NOOP("ExpressionBuilder", "Logical AND"), "AND ", 3},
    {"orBtn", "OR", QT_TRANSLATE_NOOP("ExpressionBuilder", "Logical OR"), "OR ", 3},
    {"notBtn", "NOT", QT_TRANSLATE_NOOP("ExpressionBuilder", "Logical NOT"), "NOT ", 3},
    {"trueBtn", "TRUE", QT_TRANSLATE_NOOP("ExpressionBuilder", "Logical TRUE"), "TRUE ", 3},
    {"falseBtn", "FALSE", QT_TRANSLATE_NOOP("ExpressionBuilder", "Logical FALSE"), "FALSE ", 3},
};

QListView* newListView(const char* objectName, QWidget* parent) {
  auto* view = new QListView(parent);
  view->setObjectName(objectName);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setSelectionBehavior(QAbstractItemView::SelectItems);
  // Editing is off, which leaves the double click free to mean insertion.
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setMouseTracking(true);
  return view;
}

// Comparing UTF-8 bytes gives an order that depends on neither locale nor case folding: "Z" comes
// before "a". Showing both name and label sorts by name.
QByteArray sortKey(const ExpressionVariable* variable, eEntityShowMode mode) {
  return (mode == eShowLabels ? variable->label : variable->name).toUtf8();
}

}  // namespace

ExpressionBuilder::ExpressionBuilder(const QString& expression, QWidget* parent) : QMainWindow(parent) {
  setObjectName("ExpressionBuilder");
  // The window destroys itself once closed, so whoever opened it must not use its pointer after
  // that.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(tr("Expression Builder"));
  // CustomizeWindowHint drops the default title bar controls, so only the title, system menu and
  // close button named here are asked for.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  resize(800, 402);

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  expressionBox_ = new QPlainTextEdit(central);
  expressionBox_->setObjectName("tvExpression");
  expressionBox_->setMaximumHeight(81);
  layout->addWidget(expressionBox_);
  layout->addWidget(buildOperatorRow());

  auto* lists = new QHBoxLayout();
  entityView_ = newListView("lvEntities", central);
  variableView_ = newListView("lvVariables", central);
  categoryView_ = newListView("lvCategories", central);
  entityView_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
  variableView_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
  categoryView_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  lists->addWidget(entityView_);
  lists->addWidget(variableView_);
  lists->addWidget(categoryView_);
  layout->addLayout(lists);
  setCentralWidget(central);
  buildToolBar();

  // Only these two lists need the filter: their arrow keys must also refresh the list that depends
  // on them. The category list has none and keeps the view's own key handling.
  entityView_->installEventFilter(this);
  variableView_->installEventFilter(this);
  connect(entityView_, &QListView::clicked, this, [this](const QModelIndex& index) { chooseEntity(index.row()); });
  connect(variableView_, &QListView::clicked, this, [this](const QModelIndex& index) { chooseVariable(index.row()); });
  connect(entityView_, &QListView::doubleClicked, this, &ExpressionBuilder::insertEntity);
  connect(variableView_, &QListView::doubleClicked, this, &ExpressionBuilder::insertVariable);
  connect(categoryView_, &QListView::doubleClicked, this, &ExpressionBuilder::insertCategory);
  // The models start empty, but they must exist from here on: chooseEntity and the row moves use
  // the model pointers without a null check.
  installEntityModel();
  installVariableModel();
  installCategoryModel();

  // Inserting, unlike setPlainText, leaves the cursor after the text, so the first button press
  // continues the expression at its end.
  expressionBox_->insertPlainText(expression);
  expressionBox_->setFocus();
}

void ExpressionBuilder::buildToolBar() {
  QToolBar* bar = addToolBar(tr("Expression"));
  bar->setObjectName("toolBar");
  QAction* save = UtilForms::defineQAction(tr("Save"), tr("Save the expression"),
                                           ":/icons/res/icons/48px-Project-save.png", false);
  save->setObjectName("actionSave");
  QAction* cancel =
      UtilForms::defineQAction(tr("Cancel"), tr("Cancel and return"), ":/icons/res/icons/48px-Close.png", false);
  cancel->setObjectName("actionCancel");
  sortAction_ = UtilForms::defineQAction(tr("Sort"), tr("Sort variables by name or labels"),
                                         ":/icons/res/icons/48px-Sort.png", true);
  sortAction_->setObjectName("actionSort");
  QAction* clear = UtilForms::defineQAction(tr("Clear"), tr("Clear expression"),
                                            ":/icons/res/icons/48px-Expression-eraser.png", false);
  clear->setObjectName("actionClear");
  QAction* help = UtilForms::defineQAction(tr("Help"), tr("Help"), ":/icons/res/icons/48px-Help.png", false);
  help->setObjectName("actionHelp");

  displayButton_ = new SortToolButton(this);
  displayButton_->setIcon(UtilForms::setIcon(":/icons/res/icons/48px-Checklist.png"));
  displayButton_->setToolTip(tr("Show entity and variable lists with the names, labels or both"));
  functionButton_ = new FuncToolButton(this);
  functionButton_->setIcon(UtilForms::setIcon(":/icons/res/icons/48px-Fx-Expressions.png"));
  functionButton_->setToolTip(tr("Functions supported by the expression builder"));

  // A tool bar does not take ownership of the actions added to it, so the window becomes their
  // parent and deletes them with itself.
  for (QAction* action : {save, cancel, sortAction_, clear, help}) action->setParent(this);
  bar->addAction(save);
  bar->addAction(cancel);
  bar->addSeparator();
  bar->addWidget(displayButton_->button());
  bar->addAction(sortAction_);
  bar->addSeparator();
  bar->addAction(clear);
  bar->addSeparator();
  bar->addWidget(functionButton_->button());
  bar->addSeparator();
  bar->addAction(help);

  // All four signals carry the same text, so a receiver connects to the one that fits its use.
  // They go out before close(), whose closeEvent emits closeExpressionBuilder; a receiver
  // therefore has the text before it hears of the closing. Cancel leads to that last signal alone.
  connect(save, &QAction::triggered, this, [this] {
    const QString text = expressionBox_->toPlainText();
    emit filter(text);
    emit weight(text);
    emit tally(text);
    emit expresion(text);
    close();
  });
  connect(cancel, &QAction::triggered, this, &QWidget::close);
  connect(clear, &QAction::triggered, expressionBox_, &QPlainTextEdit::clear);
  connect(sortAction_, &QAction::triggered, this, [this] {
    sortVariables();
    installVariableModel();
    // variableRow_ is a position, not a variable: after sorting, the same row may hold another
    // one. Choosing the row again makes the categories match what is now selected.
    if (selectRow(variableView_, variableRow_)) chooseVariable(variableRow_);
  });
  connect(help, &QAction::triggered, this, [this] {
    if (help_) help_();
  });
  connect(displayButton_, &SortToolButton::executeByName, this, [this] { setDisplayMode(eShowNames); });
  connect(displayButton_, &SortToolButton::executeByLabel, this, [this] { setDisplayMode(eShowLabels); });
  connect(displayButton_, &SortToolButton::executeByBoth, this, [this] { setDisplayMode(eShowBoth); });
  for (const FuncToolButton::Function& function : FuncToolButton::functions())
    connect(functionButton_, function.signal, this, &ExpressionBuilder::insertText);
}

QWidget* ExpressionBuilder::buildOperatorRow() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  QHBoxLayout* group = nullptr;
  int groupNumber = -1;
  for (const OperatorButton& op : kOperators) {
    // groupNumber starts at -1, which no entry uses, so the first button always opens a group and
    // the layout pointer is set before it is used.
    if (op.group != groupNumber) {
      group = new QHBoxLayout();
      group->setSpacing(1);
      layout->addLayout(group);
      groupNumber = op.group;
    }
    auto* button = new QPushButton(QString::fromLatin1(op.caption), row);
    button->setObjectName(op.objectName);
    // tr() looks the text up in the context "ExpressionBuilder", the one named in the table's
    // QT_TRANSLATE_NOOP marks; the two must stay the same for the tool tips to be translated.
    button->setToolTip(tr(op.toolTip));
    // Logical words such as FALSE need the wider 50 pixels; the symbols fit in 24.
    button->setMaximumSize(op.group == 3 ? 50 : 24, 24);
    if (op.group >= 2) {
      QFont bold = button->font();
      bold.setBold(true);
      button->setFont(bold);
    }
    const QString inserted = QString::fromLatin1(op.inserted);
    connect(button, &QPushButton::clicked, this, [this, inserted] { insertText(inserted); });
    group->addWidget(button);
  }
  layout->addStretch();
  return row;
}

// Replacing entities_ invalidates the pointers held in variables_, categories_ and categoryOwner_.
// All of them are dropped and all three models replaced within this call, before the event loop
// can repaint a view from old items.
void ExpressionBuilder::setEntityList(const ExpressionEntityList& entities) {
  entities_ = entities;
  variables_.clear();
  categories_.clear();
  categoryOwner_ = nullptr;
  installEntityModel();
  installVariableModel();
  installCategoryModel();
}

// Inserts at the cursor, replacing any selected text. The leading space keeps neighbours apart:
// "AGE", "= " and "5" in turn give " AGE =  5". Focus goes back to the box so that typing can go
// on.
void ExpressionBuilder::insertText(const QString& text) {
  expressionBox_->insertPlainText(QStringLiteral(" ") + text);
  expressionBox_->setFocus();
}

void ExpressionBuilder::insertEntity(const QModelIndex& index) {
  const ExpressionEntity* entity = EntityExpressionModel::itemAt(index);
  if (entity == nullptr) return;
  // A name that is not plain is refused with a message and nothing is inserted.
  if (!CommandNames::isPlainName(entity->name)) {
    UtilForms::showErrorMessage(CommandNames::refusedName(entity->name));
    return;
  }
  insertText(entity->name);
}

void ExpressionBuilder::insertVariable(const QModelIndex& index) {
  const ExpressionVariable* variable = VariableExpressionModel::itemAt(index);
  if (variable == nullptr) return;
  // Both parts are checked before anything is inserted, so a refusal never leaves half of
  // "entity.variable" in the box; the first bad part is the one reported.
  for (const QString& name : {variable->entity, variable->name}) {
    if (!CommandNames::isPlainName(name)) {
      UtilForms::showErrorMessage(CommandNames::refusedName(name));
      return;
    }
  }
  insertText(variable->entity + QStringLiteral(".") + variable->name);
}

void ExpressionBuilder::insertCategory(const QModelIndex& index) {
  const ExpressionCategory* category = CategoryExpressionModel::itemAt(index);
  if (category == nullptr) return;
  // Only the categories of a text variable are written as string literals. Any other value goes in
  // as it stands, so code 1 of an integer variable inserts " 1".
  if (categoryOwner_ == nullptr || categoryOwner_->type != VAR_TYPE_STRING) {
    insertText(category->value);
    return;
  }
  // Empty when the value has no literal form; the box is then left unchanged.
  const std::optional<QString> literal = CommandNames::stringLiteral(category->value);
  if (!literal) {
    UtilForms::showErrorMessage(tr("The code %1 cannot be placed in an expression.").arg(category->value));
    return;
  }
  insertText(*literal);
}

// The pointers collected here point into entities_, read through at() so that the shared list does
// not detach. Sorting must come before the model is installed, because a row of the view is used
// as an index into variables_.
void ExpressionBuilder::chooseEntity(int row) {
  if (row < 0 || row >= entities_.size()) return;
  entityRow_ = row;
  variables_.clear();
  for (const ExpressionVariable& variable : entities_.at(row).variables) variables_.append(&variable);
  sortVariables();
  installVariableModel();
  // The row is carried over from the entity shown before. If it was 5 and this entity has three
  // variables, selectRow finds no such row and nothing is selected.
  if (selectRow(variableView_, variableRow_)) chooseVariable(variableRow_);
  categories_.clear();
  categoryOwner_ = nullptr;
  if (categoryModel_->rowCount() > 0) categoryModel_->removeRows(0, categoryModel_->rowCount());
}

// Relies on variables_ having the same order as the installed variable model. Besides filling the
// category list it sets categoryOwner_, whose type decides how insertCategory writes a value.
void ExpressionBuilder::chooseVariable(int row) {
  if (row < 0 || row >= variables_.size()) return;
  variableRow_ = row;
  categoryOwner_ = variables_.at(row);
  categories_.clear();
  for (const ExpressionCategory& category : categoryOwner_->categories) categories_.append(&category);
  installCategoryModel();
}

void ExpressionBuilder::sortVariables() {
  // A stable sort keeps the snapshot's order among equal keys.
  if (sortAction_->isChecked()) {
    const eEntityShowMode mode = mode_;
    std::stable_sort(variables_.begin(), variables_.end(),
                     [mode](const ExpressionVariable* a, const ExpressionVariable* b) {
                       return sortKey(a, mode) < sortKey(b, mode);
                     });
  } else {
    // The list is sorted in place, so turning the sort off needs an order to go back to; the tags
    // supply it.
    std::stable_sort(variables_.begin(), variables_.end(),
                     [](const ExpressionVariable* a, const ExpressionVariable* b) { return a->tag < b->tag; });
  }
}

void ExpressionBuilder::setDisplayMode(eEntityShowMode mode) {
  mode_ = mode;
  installEntityModel();
  installVariableModel();
  installCategoryModel();
  qCDebug(lcGuiBuilders) << (entityView_->currentIndex().isValid() ? "IS VALID" : "INVALID");
  // New models come with no current index, so the remembered rows are selected again. The entity
  // is only highlighted, not chosen, which leaves variables_ and its order as they were.
  selectRow(entityView_, entityRow_);
  if (selectRow(variableView_, variableRow_)) chooseVariable(variableRow_);
}

void ExpressionBuilder::installEntityModel() {
  // Read only through const access, so the shared list never detaches under the pointers taken.
  QList<const ExpressionEntity*> items;
  for (const ExpressionEntity& entity : std::as_const(entities_)) items.append(&entity);
  entityModel_ = new EntityExpressionModel(this, items, mode_);
  replaceModel(entityView_, entityModel_);
}

void ExpressionBuilder::installVariableModel() {
  variableModel_ = new VariableExpressionModel(this, variables_, mode_);
  replaceModel(variableView_, variableModel_);
}

void ExpressionBuilder::installCategoryModel() {
  categoryModel_ = new CategoryExpressionModel(this, categories_, mode_);
  replaceModel(categoryView_, categoryModel_);
}

// Both old objects must be fetched before setModel, which gives the view a new selection model and
// deletes neither the old one nor the old model. Without the deletion here they would pile up
// under their parents with each refresh.
void ExpressionBuilder::replaceModel(QListView* view, QAbstractItemModel* model) {
  QAbstractItemModel* oldModel = view->model();
  QItemSelectionModel* oldSelection = view->selectionModel();
  view->setModel(model);
  // The view may still be inside the handler of a signal of the old ones.
  if (oldSelection != nullptr) oldSelection->deleteLater();
  if (oldModel != nullptr) oldModel->deleteLater();
}

// Changes the highlight only: this does not emit clicked, so callers call chooseEntity or
// chooseVariable themselves. False means that the model has no such row, as when the list is
// empty.
bool ExpressionBuilder::selectRow(QListView* view, int row) {
  const QModelIndex index = view->model()->index(row, 0);
  if (!index.isValid()) return false;
  view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
  return true;
}

bool ExpressionBuilder::moveEntityRow(int step) {
  const int row = entityRow_ + step;
  // At either end the move is dropped but still counts as handled: from row 0, Up gives -1 and the
  // list stays put. Returning false would pass the key on to the view.
  if (row < 0 || row >= entityModel_->rowCount()) return true;
  selectRow(entityView_, row);
  chooseEntity(row);
  return true;
}

// Works like moveEntityRow, with chooseVariable bringing the category list up to date after each
// step.
bool ExpressionBuilder::moveVariableRow(int step) {
  const int row = variableRow_ + step;
  if (row < 0 || row >= variableModel_->rowCount()) return true;
  selectRow(variableView_, row);
  chooseVariable(row);
  return true;
}

bool ExpressionBuilder::eventFilter(QObject* watched, QEvent* event) {
  // The lists move by the remembered rows, not by the view's own current index, so the key is
  // handled here whole.
  if (event->type() == QEvent::KeyPress && (watched == entityView_ || watched == variableView_)) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      const int step = key == Qt::Key_Up ? -1 : 1;
      // A true result stops the event, so the view does not also move its current index by itself.
      // Other keys fall through to the base class and reach the list as usual.
      return watched == entityView_ ? moveEntityRow(step) : moveVariableRow(step);
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void ExpressionBuilder::closeEvent(QCloseEvent* event) {
  // Sent for saving, cancelling and the title bar's close button alike, while the window still
  // exists; the deletion asked for by WA_DeleteOnClose comes after the event has been handled.
  emit closeExpressionBuilder();
  QMainWindow::closeEvent(event);
}
