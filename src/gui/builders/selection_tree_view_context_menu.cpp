/*
 * Builds the right-click menu for one unit and reports the user's choices as signals. Labels,
 * checks and enabled states are taken once, in the constructor, from the unit and from the tool
 * bar's actions, which are found by object name. Most slots only emit a signal with the state
 * noted at that time; the tool bar and status bar entries switch their widgets directly.
 */
#include "builders/selection_tree_view_context_menu.h"

#include <QAbstractItemView>
#include <QAction>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QtDebug>

#include "builders/selection_tree_unit.h"
#include "forms/util_forms.h"
#include "gui_logging.h"

namespace {

// The title: code and label trimmed, the code alone when the label is blank.
QString unitTitle(const SelectionTreeUnit& unit) {
  // Code "0102" with label "North" gives "0102 North".
  const QString code = unit.getCode().trimmed();
  const QString label = QString::fromStdString(unit.getArea().second).trimmed();
  return label.isEmpty() ? code : code + ' ' + label;
}

// Enabled as the builder's action, disabled when it has none.
void mirror(QAction* entry, const QAction* action) { entry->setEnabled(action != nullptr && action->isEnabled()); }

// Checked as the builder's action; without one the toggle is disabled.
void mirrorToggle(QAction* entry, const QAction* action) {
  // Checkable has to be set first, because Qt ignores setChecked() on an action that is not
  // checkable. Unlike mirror(), this copies the check and not the enabled state.
  entry->setCheckable(true);
  entry->setEnabled(action != nullptr);
  entry->setChecked(action != nullptr && action->isChecked());
}

}  // namespace

// `tree` and `unit` must not be null, while either bar may be. The index comes from the tree's
// current row and not from `unit`, so the caller has to make the unit's row current before
// building the menu.
SelectionTreeViewContextMenu::SelectionTreeViewContextMenu(QAbstractItemView* tree, SelectionTreeUnit* unit,
                                                           QWidget* toolBar, QWidget* statusBar, QWidget* parent)
    : QMenu(parent), unit(unit), toolBar(toolBar), statusBar(statusBar) {
  Q_ASSERT(unit != nullptr);
  // One menu per right-click: it goes away when it closes.
  setAttribute(Qt::WA_DeleteOnClose);
  if (tree->selectionModel() != nullptr) currentIndex = tree->selectionModel()->currentIndex();

  // An invalid index has row -1, so without a current row the title stays empty.
  QAction* title =
      UtilForms::menuEntry(this, currentIndex.row() >= 0 ? unitTitle(*unit) : QString(), SLOT(onItemClick()));
  QAction* quick =
      UtilForms::menuEntry(this, tr("Quick View"), SLOT(onQuickView()), QKeySequence(), "48px-Node-Information.png");
  quick->setShortcut(QKeySequence(Qt::Key_F8));

  // Remembered for onSelectArea(), so that the signal matches the text shown: a marked unit offers
  // "Clear Area" and later emits markState(false).
  clearArea = unit->getUnitState() == 1;
  QAction* select = clearArea ? UtilForms::menuEntry(this, tr("Clear Area"), SLOT(onSelectArea()), QKeySequence(),
                                                     "48px-Gray-Square.png")
                              : UtilForms::menuEntry(this, tr("Select Area"), SLOT(onSelectArea()), QKeySequence(),
                                                     "48px-Yellow-Square.png");
  // A partly marked unit, state 2, can be neither selected nor cleared from here.
  select->setEnabled(unit->getUnitState() != 2);
  QAction* expand =
      unit->getExpanded()
          ? UtilForms::menuEntry(this, tr("Contract"), SLOT(onExpandSelection()), QKeySequence(), "48px-Contract.png")
          : UtilForms::menuEntry(this, tr("Expand"), SLOT(onExpandSelection()), QKeySequence(), "48px-Expand.png");
  // The enabled state follows the tool bar's action alone; onExpandSelection() tests for a partly
  // marked unit itself.
  mirror(expand, toolBarAction("actionExpand"));

  QAction* clearAll =
      UtilForms::menuEntry(this, tr("Clear All"), SLOT(onClearAll()), QKeySequence(), "48px-Delete.png");
  mirror(clearAll, toolBarAction("actionClearSelection"));
  QAction* save = UtilForms::menuEntry(this, tr("Save"), SLOT(onSave()), QKeySequence(), "48px-Project-save.png");
  mirror(save, toolBarAction("actionSave"));
  const QAction* saveInFile = toolBarAction("actionSaveInFile");
  QAction* saveAs =
      UtilForms::menuEntry(this, tr("Save as"), SLOT(onSaveAs()), QKeySequence(), "48px-Project-save_as.png");
  mirror(saveAs, saveInFile);
  if (saveInFile != nullptr)
    qCDebug(lcGuiBuilders) << "selection menu:" << saveInFile->objectName() << "checked" << saveInFile->isChecked();

  // The builder's action 8 is checked while the complete code is hidden, action 9 while entity
  // names are shown.
  const QAction* codeAction = toolBarAction("actionCompleteCode");
  // The entry's text names what a click will do, while its check shows the present state. With the
  // code visible the action is unchecked and the entry reads "Hide Complete Code".
  const bool codeHidden = codeAction != nullptr && codeAction->isChecked();
  completeCodeEntry = UtilForms::menuEntry(this, codeHidden ? tr("Show Complete Code") : tr("Hide Complete Code"),
                                           SLOT(onCompleteCode()), QKeySequence(), "48px-Code-Name.png");
  mirrorToggle(completeCodeEntry, codeAction);
  const QAction* nameAction = toolBarAction("actionEntityName");
  const bool namesShown = nameAction != nullptr && nameAction->isChecked();
  entityNameEntry = UtilForms::menuEntry(this, namesShown ? tr("Hide Entity Name") : tr("Show Entity Name"),
                                         SLOT(onEntityName()), QKeySequence(), "48px-Entity-Name.png");
  mirrorToggle(entityNameEntry, nameAction);

  QAction* group =
      UtilForms::menuEntry(this, tr("Define Group"), SLOT(onDefGroup()), QKeySequence(), "48px-Summatory.png");
  toolBarEntry = UtilForms::menuEntry(this, tr("ToolBar"), SLOT(onToolBar()));
  toolBarEntry->setCheckable(true);
  // A missing bar shows as unchecked, and its slot then returns without doing anything.
  toolBarEntry->setChecked(toolBar != nullptr && toolBar->isVisible());
  statusBarEntry = UtilForms::menuEntry(this, tr("StatusBar"), SLOT(onStatusBar()));
  statusBarEntry->setCheckable(true);
  statusBarEntry->setChecked(statusBar != nullptr && statusBar->isVisible());

  // The order on screen is set by these calls, not by the order in which the entries were created
  // above.
  addAction(title);
  addSeparator();
  addAction(quick);
  addSeparator();
  addActions({select, expand});
  addSeparator();
  addActions({clearAll, save, saveAs});
  addSeparator();
  addActions({completeCodeEntry, entityNameEntry});
  addSeparator();
  addAction(group);
  addSeparator();
  addActions({toolBarEntry, statusBarEntry});
}

