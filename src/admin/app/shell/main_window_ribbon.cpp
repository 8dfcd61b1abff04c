// The main window's ribbon: built at construction and again after a change of language or of the
// open project.
#include <QAction>

#include <utility>

#include "builders/tool_tip_button_menu.h"
#include "data_set_tool_bar.h"
#include "forms/util_forms.h"
#include "help_tool_bar.h"
#include "main_window.h"
#include "preferences.h"
#include "ribbon/tab_toolbar.h"
#include "tools_tool_bar.h"

// Must run after ribbon_ is created, since the menu is parented to it, and before the Open button
// is added, since that button takes the menu.
void MainWindow::buildRecentProjectsMenu() {
  // Owned by the ribbon it serves, so that both go together at the next rebuild.
  recentProjectsMenu_ = new ToolTipButtonMenu(ribbon_, Preferences::instance()->getMaxLastFiles());
  recentProjectsMenu_->setToolTipsVisible(true);
  recentFiles_.prune(recentFiles_.list());
  // Read again after pruning, because prune changes the stored preferences and not the list it was
  // given. The menu is built from this same copy, as its ids are positions in it: the third entry
  // sends 2.
  recentProjects_ = recentFiles_.list();
  QSignalMapper* mapper =
      recentFiles_.buildMenu(recentProjects_, Preferences::instance()->getMaxLastFiles(), recentProjectsMenu_);
  connect(mapper, &QSignalMapper::mappedInt, this, &MainWindow::openRecentDictionary);
}

// Creates a complete new bar and overwrites ribbon_, recentProjectsMenu_, dataSetToolBar_ and
// toolsToolBar_. It does not remove an earlier bar, so later calls come through rebuildRibbon.
void MainWindow::buildRibbon() {
  ribbon_ = new tt::TabToolbar(this, 75, 3);
  addToolBar(Qt::TopToolBarArea, ribbon_);
  ribbon_->setStyleName("Kool");
  buildRecentProjectsMenu();

  tt::Page* filePage = ribbon_->addPage(tr("FILE"));
  filePage->setToolTip(tr("FILE"));
  tt::Group* file = filePage->addGroup(QString());
  auto addButton = [this](tt::Group* group, const QString& text, const QString& icon, void (MainWindow::*slot)(),
                          QToolButton::ToolButtonPopupMode mode = QToolButton::InstantPopup,
                          QMenu* menu = nullptr) {
    QAction* action = UtilForms::defineQAction(text, icon);
    // Parented to the bar, so the actions of a replaced ribbon are deleted with it and do not pile
    // up on the window.
    action->setParent(ribbon_);
    // A null slot leaves the action unconnected, for callers that connect it themselves, as the
    // utility buttons do below.
    if (slot != nullptr) connect(action, &QAction::triggered, this, slot);
    group->addAction(mode, action, menu);
    return action;
  };
  addButton(file, tr("New"), ":/icons/res/icons/48px-Project-new.png", &MainWindow::newProjectForm);
  // The button itself runs readingProject; its arrow opens the recent projects.
  addButton(file, tr("Open"), ":/icons/res/icons/48px-Project-open.png", &MainWindow::readingProject,
            QToolButton::MenuButtonPopup, recentProjectsMenu_);
  addButton(file, tr("Save"), ":/icons/res/icons/48px-Project-save.png", &MainWindow::saveProjectJson);
  addButton(file, tr("Save As"), ":/icons/res/icons/48px-Project-save_as.png", &MainWindow::saveAsProjectJson);
  addButton(file, tr("Print"), ":/icons/res/icons/48px-Printer.png", &MainWindow::doOpenVariablesReportDlg);

  tt::Group* database = ribbon_->addPage(tr("  DATA BASE  "))->addGroup(QString());
  addButton(database, tr("Run Creation"), ":/icons/res/icons/48px-Go-bottom.png", &MainWindow::runCreationForm);
  addButton(database, tr("Consistency"), ":/icons/res/icons/48px-Vorchecklist.png", &MainWindow::runConsistency);

  // The opened state is passed in at construction. openProjectFile sets projectOpened_ before it
  // rebuilds, so the new page receives true. Dictionary windows created from now on connect to
  // this bar.
  dataSetToolBar_ = new DataSetToolBar(ribbon_->addPage(tr("  DATASET DEFINITION  ")), projectOpened_, this);
  toolsToolBar_ = new ToolsToolBar(ribbon_->addPage(tr("  TOOLS  ")), ribbon_, this);

  // This version carries none of the utilities: each button says so.
  tt::Group* utilities = ribbon_->addPage(tr("  UTILITIES  "))->addGroup(QString());
  const std::pair<QString, QString> utilityButtons[] = {{tr("Bit Compression"), "48px-Util-compression.png"},
                                                        {tr("Before/After"), "48px-Util-before-after.png"},
                                                        {tr("Data Organizer"), "48px-Util-organizer.png"},
                                                        {tr("Prepare Files"), "48px-Util-prepare.png"}};
  for (const auto& [text, icon] : utilityButtons) {
    QAction* action = addButton(utilities, text, ":/icons/res/icons/" + icon, nullptr);
    // The text is copied into the handler, because the button array ends with this function while
    // the click comes later.
    connect(action, &QAction::triggered, this, [text = text] { UtilForms::showNotInThisVersion(text); });
  }

  new HelpToolBar(ribbon_->addPage(tr(" HELP ")), ribbon_);

  auto* preferences = new QAction(QIcon(":/icons/res/icons/48px-Settings.png"), QString(), ribbon_);
  preferences->setToolTip(tr("Preferences"));
  ribbon_->addCornerAction(preferences);
  connect(preferences, &QAction::triggered, this, &MainWindow::onClickInPreferences);
}

// Without an earlier bar this only builds one. Otherwise the old bar leaves the window at once, so
// the two are not shown together, and buildRibbon then points the members at the new one.
void MainWindow::rebuildRibbon() {
  if (ribbon_ != nullptr) {
    removeToolBar(ribbon_);
    // Rebuilds start inside handlers of the old bar's buttons: it goes once control is back.
    ribbon_->deleteLater();
  }
  buildRibbon();
}
