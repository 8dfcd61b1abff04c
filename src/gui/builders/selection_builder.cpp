/*
 * Lets the user mark areas of a dictionary in a tree and stores the marks as a JSON selection
 * file. The data lives in a tree of units under top_, whose children are built from the dictionary
 * when a unit is expanded and freed when it is collapsed. The view's model only wraps these units
 * and is replaced whenever the tree's shape or its display options change. A mark spreads down to
 * the whole subtree and is then summed up through the ancestors, so the top unit's state tells
 * whether anything is marked. current_ is the unit the tool bar describes, and showingState_ keeps
 * the code's own changes to the actions from being taken for the user's.
 */
#include "builders/selection_builder.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "builders/area_counts.h"
#include "builders/selection_builder_tree_model.h"
#include "builders/selection_file.h"
#include "builders/selection_tree_unit.h"
#include "builders/selection_tree_view_context_menu.h"
#include "filedialog/vortab_file_dialog.h"
#include "files/util_file.h"
#include "forms/util_forms.h"
#include "vorengine/entity.h"

const QString SelectionBuilder::kFilter = QStringLiteral("VorX Selection Files (*.json);;All Files (*)");
const QString SelectionBuilder::kFileCaption = QStringLiteral("Locate Selection files");

namespace {

const QString kIcons = QStringLiteral(":/icons/res/icons/");

// Frees everything below `unit` but not the unit itself. Model indexes carry raw unit pointers, so
// a model that showed these children has to be replaced afterwards.
void deleteChildren(SelectionTreeUnit* unit) {
  for (SelectionTreeUnit* child : *unit->getChildren()) {
    deleteChildren(child);
    delete child;
  }
  unit->getChildren()->clear();
}

// States are used by number throughout: 0 is unmarked, 1 marked and 2 partly marked. Qt's own
// names for 1 and 2 (PartiallyChecked, Checked) mean the reverse, so do not swap them in.
void setSubtreeState(SelectionTreeUnit* unit, Qt::CheckState state) {
  unit->setUnitState(state);
  for (SelectionTreeUnit* child : *unit->getChildren()) setSubtreeState(child, state);
}

// The units from the top down to `target`'s parent; empty when `target` is the top or absent.
bool ancestorsOf(SelectionTreeUnit* from, const SelectionTreeUnit* target, QList<SelectionTreeUnit*>& path) {
  for (SelectionTreeUnit* child : *from->getChildren()) {
    if (child == target || ancestorsOf(child, target, path)) {
      // Each level adds itself while the recursion returns, which puts the parent in first and the
      // top in last, at the front.
      path.prepend(from);
      return true;
    }
  }
  return false;
}

// Decides whether a unit can be expanded at all. Entities that are not selectable get no units, so
// a unit with only such children counts as a leaf.
bool hasSelectableChild(const TVorEntity* entity) {
  if (entity == nullptr) return false;
  for (const TVorEntity* child : entity->children())
    if (child->selectable()) return true;
  return false;
}

QString fromUtf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

SelectionBuilder::SelectionBuilder(TVorEntity* root, const QString& filePath, SelectionBuilderSetup setup,
                                   QWidget* parent)
    : QMainWindow(parent), setup_(std::move(setup)) {
  setObjectName("SelectionBuilder");
  resize(742, 372);
  buildForm();
  // A selection without a file carries this word as its path. Code that needs a real path has to
  // test new_ first, as save() does.
  path_ = tr("New");
  setWindowTitle(path_);
  try {
    // Thrown so that a missing dictionary takes the same way out as an error raised while its
    // records are read.
    if (root == nullptr) throw std::runtime_error("no dictionary");
    buildTopUnit(root);
  } catch (const std::exception&) {
    UtilForms::showErrorMessage(tr("The dictionary has an error and it is not possible to open the selection screen"));
    // top_ is still null here, as buildTopUnit() assigns it last. The flag makes closeEvent() skip
    // the question about saving.
    dictionaryError_ = true;
    return;
  }
  // Connected only once a top unit exists, since both slots work on units of the tree.
  connect(actionMark_, &QAction::toggled, this, &SelectionBuilder::on_actionMarkLocal_toggled);
  connect(actionExpand_, &QAction::toggled, this, &SelectionBuilder::on_actionExpandLocal_toggled);
  // The model has to be installed before makeTopCurrent(), which asks it for the top row and uses
  // the selection model the view creates with it.
  rebuildModel(false);
  makeTopCurrent();
  // A width of zero for the right pane starts the window with the group panel folded.
  splitter_->setSizes({width(), 0});
  setMinimumSize(650, 294);
  resize(650, 294);
  if (filePath.isEmpty()) return;
  readSelectionObject(UtilFile::readJsonFile(filePath).toVariantMap());
  path_ = QDir::toNativeSeparators(filePath);
  setWindowTitle(path_);
  new_ = false;
  modified_ = false;
  applySaveRule();
}

SelectionBuilder::~SelectionBuilder() {
  // Units hold their children as raw pointers, so the tree is freed by hand. top_ is null when the
  // dictionary could not be read.
  if (top_ != nullptr) deleteChildren(top_.get());
}

// Appends to the end of the tool bar, so the order of the calls in buildForm() is the order of the
// actions. The window becomes the parent and thereby the owner of the action.
QAction* SelectionBuilder::addToolAction(const QString& name, const QString& text, const QString& toolTip,
                                         const QString& icon, bool checkable, bool enabled) {
  QAction* action = UtilForms::defineQAction(text, toolTip, kIcons + icon, checkable);
  action->setParent(this);
  action->setObjectName(name);
  action->setEnabled(enabled);
  toolBar_->addAction(action);
  return action;
}

void SelectionBuilder::buildForm() {
  auto* central = new QWidget(this);
  auto* layout = new QHBoxLayout(central);
  splitter_ = new QSplitter(Qt::Horizontal, central);
  layout->addWidget(splitter_);

  auto* left = new QWidget(splitter_);
  auto* leftLayout = new QGridLayout(left);
  leftLayout->addWidget(new QLabel(tr("Selection Label"), left), 0, 0);
  labelEdit_ = new QLineEdit(left);
  labelEdit_->setObjectName("lineEdit");
  leftLayout->addWidget(labelEdit_, 0, 1);
  treeView_ = new QTreeView(left);
  treeView_->setObjectName("treeView");
  treeView_->header()->hide();
  // With one selected row at most, on_selectionChanged() can take the first index and ignore the
  // rest.
  treeView_->setSelectionMode(QAbstractItemView::SingleSelection);
  treeView_->setSelectionBehavior(QAbstractItemView::SelectItems);
  // This policy makes the view emit customContextMenuRequested, on which on_ContextMenuRequested()
  // depends.
  treeView_->setContextMenuPolicy(Qt::CustomContextMenu);
  leftLayout->addWidget(treeView_, 1, 0, 1, 2);

  // The group panel stays folded away; it has no behaviour of its own.
  auto* right = new QWidget(splitter_);
  auto* rightLayout = new QGridLayout(right);
  rightLayout->addWidget(new QLabel(tr("Group Label"), right), 0, 0);
  auto* groupLabel = new QLineEdit(right);
  groupLabel->setObjectName("lineEdit_2");
  rightLayout->addWidget(groupLabel, 0, 1);
  auto* table = new QTableView(right);
  table->setObjectName("tableView");
  rightLayout->addWidget(table, 1, 0, 1, 2);
  auto* buttons = new QVBoxLayout();
  for (const auto& [name, text] : {std::pair{"btnRemove", tr("Remove")}, std::pair{"btnClear", tr("Clear")},
                                   std::pair{"btnGroups", tr("From Groups")},
                                   std::pair{"btnSelectionPanel", tr("Selection Panel")}}) {
    auto* button = new QPushButton(text, right);
    button->setObjectName(name);
    buttons->addWidget(button);
  }
  rightLayout->addLayout(buttons, 1, 2);
  splitter_->addWidget(left);
  splitter_->addWidget(right);
  setCentralWidget(central);

  setMenuBar(new QMenuBar(this));
  setStatusBar(new QStatusBar(this));
  toolBar_ = new QToolBar(this);
  toolBar_->setObjectName("toolBar");
  addToolBar(Qt::TopToolBarArea, toolBar_);

  // The order and the separators matter: the tree's context menu reads this list.
  actionSave_ = addToolAction("actionSave", tr("Save"), tr("Save Selection"), "48px-Project-save.png", false, false);
  actionSaveInFile_ = addToolAction("actionSaveInFile", tr("SaveInFile"), tr("Save Selection to another File "),
                                    "48px-Project-save_as.png", false, true);
  toolBar_->addSeparator();
  actionMark_ = addToolAction("actionMark", tr("Mark"), tr("Mark area to be used later by the Process"),
                              "48px-Yellow-Square.png", true, false);
  actionExpand_ = addToolAction("actionExpand", tr("actionExpand"), tr("Show the dependent elements"),
                                "48px-Expand.png", true, false);
  toolBar_->addSeparator();
  actionClearSelection_ = addToolAction("actionClearSelection", tr("ClearSelection"), tr("Clear All Selections"),
                                        "48px-Delete.png", false, false);
  toolBar_->addSeparator();
  actionCompleteCode_ = addToolAction("actionCompleteCode", tr("CompleteCode"), tr("Hide Complete Code"),
                                      "48px-Code-Name.png", true, true);
  actionEntityName_ = addToolAction("actionEntityName", tr("EntityName"), tr("Show Entity Name"),
                                    "48px-Entity-Name.png", true, true);
  actionShowNode_ = addToolAction("actionShowNode", tr("ShowNode"), tr("Show Node Information and Counts"),
                                  "48px-Node-Information.png", false, true);
  toolBar_->addSeparator();
  actionHideToolBar_ =
      addToolAction("actionHideToolBar", tr("HideToolBar"), tr("Hide ToolBar"), "48px-Toolbox.png", false, true);
  actionStatusBar_ = addToolAction("actionStatusBar", tr("StatusBar"), tr("Show/Hide Status Bar"),
                                   "48px-View-Status.png", true, true);
  toolBar_->addSeparator();
  actionHelp_ = addToolAction("actionHelp", tr("Help"), tr("Show Help Information for the Selection Editor"),
                              "48px-Help.png", false, true);
  toolBar_->addSeparator();
  actionGroupPanel_ = addToolAction("actionGroupPanel", tr("GroupPanel"), tr("Show Group Panel"), "new.png", false, true);
  actionGroupValue_ = addToolAction("actionGroupValue", tr("GroupValue"), tr("Define a Group Value for the Selection"),
                                    "48px-Summatory.png", false, true);

  connect(actionSave_, &QAction::triggered, this, &SelectionBuilder::on_actionSave_triggered);
  connect(actionSaveInFile_, &QAction::triggered, this, &SelectionBuilder::on_actionSaveInFile_triggered);
  connect(actionClearSelection_, &QAction::triggered, this, &SelectionBuilder::on_actionClearSelection_triggered);
  // Connected to toggled rather than triggered: the context menu's slots change these two actions
  // through setChecked(), which does not emit triggered.
  connect(actionCompleteCode_, &QAction::toggled, this, &SelectionBuilder::on_actionCompleteCode_toggled);
  connect(actionEntityName_, &QAction::toggled, this, &SelectionBuilder::on_actionEntityName_toggled);
  connect(actionShowNode_, &QAction::triggered, this, &SelectionBuilder::on_actionShowNode_triggered);
  connect(actionHideToolBar_, &QAction::triggered, this, &SelectionBuilder::on_actionHideToolBar_triggered);
  connect(actionStatusBar_, &QAction::triggered, this, &SelectionBuilder::on_actionStatusBar_triggered);
  connect(actionHelp_, &QAction::triggered, this, &SelectionBuilder::on_actionHelp_triggered);
  connect(actionGroupPanel_, &QAction::triggered, this, &SelectionBuilder::on_actionGroupPanel_triggered);
  connect(actionGroupValue_, &QAction::triggered, this, &SelectionBuilder::on_actionGroupValue_triggered);
  connect(treeView_, &QTreeView::clicked, this, &SelectionBuilder::on_TreeViewItemClick);
  connect(treeView_, &QTreeView::doubleClicked, this, &SelectionBuilder::on_TreeViewDoubleClick);
  connect(treeView_, &QTreeView::collapsed, this, &SelectionBuilder::on_TreeViewCollapsed);
  connect(treeView_, &QTreeView::customContextMenuRequested, this, &SelectionBuilder::on_ContextMenuRequested);
}

// Makes the level 1 unit that stands for the dictionary's root. Unlike expandUnit(), it reads the
// records of all child entities, selectable or not, because they feed the counts and not the tree.
void SelectionBuilder::buildTopUnit(TVorEntity* root) {
  auto top = std::make_unique<SelectionTreeUnit>();
  top->setChild(root);
  top->setLevel(1);
  top->setArea({std::string(), root->name()});
  QList<QPair<QString, int>> noted;
  for (const TVorEntity* child : root->children()) {
    QList<SelectionTreeUnit::Area> areas;
    for (auto& area : root->childRecords(std::string(), child->name())) areas.append(std::move(area));
    top->setCodeEntity(fromUtf8(child->name()));
    // The size is read before the list is moved away below; afterwards it could no longer be
    // relied on.
    noted.append({fromUtf8(child->name()), static_cast<int>(areas.size())});
    top->setChildAreas(std::move(areas));
  }
  top->setInfoProperties(areacounts::summedByName(noted));
  // Assigned last, so an exception from the dictionary leaves top_ null instead of half filled.
  top_ = std::move(top);
}

// Creates one child unit per record that each selectable child entity has under this unit's code.
// The units are collected in `built` first and attached at the end, so a failure halfway leaves
// `unit` as it was and returns false after showing the message. The model does not learn of the
// new children; the caller has to rebuild it. Calling this for a unit that already has children
// would add them a second time.
bool SelectionBuilder::expandUnit(SelectionTreeUnit* unit) {
  TVorEntity* entity = unit->getChild();
  // A child's code is its parent's code without points followed by its own: a parent "01.02" and a
  // record "003" give "0102003". Below a unit without a code the record's code stands alone. The
  // dictionary itself is asked with the parent's code as stored, points included.
  const QString prefix = QString(unit->getCode()).remove('.');
  QList<SelectionTreeUnit*> built;
  try {
    for (TVorEntity* child : entity->children()) {
      if (!child->selectable()) continue;
      // Numbers the records within one entity: three records of a first entity and two of a second
      // get 1, 2, 3, 1, 2.
      int counter = 0;
      for (const auto& area : entity->childRecords(unit->getCode().toStdString(), child->name())) {
        auto* made = new SelectionTreeUnit();
        built.append(made);
        made->setChild(child);
        made->setParent(entity);
        made->setName(fromUtf8(child->name()));
        made->setCode((prefix.isEmpty() ? fromUtf8(area.first) : prefix + fromUtf8(area.first)).trimmed());
        made->setLevel(unit->getLevel() + 1);
        made->setArea(area);
        made->setCounter(++counter);
      }
    }
  } catch (const std::exception& error) {
    qDeleteAll(built);
    UtilForms::showErrorMessage(QString::fromUtf8(error.what()));
    return false;
  }
  for (SelectionTreeUnit* child : built) unit->addChildren(child);
  unit->setExpanded(true);
  // New children take over the unit's mark. Without this, children of a marked unit would start
  // unmarked, and the next recomputeAncestors() through it would take its mark away.
  setSubtreeState(unit, unit->getUnitState());
  return true;
}

// Drops the children of a unit, whether the action or the view asked for it. For state 0 or 1 no
// mark is lost, because expandUnit() hands the unit's state down again. A partly marked unit is
// refused, as its single state cannot say which children were marked. Which deeper units were
// expanded is forgotten in any case.
void SelectionBuilder::collapseUnit(SelectionTreeUnit* unit, bool fromAction) {
  // Moves current_ off a descendant that is about to be deleted, so that it never points at freed
  // memory.
  current_ = unit;
  if (unit->getUnitState() == 2) {
    if (fromAction) {
      // The click has already unchecked the action, so the check is put back without running the
      // slot again.
      setExpandChecked(true);
    } else {
      // The view folded the row; the unit keeps its children.
      unit->setExpanded(true);
    }
    return;
  }
  if (fromAction) showExpandLook(false);
  // Flag and children go before the rebuild, which reads both: it expands the rows of units whose
  // flag is set.
  unit->setExpanded(false);
  deleteChildren(unit);
  rebuildModel(true);
}

// Replaces the model over the same units. The expanded rows are not read from the old view state
// but from each unit's own flag, so they survive the change. With `reExpand` false the rows stay
// folded and no row is made current.
void SelectionBuilder::rebuildModel(bool reExpand) {
  SelectionBuilderTreeModel* old = model_;
  QItemSelectionModel* oldSelection = treeView_->selectionModel();
  // A checked action means that complete codes are hidden, hence the negation; the entity name is
  // passed as checked.
  model_ = new SelectionBuilderTreeModel(this, top_.get(), !actionCompleteCode_->isChecked(),
                                         actionEntityName_->isChecked());
  treeView_->setModel(model_);
  // setModel() gives the view a new selection model but does not delete the old one. Both old
  // objects go only after the view has let go of them; on the first call both pointers can be
  // null, which delete accepts.
  delete oldSelection;
  delete old;
  // Belongs to the selection model just created, so it has to be made again after every
  // setModel().
  connect(treeView_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &SelectionBuilder::on_selectionChanged);
  if (!reExpand) return;
  // Children first, then their parent, as the view needs no order here.
  std::function<void(const QModelIndex&)> expandRows = [&](const QModelIndex& parent) {
    for (int row = 0; row < model_->rowCount(parent); ++row) {
      const QModelIndex index = model_->index(row, 0, parent);
      expandRows(index);
      auto* unit = static_cast<SelectionTreeUnit*>(index.internalPointer());
      if (unit->getExpanded() && !treeView_->isExpanded(index)) treeView_->expand(index);
    }
  };
  {
    // Keeps the view's signals from reaching any slot while rows are restored, as this is not an
    // action of the user.
    const QSignalBlocker blocker(treeView_);
    expandRows(QModelIndex());
  }
  // The current unit itself: equal areas repeat under other parents.
  const QModelIndex current = indexOf(current_);
  if (current.isValid()) treeView_->setCurrentIndex(current);
}

// Finds the row of a unit by walking down from the top: for top, A and B it takes row 0, then A's
// position among the top's children, then B's among A's. This needs the model to list children in
// the order of getChildren(). The result is invalid for a null unit or one that is not in the
// tree.
QModelIndex SelectionBuilder::indexOf(const SelectionTreeUnit* unit) const {
  if (unit == nullptr || model_ == nullptr) return QModelIndex();
  QList<SelectionTreeUnit*> path;
  if (unit != top_.get() && !ancestorsOf(top_.get(), unit, path)) return QModelIndex();
  QModelIndex index = model_->index(0, 0);
  path.append(const_cast<SelectionTreeUnit*>(unit));
  for (int i = 1; i < path.size(); ++i)
    index = model_->index(static_cast<int>(path.at(i - 1)->getChildren()->indexOf(path.at(i))), 0, index);
  return index;
}

// Leaves the top row as the only selected one. current_ is set and shown directly, so the result
// does not hang on a selection signal being emitted.
void SelectionBuilder::makeTopCurrent() {
  const QModelIndex top = model_->index(0, 0);
  treeView_->selectionModel()->clearSelection();
  treeView_->setCurrentIndex(top);
  treeView_->selectionModel()->select(top, QItemSelectionModel::ClearAndSelect);
  current_ = top_.get();
  refresh(true);
}

void SelectionBuilder::showMarkLook(Qt::CheckState state) {
  const bool was = showingState_;
  // setChecked() emits toggled, and without the guard the slot would call mark() and flip the
  // unit. The earlier value is restored instead of false, so that guarded code may call guarded
  // code.
  showingState_ = true;
  // A partly marked unit cannot be changed through the action, yet a double click still goes to
  // mark() and marks its whole subtree.
  actionMark_->setEnabled(state != 2);
  actionMark_->setChecked(state == 1);
  actionMark_->setIcon(UtilForms::setIcon(kIcons + (state == 0 ? "48px-Yellow-Square.png" : "48px-Gray-Square.png")));
  // A partly marked unit keeps the tool tip it had.
  if (state == 0)
    actionMark_->setToolTip(tr("Mark area to be used later by the Process"));
  else if (state == 1)
    actionMark_->setToolTip(tr("Unmark area not to be processed"));
  showingState_ = was;
}

void SelectionBuilder::showExpandLook(bool expanded) {
  actionExpand_->setToolTip(expanded ? tr("Hide the dependent elements") : tr("Show the dependent elements"));
  actionExpand_->setIcon(UtilForms::setIcon(kIcons + (expanded ? "48px-Contract.png" : "48px-Expand.png")));
}

// Sets the check without expanding or collapsing anything, and then makes icon and tool tip agree
// with it.
void SelectionBuilder::setExpandChecked(bool checked) {
  const bool was = showingState_;
  showingState_ = true;
  actionExpand_->setChecked(checked);
  showingState_ = was;
  showExpandLook(checked);
}

// A selection without marks is worth saving only over a file that holds marks: a new one has
// nothing stored that it would change.
void SelectionBuilder::applySaveRule() {
  const Qt::CheckState top = top_->getUnitState();
  // Looking at the top is enough, since marks made below are carried up to it by
  // recomputeAncestors().
  actionClearSelection_->setEnabled(top != 0);
  // With changes pending and no marks left, the top is 0: Save is enabled for a selection read
  // from a file and disabled for a new one.
  actionSave_->setEnabled(modified_ && (top != 0 || !new_));
}

// Brings status bar, actions and an open information panel in line with current_. With
// `fromSelection` false the icon and tool tip of the expand action stay as they are.
void SelectionBuilder::refresh(bool fromSelection) {
  if (current_ == nullptr) return;
  // buildTopUnit() sets no name, so the top shows the root entity's name from its area.
  statusBar()->showMessage(current_->getLevel() == 1 ? fromUtf8(current_->getArea().second) : current_->getName());
  actionMark_->setEnabled(true);
  showMarkLook(current_->getUnitState());
  const bool was = showingState_;
  showingState_ = true;
  actionExpand_->setEnabled(true);
  actionExpand_->setChecked(current_->getExpanded());
  showingState_ = was;
  if (fromSelection) showExpandLook(current_->getExpanded());
  // Comes after the check is set, so even a disabled action shows the state of the current unit.
  actionExpand_->setEnabled(hasSelectableChild(current_->getChild()));
  applySaveRule();
  if (setup_.informationShown && setup_.informationShown()) {
    treeView_->setUpdatesEnabled(false);
    showInformation(false);
    treeView_->setUpdatesEnabled(true);
  }
}

void SelectionBuilder::on_selectionChanged(const QItemSelection& selected, const QItemSelection&) {
  const QModelIndexList rows = selected.indexes();
  // A change that only deselects rows keeps current_, so the actions go on describing the last
  // unit.
  if (rows.isEmpty()) return;
  current_ = static_cast<SelectionTreeUnit*>(rows.first().internalPointer());
  treeView_->setCurrentIndex(rows.first());
  refresh(true);
}

void SelectionBuilder::on_TreeViewItemClick(const QModelIndex& index) {
  if (!index.isValid()) return;
  current_ = static_cast<SelectionTreeUnit*>(index.internalPointer());
  treeView_->setCurrentIndex(index);
}

void SelectionBuilder::on_TreeViewDoubleClick(const QModelIndex& index) { mark(index); }

// Flips the mark of a unit and its subtree, then corrects the units above. Any state other than 1
// becomes 1, so a partly marked unit is first marked whole and only a second call clears it.
void SelectionBuilder::mark(const QModelIndex& index) {
  auto* unit = index.isValid() ? static_cast<SelectionTreeUnit*>(index.internalPointer()) : nullptr;
  if (unit == nullptr) return;
  current_ = unit;
  treeView_->setUpdatesEnabled(false);
  const Qt::CheckState state = unit->getUnitState() == 1 ? Qt::CheckState(0) : Qt::CheckState(1);
  showMarkLook(state);
  setSubtreeState(unit, state);
  // Has to follow setSubtreeState(), because the parents are computed from the states of their
  // children.
  recomputeAncestors(unit);
  // The states are changed in the units behind the model's back, so the view is told to repaint.
  treeView_->viewport()->update();
  treeView_->setUpdatesEnabled(true);
  modified_ = true;
  applySaveRule();
  treeView_->setCurrentIndex(index);
}

// Leaves `unit` alone and recomputes the units above it. Child states 1, 1, 1 give 1; 0, 0 give 0;
// 1, 0 give 2. A partly marked child also gives 2, as it is neither marked nor unmarked. For the
// top the path is empty and nothing happens.
void SelectionBuilder::recomputeAncestors(SelectionTreeUnit* unit) {
  QList<SelectionTreeUnit*> path;
  ancestorsOf(top_.get(), unit, path);
  // Runs from the nearest parent up to the top, since each level reads states that the level below
  // must already have settled.
  for (auto it = path.rbegin(); it != path.rend(); ++it) {
    const QList<SelectionTreeUnit*>& children = *(*it)->getChildren();
    const bool all = std::all_of(children.begin(), children.end(), [](auto* c) { return c->getUnitState() == 1; });
    const bool some = std::any_of(children.begin(), children.end(), [](auto* c) { return c->getUnitState() != 0; });
    (*it)->setUnitState(all ? Qt::CheckState(1) : some ? Qt::CheckState(2) : Qt::CheckState(0));
  }
}

// The argument is ignored because mark() goes by the unit's own state; that lets the context menu
// use this slot too.
void SelectionBuilder::on_actionMarkLocal_toggled(bool) {
  if (showingState_) return;
  mark(treeView_->currentIndex());
}

void SelectionBuilder::on_actionExpandLocal_toggled(bool checked) {
  if (showingState_) return;
  auto* unit = static_cast<SelectionTreeUnit*>(treeView_->currentIndex().internalPointer());
  if (unit == nullptr) return;
  if (!checked) {
    collapseUnit(unit, true);
    return;
  }
  current_ = unit;
  showExpandLook(true);
  // Children are already there, so building them again would double them.
  if (unit->getExpanded()) return;
  if (!expandUnit(unit)) {
    // The dictionary could not be read: the action returns to unchecked, with the guard keeping
    // this slot from running again.
    setExpandChecked(false);
    return;
  }
  // Shows the new children, which the model installed so far was not told about.
  rebuildModel(true);
}

void SelectionBuilder::on_TreeViewCollapsed(const QModelIndex& index) {
  auto* unit = index.isValid() ? static_cast<SelectionTreeUnit*>(index.internalPointer()) : nullptr;
  // A unit whose flag is already cleared has been collapsed and needs no second pass.
  if (unit == nullptr || !unit->getExpanded()) return;
  collapseUnit(unit, false);
}

void SelectionBuilder::on_ContextMenuRequested(const QPoint& position) {
  const QModelIndex index = treeView_->indexAt(position);
  if (!index.isValid()) return;
  current_ = static_cast<SelectionTreeUnit*>(index.internalPointer());
  // Done before the menu is built, because the menu receives the tool bar whose actions must
  // already fit the unit under the pointer.
  refresh(false);
  if (!treeView_->selectionModel()->hasSelection()) return;
  // popup() returns at once, so the menu is created on the heap and outlives this call.
  auto* menu = new SelectionTreeViewContextMenu(treeView_, current_, toolBar_, statusBar(), this);
  connect(menu, &SelectionTreeViewContextMenu::quickView, this, &SelectionBuilder::on_quickViewTreeNode);
  connect(menu, &SelectionTreeViewContextMenu::markState, this, &SelectionBuilder::on_actionMarkLocal_toggled);
  connect(menu, &SelectionTreeViewContextMenu::saveSelection, this, &SelectionBuilder::on_actionSave_triggered);
  connect(menu, &SelectionTreeViewContextMenu::saveAsSelection, this, &SelectionBuilder::on_actionSaveInFile_triggered);
  connect(menu, &SelectionTreeViewContextMenu::clearSelection, this,
          &SelectionBuilder::on_actionClearSelection_triggered);
  connect(menu, &SelectionTreeViewContextMenu::expandSelection, this, &SelectionBuilder::on_expandTreeNodeItem);
  connect(menu, &SelectionTreeViewContextMenu::completeCode, this, &SelectionBuilder::on_completeCodeInTreeView);
  connect(menu, &SelectionTreeViewContextMenu::entityName, this, &SelectionBuilder::on_entityNameInTreeView);
  connect(menu, &SelectionTreeViewContextMenu::statusBarState, this, &SelectionBuilder::on_statusBarState);
  connect(menu, &SelectionTreeViewContextMenu::groupDefinition, this, &SelectionBuilder::on_actionGroupValue_triggered);
  menu->popup(mapToGlobal(treeView_->viewport()->mapTo(this, position) + QPoint(15, 65)));
}

void SelectionBuilder::on_quickViewTreeNode(const QModelIndex& index) {
  if (index.isValid()) current_ = static_cast<SelectionTreeUnit*>(index.internalPointer());
  on_actionShowNode_triggered();
}

// `expanded` is the state before the choice, so its opposite is what the user wants. Checking the
// action runs on_actionExpandLocal_toggled(), which does the work.
void SelectionBuilder::on_expandTreeNodeItem(bool expanded, const QModelIndex& index) {
  if (!index.isValid()) return;
  current_ = static_cast<SelectionTreeUnit*>(index.internalPointer());
  // That slot reads the view's current row, so the row has to be set first.
  treeView_->setCurrentIndex(index);
  actionExpand_->setChecked(!expanded);
}

void SelectionBuilder::on_completeCodeInTreeView(bool checked) { actionCompleteCode_->setChecked(checked); }
void SelectionBuilder::on_entityNameInTreeView(bool checked) { actionEntityName_->setChecked(checked); }
void SelectionBuilder::on_statusBarState(bool visible) { actionStatusBar_->setChecked(!visible); }

// The model receives this option at construction, so a change needs a new model. Expanded rows are
// kept, but the current row moves back to the top.
void SelectionBuilder::on_actionCompleteCode_toggled(bool checked) {
  actionCompleteCode_->setToolTip(checked ? tr("Show Complete Code") : tr("Hide Complete Code"));
  rebuildModel(true);
  makeTopCurrent();
}

void SelectionBuilder::on_actionEntityName_toggled(bool checked) {
  actionEntityName_->setToolTip(checked ? tr("Hide Entity Name") : tr("Show Entity Name"));
  rebuildModel(true);
  makeTopCurrent();
}

void SelectionBuilder::on_actionShowNode_triggered() {
  if (current_ == nullptr) current_ = static_cast<SelectionTreeUnit*>(treeView_->currentIndex().internalPointer());
  if (current_ == nullptr) return;
  showInformation(true);
}

// Works only when the opener has given both functions. The figures of current_ are computed first
// and shown afterwards, either on request or to refresh a panel that is already open. Exceptions
// of either function end here in a message.
void SelectionBuilder::showInformation(bool openPanel) {
  if (!setup_.computeInformation || !setup_.showInformation) return;
  try {
    setup_.computeInformation(current_);
    if (openPanel || (setup_.informationShown && setup_.informationShown())) setup_.showInformation(current_);
  } catch (const std::exception& error) {
    UtilForms::displayExceptionError(tr("Error %s sending event"), error.what());
  }
}

void SelectionBuilder::on_actionClearSelection_triggered() {
  if (!UtilForms::displayYesNoMessageBox(this, tr("Confirm"), tr("Are you sure you want to clear the selection set?")))
    return;
  // Clearing from the top reaches every unit, so no ancestors have to be recomputed. Expanded
  // units and the label stay.
  setSubtreeState(top_.get(), Qt::CheckState(0));
  showMarkLook(Qt::CheckState(0));
  treeView_->viewport()->update();
  // The file keeps its marks until the cleared selection is saved over it.
  modified_ = !new_;
  applySaveRule();
}

void SelectionBuilder::on_actionHideToolBar_triggered() {
  if (toolBar_->isVisible()) toolBar_->hide();
}

void SelectionBuilder::on_actionStatusBar_triggered() { statusBar()->setVisible(!statusBar()->isVisible()); }
void SelectionBuilder::on_actionHelp_triggered() { UtilForms::showInfoMessage("EN CONSTRUCCION - HELP"); }
void SelectionBuilder::on_actionGroupPanel_triggered() { UtilForms::showInfoMessage("EN CONSTRUCCION - GROUP PANEL"); }
void SelectionBuilder::on_actionGroupValue_triggered() { UtilForms::showInfoMessage("EN CONSTRUCCION - GROUP VALUE"); }

QJsonObject SelectionBuilder::selectionToJson() const {
  return selection_file::toJson(*top_, labelEdit_->text(), setup_.writeTypeFile);
}

// Path, title and flags change only after the file was written, so a failed save leaves the window
// on its former file with its changes still pending. After success the window belongs to `path`,
// also when it was saved under another name.
bool SelectionBuilder::writeTo(const QString& path) {
  const QJsonObject object = selectionToJson();
  if (!UtilFile::saveJsonFile(path, &object)) return false;
  path_ = QDir::toNativeSeparators(path);
  setWindowTitle(path_);
  modified_ = false;
  new_ = false;
  applySaveRule();
  return true;
}

bool SelectionBuilder::saveToChosenFile(const QString& caption, const QString& directoryKind, const QString& filter) {
  VortabFileDialog dialog(caption, directoryKind);
  dialog.setFilter(filter);
  if (setup_.saveFolder) dialog.setStartFolder(setup_.saveFolder());
  // A new selection proposes the opener's name, an existing one the name of its present file.
  dialog.selectSaveFile(setup_.proposedName(new_ ? setup_.newName : QFileInfo(path_).fileName()));
  if (dialog.getFilePath().isNull()) return false;
  return writeTo(QDir::fromNativeSeparators(dialog.getFilePath()));
}

// False when the user cancels the dialog or the file cannot be written; closeEvent() relies on
// this to keep the window open.
bool SelectionBuilder::save() {
  if (new_) return saveToChosenFile(kFileCaption, setup_.directoryKind, kFilter);
  return writeTo(QDir::fromNativeSeparators(path_));
}

void SelectionBuilder::on_actionSave_triggered() { save(); }

void SelectionBuilder::on_actionSaveInFile_triggered() { saveToChosenFile(kFileCaption, setup_.directoryKind, kFilter); }

void SelectionBuilder::closeEvent(QCloseEvent* event) {
  // The action's state brings in applySaveRule(): a new selection whose marks were all taken away
  // again closes without a question.
  if (!dictionaryError_ && actionSave_->isEnabled() && modified_) {
    const int answer = UtilForms::displayYesNoCancelMessageBox(this, tr("Confirm"),
                                                               tr("Area selection has been modified. Save changes?"));
    // Answer 1 closes without saving and without savedWinToClose, and answer 0 saves first. Any
    // other answer keeps the window.
    if (answer == 1) {
      event->accept();
      return;
    }
    // A cancelled or failed save keeps the window and its marks.
    if (answer != 0 || !save()) {
      event->ignore();
      return;
    }
  }
  emit savedWinToClose(path_);
  event->accept();
}

void SelectionBuilder::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F8 && treeView_->currentIndex().isValid()) on_actionShowNode_triggered();
}

