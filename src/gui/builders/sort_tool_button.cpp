/*
 * Builds a drop-down of three entries and keeps them exclusive by hand: each trigger goes through
 * checkOnly before its signal is emitted, so receivers already find the new check marks in place.
 */
#include "builders/sort_tool_button.h"

#include <QMenu>
#include <QToolButton>

#include "builders/tool_button_style.h"

SortToolButton::SortToolButton(QWidget* parent)
    : QAction(parent),
      button_(new QToolButton(parent)),
      menu_(std::make_unique<QMenu>()),
      byName_(menu_->addAction(tr("Name"))),
      byLabel_(menu_->addAction(tr("Label"))),
      byBoth_(menu_->addAction(tr("Both"))) {
  for (QAction* entry : {byName_, byLabel_, byBoth_}) entry->setCheckable(true);
  byName_->setChecked(true);
  connect(byName_, &QAction::triggered, this, [this] {
    // Qt toggles a checkable entry before it emits triggered, so choosing the checked one again
    // would leave it unchecked without this call.
    checkOnly(byName_);
    emit executeByName();
  });
  connect(byLabel_, &QAction::triggered, this, [this] {
    checkOnly(byLabel_);
    emit executeByLabel();
  });
  connect(byBoth_, &QAction::triggered, this, [this] {
    checkOnly(byBoth_);
    emit executeByBoth();
  });
  setMenu(menu_.get());
  styleBuilderToolButton(button_, this);
}

SortToolButton::~SortToolButton() = default;

void SortToolButton::checkOnly(QAction* entry) {
  // setChecked emits toggled, not triggered, so these calls do not run the handlers again.
  for (QAction* other : {byName_, byLabel_, byBoth_}) other->setChecked(other == entry);
}
