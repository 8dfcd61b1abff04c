/*
 * Implements the information dock, which stores what it is given, and the shared set of window
 * factories.
 */
#include "workbench_windows.h"

#include <QCloseEvent>

InformationPanel::InformationPanel(const QString& title, QWidget* parent) : QDockWidget(parent), titleText_(title) {
  setObjectName("VarProperties");
}

void InformationPanel::setTitleText(const QString& title) { titleText_ = title; }

void InformationPanel::setVariable(TVpVariable* variable) { variable_ = variable; }

void InformationPanel::setKind(const QString& kind) {
  kind_ = kind;
  setWindowTitle(titleText_);
}

void InformationPanel::closeEvent(QCloseEvent* event) {
  QDockWidget::closeEvent(event);
  emit closeAppProperties();
}

// The set is built on the first call, with its factories empty, and every caller gets the same
// object.
WorkbenchWindows& workbenchWindows() {
  static WorkbenchWindows windows;
  return windows;
}
