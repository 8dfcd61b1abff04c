#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

#include "classification_ranges.h"

class QTableWidget;

// Computes the classes of a value range and fills a two-column ranges table: a swatch of the class
// colour, then the range text "  low - high". The table is the caller's, or one of its own.
class ClassificationModel : public QObject {
  Q_OBJECT

 public:
  // On a table of its own, never shown.
  ClassificationModel(int classes, int method);
  ClassificationModel(QTableWidget* table, int classes, int method);
  ~ClassificationModel() override;

  void setColors(const QList<QColor>& colors) { colors_ = colors; }
  const QList<QColor>& colors() const { return colors_; }
  void setDecimals(int decimals) { decimals_ = decimals; }
  // False, table and colours unchanged, when no class was computed. From ten classes on the
  // colours repeat with falling opacity, and the extended list stays with the model.
  bool computeClasses(double minimum, double maximum);
  void fillTable();
  static void setCell(QTableWidget* table, int row, int column, const QColor& colour, const QString& text);

  std::shared_ptr<ClassificationRanges> ranges() const { return ranges_; }
  QTableWidget* table() const { return table_; }

 private:
  std::shared_ptr<ClassificationRanges> ranges_;
  std::unique_ptr<QTableWidget> ownTable_;
  QTableWidget* table_;
  QList<QColor> colors_;
  int classes_;
  int method_;
  int decimals_ = 2;
};
