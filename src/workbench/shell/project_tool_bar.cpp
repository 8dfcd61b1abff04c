/*
 * Runs the ribbon's project page: its buttons create, open, save and show projects, while the
 * editing happens in tabs or a wizard made by the workbenchWindows() factories. projectWindow_ is
 * whichever of these is current and tabsWindow_ the tabs that saving is sent to; both are
 * QPointers and turn null if the window is destroyed. Signals from those windows switch the save
 * buttons and can emit dictionaryFile() to have a path opened. With a project loaded, creating a
 * new one closes it first, which replaces this object, so the request is carried over to the new
 * page.
 */
#include "project_tool_bar.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

#include "builders/tool_tip_button_menu.h"
#include "button_menus.h"
#include "dictionary_controller.h"
#include "main_window.h"
#include "ribbon/tab_toolbar.h"
#include "ribbon_page.h"
#include "tfrm_project.h"
#include "work_area.h"
#include "workbench_windows.h"

ProjectToolBar::ProjectToolBar(tt::Page* page, ToolTipButtonMenu* recentProjects, bool projectLoaded,
                               MainWindow* mainWindow)
    : QWidget(page), mainWindow_(mainWindow), projectLoaded_(projectLoaded) {
  ribbonpage::hideOn(this);
  newMenu_ = new NewProjectButtonMenu(this);
  connect(newMenu_, &NewProjectButtonMenu::custom, this, [this] { afterClosingTheProject("onCreateCustomProject"); });
  connect(newMenu_, &NewProjectButtonMenu::standard, this,
          [this] { afterClosingTheProject("onCreateStandardProject"); });
  connect(newMenu_, &NewProjectButtonMenu::wizard, this, [this] { afterClosingTheProject("onWizardCreateProject"); });

  new_ = ribbonpage::action(this, tr("New"), "48px-Project-new.png");
  open_ = ribbonpage::action(this, tr("Open"), "48px-Project-open.png");
  save_ = ribbonpage::action(this, tr("Save"), "48px-Project-save.png");
  saveAs_ = ribbonpage::action(this, tr("Save As"), "48px-Project-save_as.png");
  show_ = ribbonpage::action(this, tr("Show"), "48px-Project-show.png");

  tt::Group* files = page->addGroup("");
  // With a project open, a new or another project first closes it, asking to save it.
  ribbonpage::addMenuButton(files, new_, newMenu_, true);
  ribbonpage::addMenuButton(files, open_, recentProjects, true);
  tt::Group* saving = page->addGroup("");
  saving->addAction(QToolButton::DelayedPopup, save_);
  saving->addAction(QToolButton::DelayedPopup, saveAs_);
  page->addGroup("")->addAction(QToolButton::DelayedPopup, show_);
  save_->setEnabled(false);
  saveAs_->setEnabled(false);
  show_->setEnabled(projectLoaded);

  connect(new_, &QAction::triggered, this, [this] { afterClosingTheProject("newProject"); });
  // Opening closes the open project itself once a file is chosen.
  connect(open_, &QAction::triggered, this, &ProjectToolBar::readProject);
  connect(save_, &QAction::triggered, this, &ProjectToolBar::save);
  connect(saveAs_, &QAction::triggered, this, &ProjectToolBar::saveAs);
  connect(show_, &QAction::triggered, this, &ProjectToolBar::show);
}

void ProjectToolBar::on_enableSaveButton(bool enabled) { save_->setEnabled(enabled); }

// The argument must name a slot of this class that takes no arguments, as invokeMethod() looks it
// up at run time.
void ProjectToolBar::afterClosingTheProject(const char* slot) {
  if (!projectLoaded_) {
    QMetaObject::invokeMethod(this, slot);
    return;
  }
  DictionaryController* open = DictionaryController::current();
  if (open != nullptr && !open->closeDictionary()) return;
  // Closing rebuilt the ribbon: the page of the new one, with nothing loaded, goes on.
  MainWindow* main = mainWindow_;
  // The lambda holds the window and its own copy of the name, not this bar, which may be deleted
  // before the timer fires.
  const QByteArray name(slot);
  QTimer::singleShot(0, main, [main, name] {
    if (main->ribbon() == nullptr) return;
    for (ProjectToolBar* bar : main->ribbon()->findChildren<ProjectToolBar*>())
      if (!bar->projectLoaded_) QMetaObject::invokeMethod(bar, name.constData());
  });
}

void ProjectToolBar::readProject() { mainWindow_->openProjectDialog(); }

void ProjectToolBar::newProject() { createProject(0); }

void ProjectToolBar::onCreateCustomProject() { createProject(0); }

void ProjectToolBar::onCreateStandardProject() { createProject(1); }

// Mode 1 comes from the standard entry, 0 from the plain button and the custom entry. An existing
// project window is kept, so no second one is made; a wizard is also brought to the front.
void ProjectToolBar::createProject(int mode) {
  newProjectMode_ = true;
  changesPending_ = false;
  if (projectWindow_ != nullptr) {
    if (projectWindow_->objectName() == "ProjectCreationWizard") {
      projectWindow_->raise();
      projectWindow_->activateWindow();
    }
  } else if (workbenchWindows().projectTabs) {
    openInWorkArea(workbenchWindows().projectTabs(mode, mainWindow_, nullptr, true));
  }
  if (TfrmProject::isDictionaryLoaded() && tabsWindow_ != nullptr)
    QMetaObject::invokeMethod(tabsWindow_, "setDictionaryLocation", Q_ARG(QString, TfrmProject::dictionaryPath()));
  saveAs_->setEnabled(true);
  // The flag may no longer be the false set above: projectChanges() emitted while the tabs are
  // opened or given the dictionary path sets it again.
  save_->setEnabled(changesPending_);
}

