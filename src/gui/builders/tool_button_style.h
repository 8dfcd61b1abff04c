#pragma once

#include <QAction>
#include <QSizePolicy>
#include <QToolButton>

// The builders' drop-down tool buttons look like the ribbon's own and open their menu at once.
inline void styleBuilderToolButton(QToolButton* button, QAction* action) {
  button->setProperty("TTInternal", true);
  button->setAutoRaise(true);
  button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
  button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  // Setting the default action resets the pop-up mode, so it comes first.
  button->setDefaultAction(action);
  button->setPopupMode(QToolButton::InstantPopup);
}
