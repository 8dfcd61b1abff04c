#pragma once

// What every ribbon page class shares: it lives hidden on its page, owns its actions and menus,
// and adds each button to a group in its popup mode.

#include <QAction>
#include <QMenu>
#include <QString>
#include <QToolButton>
#include <QWidget>

#include "ribbon/tab_toolbar.h"

namespace ribbonpage {

// A button's action, owned by `owner`; the icon lies under ":/icons/res/icons/".
QAction* action(QObject* owner, const QString& text, const QString& icon);

// A button with a menu: split when enabled, otherwise a disabled menu-only button.
void addMenuButton(tt::Group* group, QAction* action, QMenu* menu, bool enabled);

// The page object itself: a hidden child of the ribbon page.
void hideOn(QWidget* pageObject);

}  // namespace ribbonpage
