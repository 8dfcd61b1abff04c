#pragma once

#include <QList>
#include <QMainWindow>
#include <QPair>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

#include "layer_collection.h"

class QEvent;
class QTableWidget;

namespace cl::DataManagement {
class ShapeView;
}

// A layer's attribute table as a read-only grid, and an in-memory copy read by column. Numeric
// fields show their numbers (with the field's decimals); character fields show their text.
class FeatureTable : public QMainWindow {
  Q_OBJECT

 public:
  FeatureTable(cl::DataManagement::ShapeView* view, cl::LayerIterator layer, QWidget* parent = nullptr);

  // Each column read looks up the first header label equal to `name`; no such label gives an empty list.
  QList<QString> textColumn(const QString& name) const;
  // Each text as a base-10 integer, -1 where it is none.
  QList<int> integerColumn(const QString& name) const;
  // Each text as a number, -1 where it is none.
  QList<double> realColumn(const QString& name) const;
  // Per record: (the text of the first column, the text of the named column).
  QList<QPair<QString, QString>> keyedColumn(const QString& name) const;

  const QStringList& headerLabels() const { return headerLabels_; }
  QTableWidget* grid() const { return grid_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void retranslate();
  int columnOf(const QString& name) const { return headerLabels_.indexOf(name); }

  QTableWidget* grid_;
  QString layerName_;
  QStringList headerLabels_;
  QList<QList<QString>> rows_;
  std::vector<std::string> fieldNames_;
  int recordCount_ = 0;
  int fieldCount_ = 0;
};
