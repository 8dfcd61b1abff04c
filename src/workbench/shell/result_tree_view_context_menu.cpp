/*
 * Builds a menu whose entries do none of the work themselves: each calls a slot here that emits
 * the matching signal, and the work is left to whatever is connected to it. The exports sit in a
 * submenu owned by the menu.
 */
#include "result_tree_view_context_menu.h"
#include "forms/util_forms.h"

#include <QAction>

// Because of Qt::WA_DeleteOnClose the menu must be created with new, not on the stack, and not
// used after closing.
ResultTreeViewContextMenu::ResultTreeViewContextMenu(int, const QString&, int tabIndex, QWidget* parent)
    : QMenu(parent), exportMenu(new QMenu(tr("Exportar Selección"), this)) {
  // One menu per right-click: it goes away when it closes.
  setAttribute(Qt::WA_DeleteOnClose);
  // Entries are tied to slots by name through SLOT(), so renaming a slot means changing this text
  // too.
  addAction(UtilForms::menuEntry(this, tr("Seleccionar Todo"), SLOT(onSelecTodo())));
  addAction(UtilForms::menuEntry(this, tr("Deseleccionar Todo"), SLOT(onDeselecTodo())));
  addSeparator();
  addAction(UtilForms::menuEntry(this, tr("Map"), SLOT(onMap())));
  addSeparator();
  addAction(UtilForms::menuEntry(this, tr("Copiar"), SLOT(onCopy())));
  addSeparator();
  exportMenu->addAction(UtilForms::menuEntry(this, tr("CSV"), SLOT(onExpCSV())));
  exportMenu->addAction(UtilForms::menuEntry(this, tr("JSON"), SLOT(onExpJSON())));
  exportMenu->addAction(UtilForms::menuEntry(this, tr("Excel"), SLOT(onExpExcel())));
  exportMenu->addAction(UtilForms::menuEntry(this, tr("XML"), SLOT(onExpXML())));
  // Tab index 1 adds PDF to the four formats above.
  if (tabIndex == 1) exportMenu->addAction(UtilForms::menuEntry(this, tr("PDF"), SLOT(onExpPDF())));
  addMenu(exportMenu);
}

void ResultTreeViewContextMenu::onSelecTodo() { emit selecTodo(); }
void ResultTreeViewContextMenu::onDeselecTodo() { emit deselecTodo(); }
void ResultTreeViewContextMenu::onMap() { emit map(); }
void ResultTreeViewContextMenu::onCopy() { emit copy(); }
void ResultTreeViewContextMenu::onExpCSV() { emit expCSV(); }
void ResultTreeViewContextMenu::onExpJSON() { emit expJSON(); }
void ResultTreeViewContextMenu::onExpExcel() { emit expExcel(); }
void ResultTreeViewContextMenu::onExpXML() { emit expXML(); }
void ResultTreeViewContextMenu::onExpPDF() { emit expPDF(); }
