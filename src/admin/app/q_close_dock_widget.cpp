/*
 * Makes closing a dock widget close the whole project: unsaved dictionary changes are first
 * offered for saving, then the global project state is emptied and the main window drops its dock
 * widgets. An unanswered question, or a save that does not clear the flag, ignores the event and
 * leaves everything in place.
 */
#include "q_close_dock_widget.h"

#include <QCloseEvent>

#include "business/admin_globals.h"
#include "main_window.h"
#include "prompt/ui_prompter.h"

QCloseDockWidget::QCloseDockWidget(const QString& title, QWidget* parent) : QDockWidget(title, parent) {}

void QCloseDockWidget::closeEvent(QCloseEvent* event) {
  MainWindow* window = MainWindow::registeredInstance();
  if (AdminGlobals::getFlagSaveDictionary()) {
    PromptMessage request;
    request.parent = this;
    request.title = windowTitle();
    request.text = tr("The definition of the dictionary object has been changed. Save Changes?\n");
    request.buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    request.defaultButton = QMessageBox::No;
    const QMessageBox::StandardButton answer = uiPrompter().message(request);
    // Testing for the two real answers, not for Cancel, keeps the project open however else the
    // prompt was dismissed.
    if (answer != QMessageBox::Yes && answer != QMessageBox::No) {
      event->ignore();
      return;
    }
    if (answer == QMessageBox::Yes && window != nullptr) {
      if (AdminGlobals::getProjectFileName().isEmpty())
        window->saveAsProjectJson();
      else
        window->saveProjectJson();
    }
    // A cancelled save as or a failed save leaves the flag set: the project stays.
    if (answer == QMessageBox::Yes && (window == nullptr || AdminGlobals::getFlagSaveDictionary())) {
      event->ignore();
      return;
    }
  }
  // The project ends while the dictionary and data provider are still set; the globals are emptied
  // only afterwards.
  if (window != nullptr) window->endProject();
  AdminGlobals::setFlagSaveDictionary(false);
  AdminGlobals::setDictionary(nullptr);
  AdminGlobals::setDataProvider(nullptr);
  AdminGlobals::setProjectFileName(QString());
  event->accept();
  if (window != nullptr) window->removeAllDockWidgets();
}
