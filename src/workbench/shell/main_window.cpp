/*
 * Runs the main window: it lays out the work area, docks and status bar, opens and replaces the
 * windows in them, and shuts the workbench down. The registered window is held in one static
 * pointer. Some windows come from the hooks in workbenchWindows(), which may be unset, and
 * workarea::open puts them in the work area. Closing the workspace or the preferences, opening a
 * file and changing the language all rebuild the ribbon. On closing, the sub-windows are asked
 * first, then the dictionary question follows, and the engine is stopped only after both allow it.
 */
#include "main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QDockWidget>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>
#include <QTabWidget>

#include "app_settings.h"
#include "dictionary_controller.h"
#include "dock_sizes.h"
#include "forms/screen_fit.h"
#include "forms/util_forms.h"
#include "language_manager.h"
#include "preferences.h"
#include "prefs/config_dialog.h"
#include "ribbon/tab_toolbar.h"
#include "settings/languages_dialog.h"
#include "shell_logging.h"
#include "tfrm_project.h"
#include "tvp_variable.h"
#include "vorengine/engine.h"
#include "work_area.h"
#include "workbench_config_dialog.h"
#include "workbench_windows.h"

namespace {

// Returns a reference to the pointer itself, so that callers can assign through it. It is null
// until a window is registered.
MainWindow*& registeredWindow() {
  static MainWindow* window = nullptr;
  return window;
}

void setTabbedView(QMdiArea* area) {
  area->setViewMode(QMdiArea::TabbedView);
  area->setTabsClosable(true);
  area->setTabsMovable(true);
  area->setTabShape(QTabWidget::Rounded);
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), mdiArea_(new QMdiArea) {
  resize(800, 600);
  setMinimumSize(0, 0);
  auto* menu = new QMenuBar(this);
  menu->setObjectName("menubar");
  menu->setGeometry(0, 0, 800, 21);
  setMenuBar(menu);
  statusBar()->setObjectName("statusbar");

  vorxgui::keepSubWindowsWhole(mdiArea_);
  setTabbedView(mdiArea_);
  // The area was made without a parent; from here on the main window owns it.
  setCentralWidget(mdiArea_);

  setObjectName("Vortab X");
  setWindowTitle("VorProcess");

  settingsAccessor_ = new LanguagesDialog();
  language_ = settingsAccessor_->getValue("language", "Preferences", "Process_en").toString();
  // The documents folder is stored only while the setting is empty, so a directory chosen earlier
  // is kept.
  if (appSettings().getSetting("default_directory").toString().isEmpty())
    appSettings().setSetting("default_directory", Preferences::documentsFolder());

  // The information panel is still null here, and the status label and busy indicator have no
  // value yet, so building the ribbon must not use them.
  buildRibbon();
  makeInformationPanel();

  statusLabel_ = new QLabel(this);
  statusBar()->addPermanentWidget(statusLabel_);
  busyIndicator_ = new QProgressBar(this);
  busyIndicator_->setRange(0, 100);
  busyIndicator_->setTextVisible(false);
  busyIndicator_->setMaximumWidth(160);
  statusBar()->addPermanentWidget(busyIndicator_);
}

MainWindow::~MainWindow() {
  // Made without a parent, so nothing else deletes it.
  delete settingsAccessor_;
  // A panel that was never docked has no parent.
  if (infoPanel_->parent() == nullptr) delete infoPanel_;
  // Another window's end leaves the registration alone. Once it is cleared, instance() makes a new
  // window.
  if (registeredWindow() == this) registeredWindow() = nullptr;
}

MainWindow* MainWindow::instance(QWidget* parent) {
  // The constructor does not register its window, and the pointer is set only after it returns.
  // Code run by the constructor must therefore not call instance(), and a window made directly
  // needs registerInstance. The parent matters only when a window is made here.
  if (registeredWindow() == nullptr) registeredWindow() = new MainWindow(parent);
  return registeredWindow();
}

void MainWindow::registerInstance(MainWindow* window) { registeredWindow() = window; }

void MainWindow::setBusy(const QString& message, bool busy) {
  statusBar()->clearMessage();
  if (busy) {
    // Override cursors form a stack: two busy calls need two calls with `busy` false before the
    // wait cursor is gone.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    busyIndicator_->setRange(0, 0);
    statusBar()->showMessage(message);
  } else {
    setCursor(Qt::ArrowCursor);
    QApplication::restoreOverrideCursor();
    busyIndicator_->setRange(0, 100);
    statusBar()->showMessage(message, 2000);
  }
}

void MainWindow::addLeftDockWidget(QDockWidget* dock) {
  addDockWidget(Qt::LeftDockWidgetArea, dock);
  if (!hasDockWidget("Dictionary")) return;
  // Only docks the layout holds can be sized, and only with one proportion each: with more than
  // two the layout keeps the sizes it gave them.
  QList<QDockWidget*> docks;
  for (QDockWidget* dock : findChildren<QDockWidget*>())
    if (dockWidgetArea(dock) != Qt::NoDockWidgetArea) docks << dock;
  if (docks.size() == 1)
    resizeDocks(docks, {1}, Qt::Vertical);
  else if (docks.size() == 2)
    resizeDocks(docks, {1, 1}, Qt::Vertical);
}

void MainWindow::addRightDockWidget(QDockWidget* dock) {
  const QList<QDockWidget*> docks = findChildren<QDockWidget*>();
  // The count takes in docks on every side, but not a new dock that is not yet a child of this
  // window.
  if (docks.size() < 2) {
    addDockWidget(Qt::RightDockWidgetArea, dock);
    return;
  }
  for (QDockWidget* other : docks) {
    if (other != dock && dockWidgetArea(other) == Qt::RightDockWidgetArea) {
      // The first other dock found on the right takes this one as a tab, so the two share the
      // space instead of dividing it.
      tabifyDockWidget(other, dock);
      return;
    }
  }
  addDockWidget(Qt::RightDockWidgetArea, dock);
}

void MainWindow::placeLeftDockWidget(QDockWidget* dock) { addDockWidget(Qt::LeftDockWidgetArea, dock); }

bool MainWindow::hasDockWidget(const QString& objectName) const {
  for (const QDockWidget* dock : findChildren<QDockWidget*>())
    if (dock->objectName() == objectName) return true;
  return false;
}

void MainWindow::removeDockWidgets(const QString& objectName) {
  // The loop runs over a list made beforehand, so deleting docks does not disturb it, and a
  // replacement panel made on the way is not visited even if it has the same name.
  for (QDockWidget* dock : findChildren<QDockWidget*>()) {
    if (dock->objectName() != objectName) continue;
    // The information panel is kept as a member: a destroyed one is replaced at once.
    const bool current = dock == infoPanel_;
    delete dock;
    if (current) makeInformationPanel();
  }
}

QMdiSubWindow* MainWindow::subWindowOf(const QWidget* widget) const {
  // A sub-window without a widget would otherwise match a null argument.
  if (widget == nullptr) return nullptr;
  for (QMdiSubWindow* sub : mdiArea_->subWindowList(QMdiArea::CreationOrder))
    if (sub->widget() == widget) return sub;
  return nullptr;
}

void MainWindow::showResultTable(const std::vector<TVorOutput*>& outputs, const QString& programText) {
  // The pointer to the table clears itself when the table is destroyed, so after the user has
  // closed it there is nothing to find. Closing would only schedule the old sub-window's deletion;
  // the delete removes it before the new table opens.
  if (QMdiSubWindow* old = subWindowOf(resultWindow_)) {
    resultWindow_->close();
    old->close();
    delete old;
  }
  resultWindow_ = nullptr;
  if (!workbenchWindows().resultTable) return;
  ResultWindowFrame* table = workbenchWindows().resultTable(registeredWindow(), outputs, programText);
  if (table == nullptr) return;
  resultWindow_ = table;
  workarea::open(mdiArea_, table)->setAttribute(Qt::WA_DeleteOnClose);
}

void MainWindow::showPreferences() {
  for (QMdiSubWindow* sub : mdiArea_->subWindowList(QMdiArea::CreationOrder)) {
    if (sub->objectName() == "Preferences") {
      sub->raise();
      mdiArea_->setActiveSubWindow(sub);
      return;
    }
  }
  ConfigDialog* dialog = newWorkbenchConfigDialog();
  setPreferencesWindow(dialog);
  connect(dialog, &ConfigDialog::busy, this, &MainWindow::setBusy);
  connect(dialog, &ConfigDialog::closing, this, &MainWindow::closePreferencesWindow);
  QMdiSubWindow* sub = workarea::open(mdiArea_, dialog, QSize(), Qt::Dialog);
  // The object name is the key by which the search above and closePreferencesWindow find this
  // sub-window, so it must be the same in all of them.
  sub->setObjectName("Preferences");
  sub->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &QDialog::finished, sub, &QMdiSubWindow::close);
}