// Looks an action up by its object name, so the names used in the constructor must match those set
// on the tool bar's actions. Without a tool bar or a match the result is null, which mirror() and
// mirrorToggle() turn into a disabled entry. Hiding the tool bar does not matter, as its actions
// stay in the list.
QAction* SelectionTreeViewContextMenu::toolBarAction(const char* objectName) const {
  if (toolBar == nullptr) return nullptr;
  for (QAction* action : toolBar->actions())
    if (action->objectName() == QLatin1String(objectName)) return action;
  return nullptr;
}

// The title entry is a heading, so a click on it has no effect.
void SelectionTreeViewContextMenu::onItemClick() {}
void SelectionTreeViewContextMenu::onQuickView() { emit quickView(currentIndex); }
void SelectionTreeViewContextMenu::onSelectArea() { emit markState(!clearArea); }

void SelectionTreeViewContextMenu::onExpandSelection() {
  // Partly marked units are neither expanded nor contracted from the menu, even when the entry is
  // enabled. The flag sent below is the unit's present state, so "Contract" sends true.
  if (unit->getUnitState() == 2) return;
  emit expandSelection(unit->getExpanded(), currentIndex);
}

void SelectionTreeViewContextMenu::onClearAll() { emit clearSelection(); }
void SelectionTreeViewContextMenu::onSave() { emit saveSelection(); }
void SelectionTreeViewContextMenu::onSaveAs() { emit saveAsSelection(); }
// Qt flips a checkable entry before it reports the click, so isChecked() is already the new state
// here. An unchecked "Hide Complete Code" therefore sends true, meaning hidden, the same sense as
// the builder's action.
void SelectionTreeViewContextMenu::onCompleteCode() { emit completeCode(completeCodeEntry->isChecked()); }
void SelectionTreeViewContextMenu::onEntityName() { emit entityName(entityNameEntry->isChecked()); }
void SelectionTreeViewContextMenu::onDefGroup() { emit groupDefinition(); }

void SelectionTreeViewContextMenu::onToolBar() {
  if (toolBar == nullptr) return;
  toolBar->setVisible(!toolBar->isVisible());
  // The check is set again from the widget, so it shows the real visibility even if the bar did
  // not appear, for instance inside a hidden window.
  toolBarEntry->setChecked(toolBar->isVisible());
}

void SelectionTreeViewContextMenu::onStatusBar() {
  if (statusBar == nullptr) return;
  statusBar->setVisible(!statusBar->isVisible());
  statusBarEntry->setChecked(statusBar->isVisible());
  // Sent after the switch, so the receiver gets the new visibility.
  emit statusBarState(statusBar->isVisible());
}
