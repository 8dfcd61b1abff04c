/*
 * Lays out a variable's labels, the path and found boxes of the base class and the browse button
 * in one column, leaving the labels for other code to fill through the accessors. The tooltips are
 * set apart from the layout, so that they can be set again when the language changes.
 */
#include "variable_details.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

VariableDetails::VariableDetails(const QString& title, QWidget* parent)
    : DataFileBox(title, parent),
      tag_(new QLabel("Tag 0000", this)),
      group_(new QLabel("Group", this)),
      alias_(new QLabel("Alias", this)),
      browse_(new QPushButton("...", this)),
      types_(new QLabel(this)) {
  browse_->setMinimumWidth(2);
  browse_->setMaximumWidth(25);
  retranslate();
  auto* layout = new QVBoxLayout(this);
  auto* names = new QHBoxLayout;
  names->addWidget(alias_);
  names->addWidget(group_);
  layout->addLayout(names);
  layout->addWidget(tag_);
  layout->addWidget(pathBox());
  auto* found = new QHBoxLayout;
  found->addWidget(foundBox());
  found->addWidget(browse_);
  layout->addLayout(found);
  layout->addWidget(types_);
}

void VariableDetails::retranslate() {
  tag_->setToolTip(tr("Tag"));
  group_->setToolTip(tr("Group"));
  alias_->setToolTip(tr("Alias"));
  browse_->setToolTip(tr("Serch for the input data file"));
}

// The base class handles the event first; a language change then sets the four tooltips again, as
// tr() is evaluated only when it is called.
void VariableDetails::changeEvent(QEvent* event) {
  DataFileBox::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}
