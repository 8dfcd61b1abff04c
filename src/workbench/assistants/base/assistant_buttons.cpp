/*
 * Builds icon-only buttons and sets the texts of a page's widgets by object name.
 */
#include "assistant_buttons.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

QPushButton* assistantIconButton(QWidget* parent, const QString& name, const QString& icon, const QString& toolTip) {
  auto* button = new QPushButton(QIcon(":/icons/res/icons/" + icon), QString(), parent);
  button->setObjectName(name);
  button->setToolTip(toolTip);
  return button;
}

void setNamedTexts(QWidget* page, std::initializer_list<NamedTexts> texts) {
  for (const NamedTexts& each : texts) {
    // The search covers nested children too; a name that is not on the page is skipped silently.
    auto* widget = page->findChild<QWidget*>(QLatin1String(each.name));
    if (widget == nullptr) continue;
    // Null and empty differ: an empty, non-null string clears the tip, a null one keeps it. The
    // text below follows the same rule.
    if (!each.toolTip.isNull()) widget->setToolTip(each.toolTip);
    if (each.text.isNull()) continue;
    if (auto* label = qobject_cast<QLabel*>(widget))
      label->setText(each.text);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
      button->setText(each.text);
    else if (auto* box = qobject_cast<QGroupBox*>(widget))
      box->setTitle(each.text);
  }
}
