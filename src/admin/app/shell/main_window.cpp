#include "main_window.h"

#include <QDebug>
#include <QDockWidget>
#include <QEvent>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>

#include "admin_config_dialog.h"
#include "admin_logging.h"
#include "admin_report_dictionary.h"
#include "convert_dic_to_dicx.h"
#include "convert_wpx_to_dicx.h"
#include "convert_ddf_to_dcf.h"
#include "convert_wip_to_dada.h"
#include "convert_dicx_to_dada.h"
#include "convert_dicx_to_dic.h"
#include "convert_dicx_to_wxp.h"
#include "convert_dada_to_wip.h"
#include "convert_dada_to_json.h"
#include "convert_dicx_to_vxdb.h"
#include "business/admin_globals.h"
#include "forms/screen_fit.h"
#include "preferences.h"
#include "runcreation.h"
#include "tfrm_dictionary.h"
#include "report/report_variables.h"

namespace {

MainWindow*& registered() {
  static MainWindow* window = nullptr;
  return window;
}

// The registered window is the host the other rooms' windows reach.
void remember(MainWindow* window) {
  registered() = window;
  AdminHost::setCurrent(window);
}

void setTabbedView(QMdiArea* area) {
  area->setViewMode(QMdiArea::TabbedView);
  area->setTabsClosable(true);
  area->setTabsMovable(true);
  area->setTabShape(QTabWidget::Rounded);
}

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : AdminHost(parent), mdiArea_(new QMdiArea(this)), recentFiles_(this),
      language_(Preferences::instance()->getLanguage()) {
  if (objectName().isEmpty()) setObjectName("MainWindow");
  resize(800, 600);
  auto* menu = new QMenuBar(this);
  menu->setObjectName("menubar");
  menu->setGeometry(0, 0, 800, 22);
  setMenuBar(menu);
  auto* status = new QStatusBar(this);
  status->setObjectName("statusbar");
  setStatusBar(status);
  setWindowTitle(tr("MainWindow"));
  qCDebug(lcAdminShell) << "Main Reload";

  vorxgui::keepSubWindowsWhole(mdiArea_);
  setTabbedView(mdiArea_);
  setCentralWidget(mdiArea_);

  setObjectName("Vortab X");
  setWindowTitle("VorAdmin");
  buildRibbon();
  showStatusGreeting();
}

void MainWindow::showStatusGreeting() {
  statusGreeting_ = tr("Status Bar");
  statusBar()->showMessage(statusGreeting_);
}

MainWindow::~MainWindow() {
  delete creationWizard_;
  if (registered() == this) remember(nullptr);
}

MainWindow* MainWindow::instance(QWidget* parent) {
  if (registered() == nullptr) remember(new MainWindow(parent));
  return registered();
}

void MainWindow::registerInstance(MainWindow* window) { remember(window); }

MainWindow* MainWindow::registeredInstance() { return registered(); }

void MainWindow::endProject() { emit dictionaryClosing(); }

bool MainWindow::hasDockWidget(const QString& objectName) const {
  for (const QDockWidget* dock : findChildren<QDockWidget*>())
    if (dock->objectName() == objectName) return true;
  return false;
}

void MainWindow::removeAllDockWidgets() {
  for (QDockWidget* dock : findChildren<QDockWidget*>()) dock->deleteLater();
}

void MainWindow::addDictionaryWidget(QDockWidget* dw) { addDockWidget(Qt::LeftDockWidgetArea, dw); }

void MainWindow::changeMDIView() {
  if (mdiArea_->viewMode() == QMdiArea::TabbedView)
    mdiArea_->setViewMode(QMdiArea::SubWindowView);
  else
    setTabbedView(mdiArea_);
}

namespace {

// A scroll area that asks for the width of its form, with room for the vertical scroll bar: a
// plain one asks for almost none, and the dock would open with the fields behind a horizontal
// scroll bar. Its height still gives way, so that in a small window the form scrolls.
class DockFormScroll : public QScrollArea {
 public:
  explicit DockFormScroll(QWidget* parent) : QScrollArea(parent) {}

