/*
 * Fills the ribbon's TOOLS page and opens a window or wizard for each button. Convert,
 * Consolidate, Merge and Append are placed over the main window, Split opens on its own, and
 * Extend and Download first ask for a dictionary file that the new wizard then owns. The newest
 * window of each kind is kept in a QPointer, which turns null when that window is destroyed, so
 * the class never deletes a window itself.
 */
#include "tools_tool_bar.h"

#include <QAction>
#include <QMenu>
#include <QScreen>

#include <exception>

#include "business/admin_globals.h"
#include "forms/screen_fit.h"
#include "forms/util_forms.h"
#include "main_window.h"
#include "ribbon/tab_toolbar.h"
#include "tool_window_support.h"

ToolsToolBar::ToolsToolBar(tt::Page* page, QObject* parent, MainWindow* window) : QObject(parent), window_(window) {
  struct Button {
    QString text;
    QString icon;
    void (ToolsToolBar::*slot)();
  };
  const QString icons = ":/icons/res/icons/";
  // Each inner list becomes one group on the page, in this order; a new tool needs only an entry
  // here and its slot.
  const QList<QList<Button>> groups{
      {{tr("Convert"), icons + "48px-Database-convert.png", &ToolsToolBar::on_showConvert},
       {tr("Consolidate"), icons + "48px-Tools-consolidate.png", &ToolsToolBar::on_showConsolidate}},
      {{tr("Extend"), icons + "48px-Tools-extend.png", &ToolsToolBar::on_showExtend},
       {tr("Merge"), icons + "48px-Tools-merge.png", &ToolsToolBar::on_showMerge}},
      {{tr("Download"), icons + "48px-Tools-download.png", &ToolsToolBar::on_showDownload},
       {tr("Split"), icons + "48px-Tools-split.png", &ToolsToolBar::on_showSplit},
       {tr("Append"), icons + "48px-Tools-append.png", &ToolsToolBar::on_showAppend}}};
  for (const QList<Button>& buttons : groups) {
    tt::Group* group = page->addGroup(QString());
    for (const Button& button : buttons) {
      QAction* action = UtilForms::defineQAction(button.text, button.icon);
      // Parented to this object, so the actions end with it when the ribbon is replaced.
      action->setParent(this);
      connect(action, &QAction::triggered, this, button.slot);
      // Convert keeps its own click; its arrow offers the dictionary conversions.
      if (button.slot == &ToolsToolBar::on_showConvert && window_ != nullptr) {
        convertMenu_ = buildConversionsMenu();
        group->addAction(QToolButton::MenuButtonPopup, action, convertMenu_);
      } else {
        group->addAction(QToolButton::InstantPopup, action);
      }
    }
  }
}

QMenu* ToolsToolBar::buildConversionsMenu() {
  struct Conversion {
    QString text;
    void (MainWindow::*slot)();
  };
  const QString toVxdb = tr("Old BDD Vor7") + " (.dicx) --> " + tr("New BDD VorX") + " (.vxdb)";
  const QList<Conversion> conversions{
      {tr("Old dictionary") + " (.dic) --> " + tr("New dictionary") + " (.dicx)", &MainWindow::convertDicToDicx},
      {tr("Old ASCII dictionary") + " (.wxp) --> " + tr("New dictionary") + " (.dicx)", &MainWindow::convertWpxToDicx},
      {tr("Data dictionary") + " (.ddf) --> " + tr("CSPro layout") + " (.dcf)", &MainWindow::convertDdfToDcf},
      {tr("Old create schema") + " (.wip) --> " + tr("New create schema") + " (.dada)", &MainWindow::convertWipToDada},
      {tr("Dictionary") + " (.dicx) --> " + tr("Generation schema") + " (.dada)", &MainWindow::convertDicxToDada},
      {tr("New dictionary") + " (.dicx) --> " + tr("Old format") + " (.dic)", &MainWindow::convertDicxToDic},
      {tr("New dictionary") + " (.dicx) --> " + tr("Old ASCII format") + " (.wxp)", &MainWindow::convertDicxToWxp},
      {tr("New create schema") + " (.dada) --> " + tr("Old create schema") + " (.wip)", &MainWindow::convertDadaToWip},
      {toVxdb + ", " + tr("plain or encrypted"), &MainWindow::convertDadaToJson},
      {toVxdb + ", " + tr("with the entity report"), &MainWindow::on_convertDicxToVxdb}};
  // The menu cannot be a child of this object, which is no widget, so it has no parent and its
  // deletion is tied to the destroyed signal below.
  auto* menu = new QMenu();
  menu->setObjectName("convertMenu");
  connect(this, &QObject::destroyed, menu, &QObject::deleteLater);
  for (const Conversion& conversion : conversions) {
    QAction* entry = menu->addAction(conversion.text);
    connect(entry, &QAction::triggered, window_, conversion.slot);
  }
  return menu;
}

