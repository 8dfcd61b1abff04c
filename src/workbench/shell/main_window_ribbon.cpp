// The main window's ribbon: built whole at construction and again after every change of what is
// open, of the recent lists, of the preferences and of the language.
#include <QAction>

#include "button_menus.h"
#include "dictionary_tool_bar.h"
#include "file_page_actions.h"
#include "file_tool_bar.h"
#include "help_tool_bar.h"
#include "main_window.h"
#include "project_tool_bar.h"
#include "ribbon/tab_toolbar.h"
#include "statistical_tool_bar.h"
#include "tfrm_project.h"
#include "window_tool_bar.h"

// Creates a new bar and overwrites ribbon_ and the action pointers, so a bar that already exists
// must be taken down first, as rebuildRibbon() does. ProjectToolBar keeps the loaded state it is
// given here, which is why a change of state needs a rebuild.
void MainWindow::buildRibbon() {
  ribbon_ = new tt::TabToolbar(this, 75, 3);
  addToolBar(Qt::TopToolBarArea, ribbon_);
  ribbon_->setStyleName("Kool");
  recentProjectsMenu_ = new ToolTipButtonMenu(ribbon_, recentFilesLimit());
  recentProjectsMenu_->setToolTipsVisible(true);
  buildRecentProjectsMenu();
  // A project written since the ribbon was built is listed as soon as the menu opens.
  connect(recentProjectsMenu_, &QMenu::aboutToShow, this, &MainWindow::buildRecentProjectsMenu);

  const bool projectLoaded = TfrmProject::isProjectLoaded();
  const bool enabled = projectLoaded || TfrmProject::isDictionaryLoaded();

  ribbon_->addPage(tr(" Home "));

  // Parented to the ribbon, this TfrmProject and its connection go with the bar, so rebuilds do
  // not pile up relays.
  auto* projectSignals = new TfrmProject(ribbon_);
  connect(projectSignals, &TfrmProject::signalProjectIsDirty, this, &MainWindow::on_projectIsDirtyReceived);
  auto* project = new ProjectToolBar(ribbon_->addPage(tr(" Project ")), recentProjectsMenu_, projectLoaded, this);
  connect(project, &ProjectToolBar::dictionaryFile, this, &MainWindow::on_openRecentDictionary);
  connect(this, &MainWindow::signalProjecIsDirty, project, &ProjectToolBar::on_enableSaveButton);

  auto* dictionary = new DictionaryToolBar(ribbon_->addPage(tr("  Dictionary  ")), enabled);
  connect(dictionary, &DictionaryToolBar::readingDictionary, this, &MainWindow::readingDictionary);
  connect(dictionary, &DictionaryToolBar::saveDictionary, this, &MainWindow::saveOpenDictionary);
  connect(dictionary, &DictionaryToolBar::saveAsDictionary, this, &MainWindow::saveAsOpenDictionary);
  connect(dictionary, &DictionaryToolBar::dictionaryFile, this, &MainWindow::on_openRecentDictionary);
  connect(dictionary, &DictionaryToolBar::printDictionary, this, &MainWindow::on_printDictionary);
  connect(this, &MainWindow::signalDictIsDirty, dictionary, &DictionaryToolBar::on_enableSaveButton);

  auto* file = new FileToolBar(ribbon_->addPage(tr(" File ")), mdiArea_, TfrmProject::lastPrograms(),
                               TfrmProject::lastExecuters(), TfrmProject::lastSelections(), TfrmProject::lastMaps(),
                               enabled);
  // This object is looked up by mdiArea_, not made for this bar, so a rebuild can meet one already
  // connected; Qt::UniqueConnection keeps on_openedFile() from running twice per signal.
  connect(FilePageActions::of(mdiArea_), &FilePageActions::openedFile, this, &MainWindow::on_openedFile,
          Qt::UniqueConnection);
  graphicsButton_ = file->graphicsButton();

  new StatisticalToolBar(ribbon_->addPage(tr("   Basic Statistics   ")), enabled, this);
  ribbon_->addPage(tr("   Easy Indicators   "));
  new WindowToolBar(ribbon_->addPage(tr("Window")), mdiArea_, enabled);
  new HelpToolBar(ribbon_->addPage(tr("Help")));
  ribbon_->setSpecialTabEnabled(true);

  viewModeAction_ = new QAction(QIcon(":/icons/res/icons/48px-View-Mode.png"), QString(), ribbon_);
  viewModeAction_->setToolTip(tr("Switch between tabs and windows"));
  preferencesAction_ = new QAction(QIcon(":/icons/res/icons/48px-Settings.png"), QString(), ribbon_);
  preferencesAction_->setToolTip(tr("Preferences"));
  ribbon_->addCornerAction(preferencesAction_);
  ribbon_->addCornerAction(viewModeAction_);
  connect(preferencesAction_, &QAction::triggered, this, &MainWindow::onClickInPreferences);
  connect(viewModeAction_, &QAction::triggered, this, &MainWindow::toggleViewMode);
  // Sender and receiver are both the window, so this connection outlives the ribbon. The flag
  // holds it to one: after three rebuilds a title change still calls the handler once.
  if (!titleConnected_) {
    connect(this, &QWidget::windowTitleChanged, this, &MainWindow::handle_window_title_change);
    titleConnected_ = true;
  }
  // The tab can be restored only after the pages exist. They are added in the same order whatever
  // is loaded, so the saved value leads to the same page in the new bar.
  ribbon_->setCurrentTab(ribbonPage_);
}

void MainWindow::rebuildRibbon() {
  if (ribbon_ != nullptr) {
    // The current tab has to be read before ribbon_ is replaced; on a call with no bar yet,
    // ribbonPage_ keeps its value.
    ribbonPage_ = ribbon_->currentTab();
    // removeToolBar() hides the old bar at once but does not delete it, so two bars are not shown
    // while the deletion is pending.
    removeToolBar(ribbon_);
    // Rebuilds start inside handlers of the old bar's pages: it goes once control is back.
    ribbon_->deleteLater();
  }
  buildRibbon();
}