void SelectionBuilder::readSelectionObject(const QVariantMap& object) {
  const selection_file::Content content = selection_file::fromJson(QJsonObject::fromVariantMap(object));
  labelEdit_->setText(content.label);
  // The codes only change the units; one rebuild after the loop shows them together.
  for (const QString& code : content.codes) revealCode(code.trimmed());
  rebuildModel(true);
  refresh(true);
}

// Marks the unit with this code, building the levels on the way that do not exist yet. For "0102"
// it may step to the child "01" and from there to "0102", since full codes begin with those of
// their parents. A code that leads nowhere is dropped without a message, though units opened on
// the way stay expanded.
void SelectionBuilder::revealCode(const QString& code) {
  SelectionTreeUnit* unit = top_.get();
  while (unit != nullptr) {
    // Only units without children are expanded, so units built and marked for earlier codes are
    // kept. When expandUnit() fails it has already shown its message.
    if (unit->getChildren()->isEmpty() && hasSelectableChild(unit->getChild()) && !expandUnit(unit)) return;
    SelectionTreeUnit* next = nullptr;
    for (SelectionTreeUnit* child : *unit->getChildren()) {
      if (code.startsWith(child->getCode())) {
        next = child;
        break;
      }
    }
    if (next == nullptr) return;
    if (next->getCode() == code) {
      setSubtreeState(next, Qt::CheckState(1));
      // Lets the marks of several codes add up: once the last unmarked child is marked, the parent
      // changes from 2 to 1.
      recomputeAncestors(next);
      return;
    }
    unit = next;
  }
}
