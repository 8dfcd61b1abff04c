/*
 * Fills a popup menu for a table of variables and carries out the chosen entry. Quick view and
 * properties leave as signals, rename and select-all act directly on the view, and the frequency
 * entry builds a command from the selected rows, compiles it and then runs it. Several other
 * entries only show a notice through the shared prompter. The work depends on the view's state at
 * the moment of the click, not at the moment the menu was built.
 */
#include "variables_context_menu.h"

#include <QAbstractItemView>
#include <QAction>
#include <QItemSelectionModel>
#include <QKeySequence>

#include <exception>
#include <utility>

#include "forms/util_forms.h"
#include "names/command_names.h"
#include "program_runner.h"
#include "prompt/ui_prompter.h"
#include "tvp_variable.h"

// The view and the variable are plain pointers that are used again on a click, so both must
// outlive the menu. The variable may be null, in which case the heading entry is blank and quick
// view does nothing; the view is used without a check.
VariablesContextMenu::VariablesContextMenu(QAbstractItemView* view, TVpVariable* variable, QString entityName,
                                           QWidget* parent)
    : QMenu(parent), view(view), variable(variable), entityName(std::move(entityName)) {
  // One menu per right-click: it goes away when it closes.
  setAttribute(Qt::WA_DeleteOnClose);
  addAction(UtilForms::menuEntry(this, variable != nullptr ? variable->getName() : QString(), SLOT(onItem())));
  addSeparator();
  addAction(UtilForms::menuEntry(this, tr("Quick View"), SLOT(onQuickView()), QKeySequence(Qt::Key_F8)));
  addAction(UtilForms::menuEntry(this, tr("Properties"), SLOT(onProperties()), QKeySequence(Qt::Key_F3)));
  addSeparator();
  addAction(UtilForms::menuEntry(this, tr("Rename"), SLOT(onRename()), QKeySequence(Qt::Key_F2)));
  addAction(UtilForms::menuEntry(this, tr("Delete"), SLOT(onDeleteVar()), QKeySequence(QKeySequence::Delete)));
  addAction(UtilForms::menuEntry(this, tr("Select All"), SLOT(onSelectAll()), QKeySequence(QStringLiteral("Ctrl+A"))));
  addSeparator();
  addAction(UtilForms::menuEntry(this, tr("Frequency"), SLOT(onFrequency())));
  addAction(UtilForms::menuEntry(this, tr("Statistics"), SLOT(onStatistics())));
  addAction(UtilForms::menuEntry(this, tr("View"), SLOT(onView())));
  addSeparator();
  QMenu* group = addMenu(tr("Group"));
  // The submenu entries are also created with this menu as the first argument, because the slots
  // they name belong to this class and not to the submenu.
  group->addAction(UtilForms::menuEntry(this, tr("Frequency"), SLOT(onGrpFrequency())));
  group->addAction(UtilForms::menuEntry(this, tr("Statistics"), SLOT(onGrpStatistics())));
  group->addAction(UtilForms::menuEntry(this, tr("View"), SLOT(onGrpView())));
  group->addAction(UtilForms::menuEntry(this, tr("Mark hidden"), SLOT(onGrpMarkAsHidden())));
  group->addAction(UtilForms::menuEntry(this, tr("Unmark hidden"), SLOT(onGrpUnmarkAsHidden())));
  QMenu* groupName = addMenu(tr("Group Name"));
  groupName->addAction(UtilForms::menuEntry(this, tr("Blank"), SLOT(onBlank())));
  groupName->addAction(UtilForms::menuEntry(this, tr("Basic"), SLOT(onBasic())));
  groupName->addAction(UtilForms::menuEntry(this, tr("Education"), SLOT(onEducation())));
  groupName->addAction(UtilForms::menuEntry(this, tr("Fecundity"), SLOT(onFecundity())));
  groupName->addAction(UtilForms::menuEntry(this, tr("Work"), SLOT(onWork())));
}

// Shared by the entries that only show a message, so that their text goes through the installed
// prompter like the other dialogs.
void VariablesContextMenu::notice(const QString& title, const QString& text) { uiPrompter().about(this, title, text); }

void VariablesContextMenu::onItem() {
  notice(QStringLiteral("Item CLICKED"), tr("<b>Contruction: Item variable context menu </b> "));
}

void VariablesContextMenu::onQuickView() {
  // Without a variable there is no name for the caption, so no signal is sent.
  if (variable == nullptr) return;
  emit quickViewVariable(entityName + '.' + variable->getName(), variable);
}

// Carries no variable, so the receiver has to know which one is meant.
void VariablesContextMenu::onProperties() { emit signalShowProperties(); }

void VariablesContextMenu::onRename() {
  try {
    // The cell to edit is the view's current one, which need not be the only selected one. Column
    // 0 and the columns from 5 on leave the table as it is.
    const QModelIndex index = view->currentIndex();
    // Only the name, alias, label and group columns are edited here; the model renames on commit.
    if (index.isValid() && index.column() >= 1 && index.column() <= 4) view->edit(index);
  } catch (const std::exception& error) {
    UtilForms::displayExceptionError(tr("Error %s sending event"), error.what());
  }
}

