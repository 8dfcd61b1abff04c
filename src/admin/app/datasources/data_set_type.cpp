/*
 * Builds a titled group box with a caption beside a read-only line edit; the edit starts empty,
 * and the owner writes the format into it through getEtType().
 */
#include "data_set_type.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

DataSetType::DataSetType(const QString& title, QWidget* parent) : QGroupBox(title, parent) {
  auto* format = new QLabel(tr("Format"), this);
  format->setMinimumWidth(43);
  format->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  etType_ = new QLineEdit(this);
  etType_->setObjectName("etType");
  etType_->setReadOnly(true);
  etType_->setToolTip(tr("Input file format (display only)"));
  auto* row = new QHBoxLayout();
  row->addWidget(format);
  row->addWidget(etType_);
  auto* column = new QVBoxLayout(this);
  column->addLayout(row);
}
