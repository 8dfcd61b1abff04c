/*
 * Runs one classification and writes it to a table. ClassificationRanges computes the bounds, the
 * palette is lengthened if the classes need it, and fillTable writes a swatch and a text per
 * class. Colours and decimals have to be set before computeClasses.
 */
#include "classification_model.h"

#include <QTableWidget>

#include "color_selector.h"

ClassificationModel::ClassificationModel(int classes, int method)
    : ownTable_(std::make_unique<QTableWidget>(0, 2)), table_(ownTable_.get()), classes_(classes), method_(method) {}

ClassificationModel::ClassificationModel(QTableWidget* table, int classes, int method)
    : table_(table), classes_(classes), method_(method) {}

ClassificationModel::~ClassificationModel() = default;

bool ClassificationModel::computeClasses(double minimum, double maximum) {
  ranges_ = std::make_shared<ClassificationRanges>(minimum, maximum, classes_);
  // This must precede setMethod, which computes the rounded bounds at once.
  ranges_->setDecimals(decimals_);
  ranges_->setMethod(method_);
  const int n = static_cast<int>(ranges_->ranges().size());
  if (n < 1) return false;
  // 9 classes give 0 rounds, 10 give 1 and 25 give 2.
  const int rounds = n / 10;
  if (rounds > 0) colors_ = ColorSelector::extendColors(rounds, colors_);
  fillTable();
  return true;
}

void ClassificationModel::fillTable() {
  table_->setRowCount(classes_);
  const QList<QPair<double, double>>& bounds = ranges_->ranges();
  for (int i = 0; i < bounds.size(); ++i) {
    // With 2 decimals, bounds 0 and 2.5 read "  0.00 - 2.50".
    const QString text = "  " + QString::number(bounds[i].first, 'f', decimals_) + " - " +
                         QString::number(bounds[i].second, 'f', decimals_);
    const QColor colour = colors_.value(i);
    setCell(table_, i, 0, colour, QString());
    setCell(table_, i, 1, colour, text);
  }
}

void ClassificationModel::setCell(QTableWidget* table, int row, int column, const QColor& colour, const QString& text) {
  auto* item = new QTableWidgetItem;
  item->setFlags(item->flags() | Qt::ItemIsEditable);
  // Empty text marks the swatch cell, the only kind that gets the colour.
  if (!text.isEmpty())
    item->setText(text);
  else
    item->setBackground(QBrush(colour, Qt::SolidPattern));
  // The table owns the item and deletes the one it replaces.
  table->setItem(row, column, item);
}