void MainWindow::closePreferencesWindow() {
  const QList<QMdiSubWindow*> subs = mdiArea_->subWindowList(QMdiArea::CreationOrder);
  QMdiSubWindow* active = mdiArea_->activeSubWindow();
  if (active != nullptr && active->objectName() == "Preferences") {
    for (QMdiSubWindow* sub : subs) {
      if (sub->objectName() == "Preferences") continue;
      sub->raise();
      mdiArea_->setActiveSubWindow(sub);
      break;
    }
  }
  for (QMdiSubWindow* sub : subs) {
    if (sub->objectName() != "Preferences") continue;
    // The sub-window may be inside its own close: it goes once control is back.
    mdiArea_->removeSubWindow(sub);
    sub->deleteLater();
    break;
  }
  // The dialog lives on until the deferred deletion, so its pointer would not be cleared yet;
  // resetting it makes preferencesWindow() answer null at once.
  setPreferencesWindow(nullptr);
  rebuildRibbon();
}

void MainWindow::toggleViewMode() {
  if (mdiArea_->viewMode() == QMdiArea::TabbedView)
    mdiArea_->setViewMode(QMdiArea::SubWindowView);
  else
    setTabbedView(mdiArea_);
}

void MainWindow::closeWorkspace() {
  for (QDockWidget* dock : findChildren<QDockWidget*>()) dock->close();
  mdiArea_->closeAllSubWindows();
  // Both flags are cleared before the rebuild, so that anything reading them during it finds
  // neither a project nor a dictionary loaded.
  TfrmProject::setProjectLoaded(false);
  TfrmProject::setDictionaryLoaded(false);
  rebuildRibbon();
  statusLabel_->clear();
  statusLabel_->setFrameStyle(QFrame::NoFrame);
}

