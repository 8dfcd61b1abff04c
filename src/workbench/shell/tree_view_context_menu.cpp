/*
 * Fills a popup menu for one dictionary entity and turns clicks into signals that carry the entity
 * or a program text. The constructor ties each entry to a slot by name; quick view, properties and
 * print pass the entity on unchanged, while the frequency entry first checks the entity's name and
 * then emits a command. The menu runs nothing itself, so its user must connect the signals.
 */
#include "tree_view_context_menu.h"

#include <QAction>
#include <QKeySequence>

#include "forms/util_forms.h"
#include "names/command_names.h"
#include "prompt/ui_prompter.h"
#include "tvp_entity.h"

// The entity must not be null, because its selectable flag is read whatever the row is. It is kept
// as a plain pointer and used again on a click, so it must outlive the menu.
TreeViewContextMenu::TreeViewContextMenu(int row, TVpEntity* entity, QWidget* parent)
    : QMenu(parent), entity(entity) {
  // One menu per right-click: it goes away when it closes.
  setAttribute(Qt::WA_DeleteOnClose);
  // A negative row leaves this heading entry blank.
  addAction(UtilForms::menuEntry(this, row < 0 ? QString() : entity->getName(), SLOT(onItemClick())));
  addSeparator();
  addAction(UtilForms::menuEntry(this, tr("Quick View"), SLOT(onQuickView()), QKeySequence(Qt::Key_F8)));
  addAction(UtilForms::menuEntry(this, tr("Properties"), SLOT(onProperties()), QKeySequence(Qt::Key_F3)));
  addSeparator();
  addAction(UtilForms::menuEntry(this, tr("Print"), SLOT(onPrint()), QKeySequence(QStringLiteral("Ctrl+P"))));
  addSeparator();
  QAction* selectable = UtilForms::menuEntry(this, tr("Selectable"), SLOT(onSelectable()));
  selectable->setCheckable(true);
  selectable->setChecked(entity->getSelectable());
  addAction(selectable);
  addSeparator();
  addAction(UtilForms::menuEntry(this, tr("Frequency"), SLOT(onFrequency())));
  addAction(UtilForms::menuEntry(this, tr("Statistics"), SLOT(onStatistics())));
  addAction(UtilForms::menuEntry(this, tr("View"), SLOT(onView())));
  addSeparator();
  addAction(UtilForms::menuEntry(this, tr("Hide All Variables"), SLOT(onHideAllVariables())));
  addAction(UtilForms::menuEntry(this, tr("Unhide All Variables"), SLOT(onUnHideAllVariables())));
}

void TreeViewContextMenu::onItemClick() {}
void TreeViewContextMenu::onQuickView() { emit quickView(entity); }
void TreeViewContextMenu::onProperties() { emit propertiesView(entity); }
void TreeViewContextMenu::onPrint() { emit printView(entity); }
// The entry only shows the flag; the dictionary is not changed from here.
void TreeViewContextMenu::onSelectable() {}

void TreeViewContextMenu::onFrequency() {
  // The name comes from a dictionary file: it goes into the program only as a plain name.
  if (!CommandNames::isPlainName(entity->getName())) {
    UtilForms::showErrorMessage(CommandNames::refusedName(entity->getName()));
    return;
  }
  emit executeProgram(QStringLiteral("FREQ ") + entity->getName() + QStringLiteral(".*"));
}

void TreeViewContextMenu::onStatistics() {
  uiPrompter().about(this, QStringLiteral("Statistics  CLICKED"),
                     QStringLiteral("<b>Construction: Statistics variable context menu </b> "));
}

void TreeViewContextMenu::onView() {
  uiPrompter().about(this, QStringLiteral("View CLICKED"), QStringLiteral("<b>Contruction: View context menu </b> "));
}

void TreeViewContextMenu::onHideAllVariables() {
  uiPrompter().about(this, QStringLiteral("Hide All Variables CLICKED"),
                     QStringLiteral("<b>Contruction: Hide All Variables context menu </b> "));
}

void TreeViewContextMenu::onUnHideAllVariables() {
  uiPrompter().about(this, QStringLiteral("Unhide all variables CLICKED"),
                     QStringLiteral("<b>Contruction: Unhide All Variables from context menu </b> "));
}
