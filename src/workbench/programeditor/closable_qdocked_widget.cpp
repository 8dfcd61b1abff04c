/*
 * Fits the dock's title to its width at each resize and passes resize and close events on as
 * signals; setFullTitle only stores the text that resizeEvent shortens.
 */
#include "closable_qdocked_widget.h"

#include <QResizeEvent>

#include "util_strings.h"

ClosableQDockedWidget::ClosableQDockedWidget(QWidget* parent, Qt::WindowFlags flags) : QDockWidget(parent, flags) {}

void ClosableQDockedWidget::setFullTitle(const QString& title) { fullTitle = title; }

void ClosableQDockedWidget::resizeEvent(QResizeEvent* event) {
  QDockWidget::resizeEvent(event);
  const QString shown = UtilStrings::getBetterPathString(fullTitle, width(), 10);
  if (windowTitle() != shown) setWindowTitle(shown);
  setToolTip(shown == fullTitle ? QString() : fullTitle);
  emit resizeEventCall(width(), height());
}

// Receivers need a direct connection: the event does not outlive this call.
void ClosableQDockedWidget::closeEvent(QCloseEvent* event) { emit closeEventCall(event); }