  QSize minimumSizeHint() const override {
    QSize size = QScrollArea::minimumSizeHint();
    if (widget() != nullptr)
      size.setWidth(qMax(size.width(), widget()->minimumSizeHint().width() +
                                           verticalScrollBar()->sizeHint().width() + 2 * frameWidth()));
    return size;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The form's layout changed what it needs: the dock asks again.
    if (watched == widget() && event->type() == QEvent::LayoutRequest) updateGeometry();
    return QScrollArea::eventFilter(watched, event);
  }
};

}  // namespace

void MainWindow::addDataSetPropertiesWidget(QDockWidget* dw) {
  // In a small window the docks of the right area get less height than their forms need: the
  // form scrolls, so that the buttons at its foot stay reachable above the dock tab bar.
  if (QWidget* form = dw->widget(); form != nullptr && qobject_cast<QScrollArea*>(form) == nullptr) {
    auto* scroll = new DockFormScroll(dw);
    scroll->setObjectName("DockFormScroll");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    dw->setWidget(scroll);
    scroll->setWidget(form);
    scroll->updateGeometry();
  }
  const QList<QDockWidget*> docks = findChildren<QDockWidget*>();
  QDockWidget* firstRight = nullptr;
  for (QDockWidget* dock : docks)
    if (dock != dw && dockWidgetArea(dock) == Qt::RightDockWidgetArea) {
      firstRight = dock;
      break;
    }
  if (docks.size() - (docks.contains(dw) ? 1 : 0) >= 2 && firstRight != nullptr)
    tabifyDockWidget(firstRight, dw);
  else
    addDockWidget(Qt::RightDockWidgetArea, dw);
}

void MainWindow::doOpenLookupFile() {
  if (dictionaryWindow_ != nullptr) dictionaryWindow_->openLookupProperties();
}

// A top-level window per use, made from a copy of the open dictionary; it closes when that
// dictionary is replaced or closed.
void MainWindow::doOpenVariablesReportDlg() {
  auto* report =
      new ReportVariables(adminReportDictionary(AdminGlobals::getRootEntity(), AdminGlobals::getProjectFileName()));
  report->setAttribute(Qt::WA_DeleteOnClose);
  connect(this, &MainWindow::dictionaryClosing, report, &QWidget::close);
  report->show();
}

void MainWindow::slotUpdateFlagSaveDictionary(bool* ischange) {
  if (ischange != nullptr) AdminGlobals::setFlagSaveDictionary(true);
}

void MainWindow::doOpenPreferencesDlg() {
  for (QMdiSubWindow* sub : mdiArea_->subWindowList()) {
    if (sub->objectName() == "Preferences") {
      sub->raise();
      mdiArea_->setActiveSubWindow(sub);
      return;
    }
  }
  ConfigDialog* dialog = newAdminConfigDialog();
  setConfigDialog(dialog);
  auto* sub = new QMdiSubWindow(mdiArea_, Qt::Dialog);
  sub->setWidget(dialog);
  sub->setObjectName("Preferences");
  sub->setAttribute(Qt::WA_DeleteOnClose);
  mdiArea_->addSubWindow(sub);
  connect(dialog, &QDialog::finished, sub, &QMdiSubWindow::close);
  dialog->show();
}

void MainWindow::onClickInPreferences() { doOpenPreferencesDlg(); }

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) return;
  const QString language = Preferences::instance()->getLanguage();
  if (language == language_) return;
  qCDebug(lcAdminShell) << "Retraduciendo en MainWindo w a:" << language;
  language_ = language;
  if (Preferences::instance()->loadTranslation(language))
    Preferences::instance()->storeValue("language", language, "Preferences");
  // The title names the program and its revision in every language: it stays.
  setUpdatesEnabled(false);
  rebuildRibbon();
  if (statusBar()->currentMessage() == statusGreeting_) showStatusGreeting();
  setUpdatesEnabled(true);
  update();
}

// The conversion windows: each request shows a new one over the main window.
void MainWindow::convertDicToDicx() { (new ConvertDicToDicx(this))->show(); }
void MainWindow::convertWpxToDicx() { (new ConvertWpxToDicx(this))->show(); }
void MainWindow::convertDdfToDcf() { (new ConvertDdfToDcf(this))->show(); }
void MainWindow::convertWipToDada() { (new ConvertWipToDada(this))->show(); }
void MainWindow::convertDicxToDada() { (new ConvertDicxToDada(this))->show(); }
void MainWindow::convertDicxToDic() { (new ConvertDicxToDic(this))->show(); }
void MainWindow::convertDicxToWxp() { (new ConvertDicxToWxp(this))->show(); }
void MainWindow::convertDadaToWip() { (new ConvertDadaToWip(this))->show(); }
void MainWindow::convertDadaToJson() { (new ConvertDadaToJson(this))->show(); }
void MainWindow::on_convertDicxToVxdb() { (new ConvertDicxToVxdb(this))->show(); }
