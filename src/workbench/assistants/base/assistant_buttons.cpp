#include "assistant_buttons.h"

#include <QIcon>
#include <QPushButton>

QPushButton* assistantIconButton(QWidget* parent, const QString& name, const QString& icon, const QString& toolTip) {
  auto* button = new QPushButton(QIcon(":/icons/res/icons/" + icon), QString(), parent);
  button->setObjectName(name);
  button->setToolTip(toolTip);
  return button;
}
