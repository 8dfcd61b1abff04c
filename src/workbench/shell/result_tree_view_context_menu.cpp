#include "result_tree_view_context_menu.h"

#include <QAction>

ResultTreeViewContextMenu::ResultTreeViewContextMenu(int, const QString&, int tabIndex, QWidget* parent)
    : QMenu(parent), exportMenu(new QMenu(tr("Exportar Selección"), this)) {
  // One menu per right-click: it goes away when it closes.
  setAttribute(Qt::WA_DeleteOnClose);
  addAction(entry(tr("Seleccionar Todo"), SLOT(onSelecTodo())));
  addAction(entry(tr("Deseleccionar Todo"), SLOT(onDeselecTodo())));
  addSeparator();
  addAction(entry(tr("Map"), SLOT(onMap())));
  addSeparator();
  addAction(entry(tr("Copiar"), SLOT(onCopy())));
  addSeparator();
  exportMenu->addAction(entry(tr("CSV"), SLOT(onExpCSV())));
  exportMenu->addAction(entry(tr("JSON"), SLOT(onExpJSON())));
  exportMenu->addAction(entry(tr("Excel"), SLOT(onExpExcel())));
  exportMenu->addAction(entry(tr("XML"), SLOT(onExpXML())));
  if (tabIndex == 1) exportMenu->addAction(entry(tr("PDF"), SLOT(onExpPDF())));
  addMenu(exportMenu);
}

QAction* ResultTreeViewContextMenu::entry(const QString& text, const char* slot) {
  auto* action = new QAction(text, this);
  connect(action, SIGNAL(triggered()), this, slot);
  return action;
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
