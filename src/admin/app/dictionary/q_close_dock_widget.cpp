#include "q_close_dock_widget.h"

#include <QCloseEvent>

#include "business/admin_globals.h"
#include "admin_host.h"

QCloseDockWidget::QCloseDockWidget(const QString& title, QWidget* parent) : QDockWidget(title, parent) {}

void QCloseDockWidget::closeEvent(QCloseEvent* event) {
  AdminHost* window = AdminHost::current();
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
  if (window != nullptr) window->removeAllDockWidgets();
}
