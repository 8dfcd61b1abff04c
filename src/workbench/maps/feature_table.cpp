/*
 * Copies a layer's attribute table into text rows once, at construction, then fills a read-only
 * grid from that copy. The column readers work on the same copy through the header labels and
 * never go back to the layer. Numbers therefore come back by parsing the displayed text, with the
 * precision shown in the grid.
 */
#include "feature_table.h"

#include <QEvent>
#include <QHeaderView>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "shape_text.h"
#include "shape_view.h"

FeatureTable::FeatureTable(cl::DataManagement::ShapeView* view, cl::LayerIterator layer, QWidget* parent)
    : QMainWindow(parent) {
  setObjectName("FeatureTable");
  resize(800, 600);
  auto* central = new QWidget(this);
  central->setObjectName("centralwidget");
  auto* layout = new QVBoxLayout(central);
  layout->setObjectName("verticalLayout");
  grid_ = new QTableWidget(central);
  grid_->setObjectName("twFeatureTable");
  layout->addWidget(grid_);
  setCentralWidget(central);
  auto* status = new QStatusBar(this);
  status->setObjectName("statusbar");
  setStatusBar(status);

  LayerCollection& layers = view->layers();
  // The source and the iterator are used only inside this constructor; later calls need just the
  // copied members.
  const ShapeSource& source = layers.source(layer);
  recordCount_ = layers.recordCount(layer);
  fieldNames_ = layers.fieldNames(layer);
  fieldCount_ = static_cast<int>(fieldNames_.size());
  layerName_ = QString::fromStdString(layers.name(layer));
  // The title is built from the layer name and both counts, so these must be set first.
  retranslate();
  for (int record = 0; record < recordCount_; ++record) {
    QList<QString> row;
    for (int field = 0; field < fieldCount_; ++field) {
      const int decimals = source.fieldDecimals(field);
      // Decimals are tested before the text flag. With 2 decimals a value of 3.14159 is stored as
      // "3.14"; a field with 0 decimals is stored as its text or as an integer.
      if (decimals != 0)
        row.append(QString::number(layers.readDouble(layer, record, field), 'f', decimals));
      else if (source.isTextField(field))
        row.append(source.readText(record, field));
      else
        row.append(QString::number(layers.readInteger(layer, record, field)));
    }
    rows_.append(row);
  }
  for (const std::string& name : fieldNames_) headerLabels_.append(decodeShapeText(name));

  grid_->setRowCount(recordCount_);
  // The grid must have its size before labels and items arrive, because both go only into columns
  // and cells that exist.
  grid_->setColumnCount(fieldCount_);
  grid_->setHorizontalHeaderLabels(headerLabels_);
  grid_->setAlternatingRowColors(true);
  grid_->setStyleSheet("QHeaderView::section { border-bottom: 1px solid gray; background-color:#f0f0f0; }");
  for (int record = 0; record < recordCount_; ++record) {
    for (int field = 0; field < fieldCount_; ++field) {
      auto* item = new QTableWidgetItem(rows_[record][field]);
      item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
      // The grid takes ownership of the item.
      grid_->setItem(record, field, item);
    }
  }
}

void FeatureTable::retranslate() {
  setWindowTitle(layerName_ + " :: " + tr("Total Records: ") + QString::number(recordCount_) + ", " + tr("Fields: ") +
                 QString::number(fieldCount_));
}

void FeatureTable::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}

QList<QString> FeatureTable::textColumn(const QString& name) const {
  QList<QString> texts;
  const int column = columnOf(name);
  if (column < 0) return texts;
  for (const QList<QString>& row : rows_) texts.append(row[column]);
  return texts;
}

QList<int> FeatureTable::integerColumn(const QString& name) const {
  QList<int> values;
  for (const QString& text : textColumn(name)) {
    bool ok = false;
    // The whole text must be an integer: "12" gives 12, but "12.50" and an empty cell give -1. A
    // stored -1 looks the same as an unreadable cell.
    const int value = text.toInt(&ok, 10);
    values.append(ok ? value : -1);
  }
  return values;
}

QList<double> FeatureTable::realColumn(const QString& name) const {
  QList<double> values;
  for (const QString& text : textColumn(name)) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    values.append(ok ? value : -1);
  }
  return values;
}

QList<QPair<QString, QString>> FeatureTable::keyedColumn(const QString& name) const {
  QList<QPair<QString, QString>> pairs;
  const int column = columnOf(name);
  if (column < 0) return pairs;
  // Rows keep record order and duplicate keys stay, so index i here matches index i of the other
  // column reads.
  for (const QList<QString>& row : rows_) pairs.append(qMakePair(row.value(0), row[column]));
  return pairs;
}