std::unique_ptr<VortabFileDialog> ToolsToolBar::chooseDictionary() {
  auto dialog = std::make_unique<VortabFileDialog>(tr("Open Dictionary"), QStringLiteral("DEFAULT"));
  dialog->setFilter(tr("Vor7 Dictionary (*.dicx *.dicX *.DICX);;New Dictionary (*.vxdb)"));
  dialog->selectOpenFile(true);
  // The suffix is tested after the choice as well, whatever the filter offered. No file and an
  // unsuitable file both give null, so callers end quietly on one test.
  if (dialog->getFilePath().isEmpty() || !tooldb::isDictionaryFile(dialog->getSuffix())) return nullptr;
  return dialog;
}

namespace {

template <typename Window>
Window* showNew(QPointer<Window>& newest, QWidget* parent = nullptr) {
  // Another click creates another window; the pointer moves on to the newest and the earlier one
  // stays open.
  newest = new Window(parent);
  newest->show();
  return newest;
}

// A tool window holds the whole program while it is open: it stays over the main window, whose
// ribbon then takes no click, with its title and buttons in view at the middle of it.
template <typename Window>
Window* showHolding(QPointer<Window>& newest, QWidget* main) {
  newest = new Window(main);
  const QRect screen = newest->screen()->availableGeometry();
  // A hidden or missing main window has no useful position, so the available screen area serves
  // for centring.
  const QRect area = main != nullptr && main->isVisible() ? main->frameGeometry() : screen;
  QRect frame(QPoint(), newest->size());
  frame.moveCenter(area.center());
  // Centring a tall window over one near the top edge can push its title out of view. With the
  // centre at 200 and a height of 600 the top falls near -100, and this moves it to 0 on a screen
  // that starts there. The next line does the same for the left edge.
  frame.moveTop(qMax(frame.top(), screen.top()));
  frame.moveLeft(qMax(frame.left(), screen.left()));
  newest->move(frame.topLeft());
  vorxgui::keepOnScreen(newest);
  newest->show();
  newest->raise();
  newest->activateWindow();
  return newest;
}

// The wizard takes the dialog that holds its dictionary file, so the file outlives neither.
template <typename Wizard>
Wizard* showWizard(std::unique_ptr<VortabFileDialog> dialog, QPointer<VortabFileDialog>& last) {
  // The dialog stays with the unique_ptr while the wizard is built, so a constructor that throws
  // still frees it and leaves the last pointer unchanged. Ownership passes to the wizard only
  // afterwards.
  auto* wizard = new Wizard(nullptr, *dialog);
  last = dialog.get();
  // The Qt::Dialog flag keeps the file dialog a separate window and not an embedded child of the
  // wizard.
  dialog.release()->setParent(wizard, Qt::Dialog);
  wizard->show();
  return wizard;
}

}  // namespace

void ToolsToolBar::on_showConvert() { showHolding(convert_, window_); }
void ToolsToolBar::on_showConsolidate() { showHolding(consolidate_, window_); }
void ToolsToolBar::on_showMerge() { showHolding(merge_, window_); }
void ToolsToolBar::on_showSplit() { showNew(split_); }
void ToolsToolBar::on_showAppend() { showHolding(append_, window_); }

void ToolsToolBar::on_showExtend() {
  std::unique_ptr<VortabFileDialog> dialog = chooseDictionary();
  if (!dialog) return;
  // The wizard reads the primary database while it is built; one that cannot be read opens none.
  try {
    // When construction throws, the assignment does not happen and extend_ keeps its former value.
    extend_ = showWizard<ExtendWizard>(std::move(dialog), dialog_);
  } catch (const std::exception& error) {
    UtilForms::displayExceptionError(tr("Error %1 sending event"), error.what());
  }
}

void ToolsToolBar::on_showDownload() {
  std::unique_ptr<VortabFileDialog> dialog = chooseDictionary();
  if (!dialog) return;
  // Set before the wizard is constructed. The suffix is lowered first because the filter also
  // admits "dicX" and "DICX": those give 1, and a "vxdb" file gives 2.
  AdminGlobals::setDownloadSourceKind(dialog->getSuffix().toLower() == "dicx" ? 1 : 2);
  download_ = showWizard<DownLoadWizard>(std::move(dialog), dialog_);
}
