/*
 * Makes a menu show the tool tip of its active entry: addPathEntry stores the whole path as the
 * tip, and event displays it once the base class has handled the event.
 */
#include "builders/tool_tip_button_menu.h"

#include <QAction>
#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QToolTip>

#include "text/gui_fonts.h"
#include "text/path_string.h"

ToolTipButtonMenu::ToolTipButtonMenu(QWidget* parent, int entryLimit) : QMenu(parent), entryLimit_(entryLimit) {}

QStringList ToolTipButtonMenu::fileList() const { return {}; }

QAction* ToolTipButtonMenu::addPathEntry(const QString& path) {
  const QFontMetrics metrics(GuiFonts::font("Arial", 10));
  QAction* entry = addAction(vorxtext::shortenPath(path, 200, metrics));
  entry->setToolTip(path);
  return entry;
}

bool ToolTipButtonMenu::event(QEvent* event) {
  // A deferred delete destroys the menu inside QMenu::event: nothing of it may be read after.
  if (event->type() == QEvent::DeferredDelete) return QMenu::event(event);
  const bool handled = QMenu::event(event);
  const QAction* active = activeAction();
  // QAction::toolTip falls back on the entry's text, so an entry without a tip of its own shows
  // that.
  if (event->type() == QEvent::ToolTip && active != nullptr && !active->toolTip().isEmpty()) {
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), active->toolTip());
  } else {
    // Other events hide the tip, so it does not linger once the pointer moves on.
    QToolTip::hideText();
  }
  return handled;
}
