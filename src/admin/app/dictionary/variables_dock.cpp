/*
 * Sets the dock's title and the filter line's hint together in retranslate(), which runs at
 * construction, when a filter is given and after a language change.
 */
#include "variables_dock.h"

#include <QEvent>
#include <QLineEdit>

VariablesDock::VariablesDock(QWidget* parent) : QDockWidget(parent) {
  setObjectName("Variables");
  retranslate();
}

void VariablesDock::setFilter(QLineEdit* filter) {
  filter_ = filter;
  retranslate();
}

void VariablesDock::retranslate() {
  setWindowTitle(tr("Variables"));
  // The QPointer is null before setFilter() and again once the line edit is destroyed.
  if (filter_ != nullptr) filter_->setPlaceholderText(tr("Filter..."));
}

void VariablesDock::changeEvent(QEvent* event) {
  QDockWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}