void ProjectToolBar::openInWorkArea(QWidget* tabs) {
  if (tabs == nullptr) return;
  QMdiSubWindow* sub = mainWindow_->mdiArea()->addSubWindow(tabs);
  sub->setWindowIcon(QIcon(":/icons/res/icons/190px-VorProcessIcon.png"));
  // The tabs are known here only as a QWidget, so these connections go by signature text, and a
  // mismatch shows only as a run-time warning. They are made before show() so that signals sent
  // while showing arrive.
  connect(tabs, SIGNAL(closeWizardTabs(bool, QString)), this, SLOT(onCloseNewProjectWizardTabs(bool, QString)));
  connect(tabs, SIGNAL(viewAsWizard(VorProjectModel*)), this, SLOT(changeToWizard(VorProjectModel*)));
  connect(tabs, SIGNAL(savedProject(bool)), this, SLOT(onSavedProject(bool)));
  connect(tabs, SIGNAL(projectChanges()), this, SLOT(onProjectChanges()));
  tabsWindow_ = tabs;
  projectWindow_ = tabs;
  tabs->show();
  workarea::keepInside(sub);
}

void ProjectToolBar::connectWizard(QWidget* wizard) {
  connect(wizard, SIGNAL(closeWizard(bool, QString, bool)), this, SLOT(onCloseNewProjectWizard(bool, QString, bool)));
  connect(wizard, SIGNAL(viewAsTabs(VorProjectModel*)), this, SLOT(changeToTabs(VorProjectModel*)));
}

void ProjectToolBar::onWizardCreateProject() {
  // An open project window, tabs or wizard, takes precedence over a new wizard.
  if (projectWindow_ != nullptr) {
    projectWindow_->raise();
    projectWindow_->activateWindow();
    return;
  }
  if (!workbenchWindows().projectWizard) return;
  QWidget* wizard = workbenchWindows().projectWizard(nullptr, nullptr, true);
  if (wizard == nullptr) return;
  projectWindow_ = wizard;
  connectWizard(wizard);
  wizard->show();
}

void ProjectToolBar::save() {
  if (tabsWindow_ != nullptr) QMetaObject::invokeMethod(tabsWindow_, "onSavePressed");
}

void ProjectToolBar::saveAs() {
  save();
  save_->setEnabled(false);
}

void ProjectToolBar::show() {
  newProjectMode_ = false;
  if (projectWindow_ != nullptr) return;
  saveAs_->setEnabled(true);
  // The last argument is the new-project flag, as in changeToTabs(); false agrees with
  // newProjectMode_ set above.
  if (workbenchWindows().projectTabs) openInWorkArea(workbenchWindows().projectTabs(0, mainWindow_, nullptr, false));
}

void ProjectToolBar::changeToTabs(VorProjectModel* model) {
  if (workbenchWindows().projectTabs)
    openInWorkArea(workbenchWindows().projectTabs(0, mainWindow_, model, newProjectMode_));
}

void ProjectToolBar::changeToWizard(VorProjectModel* model) {
  saveAs_->setEnabled(false);
  if (!workbenchWindows().projectWizard) return;
  QWidget* wizard = workbenchWindows().projectWizard(mainWindow_, model, newProjectMode_);
  if (wizard == nullptr) return;
  projectWindow_ = wizard;
  connectWizard(wizard);
  wizard->show();
}

void ProjectToolBar::onCloseNewProjectWizard(bool isFinish, QString path, bool changeView) {
  // Emitting can lead through the main window to a ribbon rebuild, which only schedules this bar's
  // deletion, so the lines below still run on a live object.
  if (isFinish) emit dictionaryFile(path);
  // With changeView set the wizard is giving way to the other view, so pending changes and Save As
  // survive; otherwise both are dropped.
  if (!changeView) changesPending_ = false;
  saveAs_->setEnabled(changeView);
  save_->setEnabled(changesPending_);
  projectWindow_ = nullptr;
}

void ProjectToolBar::onCloseNewProjectWizardTabs(bool flag, QString path) {
  if (flag) {
    if (!path.isEmpty()) emit dictionaryFile(path);
    if (newProjectMode_) {
      save_->setEnabled(false);
      saveAs_->setEnabled(false);
    }
  } else {
    save_->setEnabled(false);
    saveAs_->setEnabled(false);
  }
  tabsWindow_ = nullptr;
  projectWindow_ = nullptr;
}

// A save that did not succeed leaves Save enabled, so it can be tried again.
void ProjectToolBar::onSavedProject(bool saved) { save_->setEnabled(!saved); }

void ProjectToolBar::onProjectChanges() {
  save_->setEnabled(true);
  // Remembered so that createProject() and onCloseNewProjectWizard() can set Save from it.
  changesPending_ = true;
}