void MainWindow::setPreferencesWindow(ConfigDialog* window) { preferencesWindow_ = window; }

void MainWindow::setLanguageManager(LanguageManager* manager) {
  languageManager_ = manager;
  // Taking over the manager's language lets changeEvent ignore a language event that brings no new
  // language. The manager must not be null.
  language_ = manager->currentLanguage();
}

void MainWindow::on_dictIsDirtyReceived(bool dirty) { emit signalDictIsDirty(dirty); }

void MainWindow::on_projectIsDirtyReceived(bool dirty) { emit signalProjecIsDirty(dirty); }

void MainWindow::saveOpenDictionary() { emit saveClick(); }

void MainWindow::saveAsOpenDictionary() { emit saveAsClick(); }

void MainWindow::handle_window_title_change(const QString& title) {
  Q_UNUSED(title);
  if (ribbon_ == nullptr) return;
  const char* const titles[] = {QT_TR_NOOP(" Home "),
                                QT_TR_NOOP(" Project "),
                                QT_TR_NOOP("  Dictionary  "),
                                QT_TR_NOOP(" File "),
                                QT_TR_NOOP("   Basic Statistics   "),
                                QT_TR_NOOP("   Easy Indicators   "),
                                QT_TR_NOOP(" Window "),
                                QT_TR_NOOP(" Help ")};
  // The titles are matched to the pages by position, so the array must follow the order in which
  // the ribbon's pages are added. A ribbon with fewer pages uses only the first titles.
  for (int i = 0; i < 8 && i < ribbon_->pageCount(); ++i) ribbon_->setPageTitle(i, tr(titles[i]));
}

void MainWindow::onQuickViewVariable(TVpVariable* variable) {
  if (variable == nullptr) return;
  const QString title = variable->getEntityName() + "." + variable->getName();
  // While a dock with the panel's name is present the request is dropped, and the panel keeps its
  // variable until it is closed.
  if (hasDockWidget(infoPanel_->objectName())) return;
  infoPanel_->setTitleText(title);
  infoPanel_->setVariable(variable);
  infoPanel_->setKind("Variable");
  addRightDockWidget(infoPanel_);
}

