#include "file_tool_bar.h"

#include <functional>

#include "button_menus.h"
#include "file_page_actions.h"
#include "file_page_rules.h"
#include "ribbon_page.h"
#include "tfrm_project.h"
#include "workbench_windows.h"

FileToolBar::FileToolBar(tt::Page* page, QMdiArea* area, const QStringList& programs, const QStringList& executers,
                         QStringList selections, QStringList maps, bool enabled)
    : QWidget(page), area_(area) {
  ribbonpage::hideOn(this);
  if (TfrmProject::openedFileKind() == 0) {
    selections = filepage::jsonOnly(selections);
    maps = filepage::jsonOnly(maps);
  }
  newMenu_ = new NewFileButtonMenu(this);
  existingMenu_ = new ExistingFileButtonMenu(this);
  programsMenu_ = new ProgramsButtonMenu(this, programs);
  executeMenu_ = new ExecuteButtonMenu(this, executers);
  selectionsMenu_ = new SelectionsButtonMenu(this, selections);
  mapsMenu_ = new MapsButtonMenu(this, maps);
  tableStylesMenu_ = new TableStylesButtonMenu(this);
  graphStylesMenu_ = new GraphStylesButtonMenu(this);

  FilePageActions* actions = FilePageActions::of(area);
  connect(newMenu_, &NewFileButtonMenu::newCommandSet, actions, &FilePageActions::newCommandSet);
  connect(newMenu_, &NewFileButtonMenu::newExecuteSet, actions, &FilePageActions::newExecuteSet);
  connect(newMenu_, &NewFileButtonMenu::newSelection, actions, &FilePageActions::newSelection);
  connect(newMenu_, &NewFileButtonMenu::mapComposition, actions, &FilePageActions::newMaps);
  connect(existingMenu_, &ExistingFileButtonMenu::openCommandSet, actions, &FilePageActions::openCommandSet);
  connect(existingMenu_, &ExistingFileButtonMenu::openExecuteSet, actions, &FilePageActions::openExecuteSet);
  connect(existingMenu_, &ExistingFileButtonMenu::openSelection, actions, &FilePageActions::openSelection);
  connect(existingMenu_, &ExistingFileButtonMenu::openMap, actions, &FilePageActions::openMap);
  connect(programsMenu_, &ProgramsButtonMenu::newCommandSet, actions, &FilePageActions::newCommandSet);
  connect(programsMenu_, &ProgramsButtonMenu::openCommandSet, actions, &FilePageActions::openCommandSet);
  connect(executeMenu_, &ExecuteButtonMenu::newExecuteSet, actions, &FilePageActions::newExecuteSet);
  connect(executeMenu_, &ExecuteButtonMenu::openExecuteSet, actions, &FilePageActions::openExecuteSet);
  connect(selectionsMenu_, &SelectionsButtonMenu::newSelection, actions, &FilePageActions::newSelection);
  connect(selectionsMenu_, &SelectionsButtonMenu::openSelection, actions, &FilePageActions::openSelection);
  connect(mapsMenu_, &MapsButtonMenu::newMap, actions, &FilePageActions::newMaps);
  connect(mapsMenu_, &MapsButtonMenu::openMap, actions, &FilePageActions::openMap);
  // A recent entry by its number; the main part of a recent button opens the most recent one.
  const auto recent = [this, actions](RecentFileMenu* menu, void (FilePageActions::*open)(const QStringList&, int)) {
    connect(menu, &RecentFileMenu::optionClicked, this, [menu, actions, open](int i) {
      (actions->*open)(menu->fileList(), i);
    });
    return [menu, actions, open] { (actions->*open)(menu->fileList(), 0); };
  };
  const auto openPrograms = recent(programsMenu_, &FilePageActions::commandFile);
  const auto openExecute = recent(executeMenu_, &FilePageActions::executeCommandFile);
  const auto openSelections = recent(selectionsMenu_, &FilePageActions::selectionFile);
  const auto openMaps = recent(mapsMenu_, &FilePageActions::mapFile);

  // Each button's main part acts only while the page is enabled.
  const auto button = [this, enabled](tt::Group* group, const QString& text, const char* icon, QMenu* menu,
                                      const std::function<void()>& act) {
    QAction* main = ribbonpage::action(this, text, icon);
    ribbonpage::addMenuButton(group, main, menu, enabled);
    if (enabled) connect(main, &QAction::triggered, this, act);
  };
  tt::Group* files = page->addGroup("");
  button(files, tr("New"), "48px-File-new.png", newMenu_, [actions] { actions->newCommandSet(); });
  button(files, tr("Open"), "48px-File-existing.png", existingMenu_, [actions] { actions->openCommandSet(); });
  tt::Group* recentFiles = page->addGroup("");
  button(recentFiles, tr("Programs"), "48px-File-programs.png", programsMenu_, openPrograms);
  button(recentFiles, tr("Execute"), "48px-File-execute.png", executeMenu_, openExecute);
  button(recentFiles, tr("Selections"), "48px-File-selections.png", selectionsMenu_, openSelections);
  button(recentFiles, tr("Maps"), "48px-File-maps.png", mapsMenu_, openMaps);
  button(recentFiles, tr("Table Styles"), "48px-File-tablestyle.png", tableStylesMenu_,
         [actions] { actions->tableStylesClick(); });
  button(recentFiles, tr("Graph Styles"), "48px-File-graphstyle.png", graphStylesMenu_,
         [actions] { actions->graphStylesClick(); });
  graphics_ = workbenchWindows().graphicsButton ? workbenchWindows().graphicsButton(area, this)
                                                : ribbonpage::action(this, tr("Graphics"), "48px-File-graphics.png");
  recentFiles->addAction(QToolButton::InstantPopup, graphics_);
}
