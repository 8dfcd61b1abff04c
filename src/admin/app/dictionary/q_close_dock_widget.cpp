/*
 * Turns closing the dictionary dock into closing the project, and keeps the title of a new
 * dictionary translated.
 */
#include "q_close_dock_widget.h"

#include <QCloseEvent>

#include "business/admin_globals.h"
#include "admin_host.h"

QCloseDockWidget::QCloseDockWidget(QWidget* parent) : QDockWidget(parent), newDictionary_(true) { retranslate(); }

// newDictionary_ stays false, so a language change leaves this title alone.
QCloseDockWidget::QCloseDockWidget(const QString& title, QWidget* parent) : QDockWidget(title, parent) {}

void QCloseDockWidget::retranslate() {
  if (newDictionary_) setWindowTitle(tr("Dictionary"));
}

void QCloseDockWidget::changeEvent(QEvent* event) {
  QDockWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}

void QCloseDockWidget::closeEvent(QCloseEvent* event) {
  AdminHost* window = AdminHost::current();
  // Asked before anything is changed, so ignoring the event leaves project and dock intact.
  if (window != nullptr && !window->settleUnsavedChanges(windowTitle())) {
    event->ignore();
    return;
  }
  if (window != nullptr) window->endProject();
  AdminGlobals::setFlagSaveDictionary(false);
  AdminGlobals::setDictionary(nullptr);
  AdminGlobals::setDataProvider(nullptr);
  AdminGlobals::setProjectFileName(QString());
  event->accept();
  // Comes last because it disposes of the docks, this one included; no member may be used
  // afterwards.
  if (window != nullptr) window->removeAllDockWidgets();
}
