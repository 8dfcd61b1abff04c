/*
 * Stacks the entity's labels above the path box and the on-disk check box, both of which
 * DataFileBox has already made. The labels start empty and are filled through the accessors.
 */
#include "entity_details.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

EntityDetails::EntityDetails(const QString& title, QWidget* parent)
    : DataFileBox(title, parent),
      elements_(new QLabel(this)),
      weight_(new QLabel(this)),
      code_(new QLabel(this)),
      label_(new QLabel(this)),
      mother_(new QLabel(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(code_);
  layout->addWidget(label_);
  layout->addWidget(weight_);
  layout->addWidget(mother_);
  // An empty label keeps a gap above the element count.
  layout->addWidget(new QLabel(this));
  layout->addWidget(elements_);
  layout->addWidget(pathBox());
  auto* found = new QHBoxLayout;
  found->addWidget(foundBox());
  layout->addLayout(found);
}
