/*
 * Fills the File page of the ribbon with eight drop-down menus and one chart action, laid out in
 * two untitled groups. The selection and map lists are narrowed first, because their menus take
 * them at construction. The menus are then made as children of this widget, and each is tied to a
 * newly made button. The `enabled` flag goes to the eight menu buttons and not to the chart
 * action.
 */
#include "file_tool_bar.h"

#include <QFileInfo>

#include "button_menus.h"
#include "ribbon_page.h"
#include "tfrm_project.h"
#include "workbench_windows.h"

namespace {

// A legacy project lists only JSON selections and maps.
QStringList jsonOnly(const QStringList& paths) {
  QStringList kept;
  // Only the text after the last dot counts: `a.b.JSON` stays and `a.json.bak` goes. The order is
  // kept, and the disk is not consulted.
  for (const QString& path : paths)
    if (QFileInfo(path).suffix().compare("json", Qt::CaseInsensitive) == 0) kept << path;
  return kept;
}

}  // namespace

FileToolBar::FileToolBar(tt::Page* page, QMdiArea* area, const QStringList& programs, const QStringList& executers,
                         QStringList selections, QStringList maps, bool enabled)
    : QWidget(page), area_(area) {
  ribbonpage::hideOn(this);
  // Both lists came by value, so the caller's own lists keep the entries dropped here.
  if (TfrmProject::openedFileKind() == 0) {
    selections = jsonOnly(selections);
    maps = jsonOnly(maps);
  }
  newMenu_ = new NewFileButtonMenu(this);
  existingMenu_ = new ExistingFileButtonMenu(this);
  programsMenu_ = new ProgramsButtonMenu(this, programs);
  executeMenu_ = new ExecuteButtonMenu(this, executers);
  selectionsMenu_ = new SelectionsButtonMenu(this, selections);
  mapsMenu_ = new MapsButtonMenu(this, maps);
  tableStylesMenu_ = new TableStylesButtonMenu(this);
  graphStylesMenu_ = new GraphStylesButtonMenu(this);

  tt::Group* files = page->addGroup("");
  ribbonpage::addMenuButton(files, ribbonpage::action(this, tr("New"), "48px-File-new.png"), newMenu_, enabled);
  ribbonpage::addMenuButton(files, ribbonpage::action(this, tr("Open"), "48px-File-existing.png"), existingMenu_,
                            enabled);
  tt::Group* recent = page->addGroup("");
  ribbonpage::addMenuButton(recent, ribbonpage::action(this, tr("Programs"), "48px-File-programs.png"),
                            programsMenu_, enabled);
  ribbonpage::addMenuButton(recent, ribbonpage::action(this, tr("Execute"), "48px-File-execute.png"), executeMenu_,
                            enabled);
  ribbonpage::addMenuButton(recent, ribbonpage::action(this, tr("Selections"), "48px-File-selections.png"),
                            selectionsMenu_, enabled);
  ribbonpage::addMenuButton(recent, ribbonpage::action(this, tr("Maps"), "48px-File-maps.png"), mapsMenu_, enabled);
  ribbonpage::addMenuButton(recent, ribbonpage::action(this, tr("Table Styles"), "48px-File-tablestyle.png"),
                            tableStylesMenu_, enabled);
  ribbonpage::addMenuButton(recent, ribbonpage::action(this, tr("Graph Styles"), "48px-File-graphstyle.png"),
                            graphStylesMenu_, enabled);
  // The chart action comes from the hook when one is set; otherwise a plain action takes its
  // place, with nothing connected to it here.
  graphics_ = workbenchWindows().graphicsButton ? workbenchWindows().graphicsButton(area, this)
                                                : ribbonpage::action(this, tr("Graphics"), "48px-File-graphics.png");
  recent->addAction(QToolButton::InstantPopup, graphics_);
}