void VariablesContextMenu::onDeleteVar() {
  // The table deletes nothing from here: the question is all there is.
  PromptMessage request;
  request.icon = QMessageBox::Question;
  request.title = tr("Confirmation screen");
  request.text = tr("Are you sure you want to delete the variable(s)?");
  request.buttons = QMessageBox::Yes | QMessageBox::Cancel;
  // Cancel is the default button, so pressing Enter at once does not answer Yes.
  request.defaultButton = QMessageBox::Cancel;
  uiPrompter().message(request);
}

void VariablesContextMenu::onSelectAll() {
  QItemSelectionModel* selection = view->selectionModel();
  const QAbstractItemModel* model = view->model();
  // A view that has no model yet has nothing to select.
  if (selection == nullptr || model == nullptr) return;
  // Clearing first and then adding cell by cell with the plain Select flag lets the selection
  // grow; a flag that clears would leave only the last cell. A table of 3 rows and 4 columns takes
  // 12 steps. Going through the selection model bypasses the view's own selection mode.
  selection->clearSelection();
  for (int row = 0; row < model->rowCount(); ++row)
    for (int column = 0; column < model->columnCount(); ++column)
      selection->select(model->index(row, column), QItemSelectionModel::Select);
}

VariablesContextMenu::FrequencyText VariablesContextMenu::frequencyText() const {
  // Entity person with the rows age and sex selected gives "freq person.age, person.sex". With no
  // row selected the text stays at "freq " and no error is set.
  FrequencyText text{QStringLiteral("freq "), QString()};
  // The entity name goes into the command in front of each variable, so it is checked once before
  // any row is read.
  if (!CommandNames::isPlainName(entityName)) return {QString(), CommandNames::refusedName(entityName)};
  // selectedRows reports only rows whose cells are all selected, so a single marked cell in a
  // wider table does not count.
  const QModelIndexList rows =
      view->selectionModel() != nullptr ? view->selectionModel()->selectedRows(0) : QModelIndexList();
  for (int i = 0; i < rows.size(); ++i) {
    const QString name = rows[i].data(Qt::DisplayRole).toString();
    // One refused name drops the whole program, including the names already added, so a command
    // never covers just part of the selection.
    if (!CommandNames::isPlainName(name)) return {QString(), CommandNames::refusedName(name)};
    // The comma goes before each name except the first, which leaves none at the end.
    text.program += (i > 0 ? QStringLiteral(", ") : QString()) + entityName + '.' + name;
  }
  return text;
}

void VariablesContextMenu::onFrequency() {
  const FrequencyText text = frequencyText();
  // Exactly one outcome is acted on: a set error means that the program text is empty and must not
  // reach the runner.
  if (!text.error.isEmpty()) {
    UtilForms::showErrorMessage(text.error);
    return;
  }
  ProgramRunner& runner = programRunner();
  // The program is executed only if it compiles. Both steps get the same text, so what was checked
  // is what runs.
  if (runner.compileProgram(text.program)) runner.execute(text.program);
}

void VariablesContextMenu::onStatistics() {
  notice(QStringLiteral("Statistics CLICKED"), tr("<b>Contruction: Statistics variable context menu </b> "));
}
void VariablesContextMenu::onView() {
  notice(QStringLiteral("View CLICKED"), tr("<b>Contruction: View variable context menu </b> "));
}
void VariablesContextMenu::onMarkAsHidden() {
  notice(QStringLiteral("Mark as Hidden CLICKED"), tr("<b>Contruction: Mark as hidden variable context menu </b> "));
}
void VariablesContextMenu::onUnmarkAsHidden() {
  notice(QStringLiteral("Unmark as hidden CLICKED"),
         tr("<b>Contruction: Unmark as hidden variable context menu </b> "));
}
void VariablesContextMenu::onGrpFrequency() {
  notice(QStringLiteral("Group Frequency CLICKED"), tr("<b>Contruction: Group Frequency variable context menu </b> "));
}
void VariablesContextMenu::onGrpStatistics() {
  notice(QStringLiteral("Group Statisitcs CLICKED"),
         tr("<b>Contruction: Group Statisitcs variable context menu </b> "));
}
void VariablesContextMenu::onGrpView() {
  notice(QStringLiteral("Group View CLICKED"), tr("<b>Contruction: Group View variable context menu </b> "));
}
void VariablesContextMenu::onGrpMarkAsHidden() {
  notice(QStringLiteral("Group Mark as hidden CLICKED"),
         tr("<b>Contruction: Group Mark as hidden variable context menu </b> "));
}
void VariablesContextMenu::onGrpUnmarkAsHidden() {
  notice(QStringLiteral("Group Unmark as hidden CLICKED"),
         tr("<b>Contruction: Group unmark as hidden variable context menu </b> "));
}
void VariablesContextMenu::onBlank() {
  notice(QStringLiteral("Blank CLICKED"), tr("<b>Contruction: Blank variable context menu </b> "));
}
void VariablesContextMenu::onBasic() {
  notice(QStringLiteral("Basic CLICKED"), tr("<b>Contruction: Basic variable context menu </b> "));
}
void VariablesContextMenu::onEducation() {
  notice(QStringLiteral("Education CLICKED"), tr("<b>Contruction: Education variable context menu </b> "));
}
void VariablesContextMenu::onFecundity() {
  notice(QStringLiteral("Fecundity CLICKED"), tr("<b>Contruction: Fecundity variable context menu </b> "));
}
void VariablesContextMenu::onWork() {
  notice(QStringLiteral("Work CLICKED"), tr("<b>Contruction: Work variable context menu </b> "));
}