void MainWindow::makeInformationPanel() {
  infoPanel_ = workbenchWindows().informationPanel ? workbenchWindows().informationPanel(QString())
                                                   : new InformationPanel(QString());
  // The connection belongs to one panel and ends with it, so each new panel has to be connected
  // again.
  connect(infoPanel_, &InformationPanel::closeAppProperties, this, &MainWindow::onCloseInfoAppProperties);
}

void MainWindow::onCloseInfoAppProperties() {
  // The panel announcing its close is still inside its own handler: it goes once control is back.
  InformationPanel* old = infoPanel_;
  removeDockWidget(old);
  // Without its name the old panel is passed over by removeDockWidgets below, which would delete
  // it at once, in the middle of its own handler.
  old->setObjectName(QString());
  old->deleteLater();
  removeDockWidgets("VarProperties");
  makeInformationPanel();
}

void MainWindow::onClickInPreferences() { showPreferences(); }

void MainWindow::on_printDictionary() {
  // Closing the report's sub-window deletes the report with it and clears the pointer, so the next
  // call builds a new one; until then the open one is brought forward.
  if (QMdiSubWindow* sub = subWindowOf(dictionaryReport_)) {
    mdiArea_->setActiveSubWindow(sub);
    return;
  }
  if (!workbenchWindows().dictionaryReport) return;
  QWidget* report = workbenchWindows().dictionaryReport(this);
  if (report == nullptr) return;
  dictionaryReport_ = report;
  workarea::open(mdiArea_, report)->setAttribute(Qt::WA_DeleteOnClose);
}

void MainWindow::on_openedFile() {
  rebuildRibbon();
  TfrmProject::setProjectChanged(true);
}

bool MainWindow::closeSubWindows() {
  for (QMdiSubWindow* sub : mdiArea_->subWindowList(QMdiArea::CreationOrder)) sub->close();
  // A sub-window leaves this list at its close only if it is deleted on close. One that refuses,
  // or is merely hidden, makes the answer false and so stops the main window from closing.
  return mdiArea_->subWindowList().isEmpty();
}

bool MainWindow::askSaveDictionary() {
  DictionaryController* controller = DictionaryController::current();
  // With no controller, nothing loaded or no changes there is no question, and closing goes on.
  // Answering No also lets it go on, with the changes left unsaved.
  if (controller == nullptr || !(TfrmProject::isProjectLoaded() || TfrmProject::isDictionaryLoaded()) ||
      !controller->isDirty())
    return true;
  if (!UtilForms::displayYesNoMessageBox(this, tr("Save Dictionary"),
                                         tr("Do you want to save the changes in the dictionary?"))) {
    qCDebug(lcWorkbenchShell) << "Yes was *not* clicked";
    return true;
  }
  qCDebug(lcWorkbenchShell) << "Yes was clicked";
  return controller->saveDictionary();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // After an accepted close, further close events pass straight through, so the question is not
  // repeated and the engine is not stopped twice.
  if (closed_) {
    event->accept();
    return;
  }
  // The dictionary question is put only when every sub-window has gone; if one stays, the close
  // ends there without asking.
  if (!closeSubWindows() || !askSaveDictionary()) {
    event->ignore();
    return;
  }
  rememberDockSizes(*this);
  QMainWindow::closeEvent(event);
  closed_ = true;
  vor::destroy();
  QCoreApplication::quit();
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::LanguageChange || languageManager_ == nullptr) return;
  const QString language = languageManager_->currentLanguage();
  if (language == language_) return;
  qCDebug(lcWorkbenchShell) << "Interface language now" << language;
  // Stored before the loading: installing a translator makes Qt send this event again, and the
  // repeat then ends at the comparison above.
  language_ = language;
  if (languageManager_->loadLanguage(language)) languageManager_->setLanguage(language);
  // The title, built from the program's name and revision, is no text of the catalogues.
  setUpdatesEnabled(false);
  // Painting is held off during the rebuild, so that no half-built ribbon is shown.
  rebuildRibbon();
  setUpdatesEnabled(true);
  ribbon_->repaint();
}
