/*
 * Small helpers that give the page classes parented actions, buttons with menus and a hidden page
 * object.
 */
#include "ribbon_page.h"

#include "forms/util_forms.h"

namespace ribbonpage {

QAction* action(QObject* owner, const QString& text, const QString& icon) {
  QAction* made = UtilForms::defineQAction(text, ":/icons/res/icons/" + icon);
  made->setParent(owner);
  return made;
}

void addMenuButton(tt::Group* group, QAction* action, QMenu* menu, bool enabled) {
  action->setEnabled(enabled);
  group->addAction(enabled ? QToolButton::MenuButtonPopup : QToolButton::InstantPopup, action, menu);
}

void hideOn(QWidget* pageObject) {
  // The explicit hide keeps the object hidden when its parent is shown.
  pageObject->setVisible(false);
  pageObject->setAttribute(Qt::WA_DontShowOnScreen);
}

}  // namespace ribbonpage
