#pragma once

// Turns the texts of one result into the series, axes and title of a chart. One builder per chart
// kind; the director hands it a chart and a result and runs it, and runs it again for every
// area-list variable chosen in its window.

#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QtCharts/QChart>

#include <cstdint>
#include <memory>

class OutputResult;

namespace QtCharts {
class QAbstractAxis;
class QAbstractBarSeries;
class QBarCategoryAxis;
class QBarSet;
class QCategoryAxis;
class QPieSeries;
class QPieSlice;
class QValueAxis;
class QXYSeries;
}  // namespace QtCharts

class GraphicBuilder : public QObject {
  Q_OBJECT

 public:
  GraphicBuilder();

  void setChart(QtCharts::QChart* chart) { chart_ = chart; }
  QtCharts::QChart* chart() const { return chart_; }
  // The builder keeps the result for its re-plots, so a later run that replaces the registry's
  // records leaves its window working.
  void setResult(std::shared_ptr<const OutputResult> result) { result_ = std::move(result); }
  void setGraphicType(std::int32_t type) { graphicType_ = type; }
  void setExcludedRows(const QList<int>& rows) { excludedRows_ = rows; }
  void setExcludedColumns(const QList<int>& columns) { excludedColumns_ = columns; }
  void setSelectedVariable(int variable) { selectedVariable_ = variable; }
  int selectedVariable() const { return selectedVariable_; }

  QList<int> findExcludedRows() const;
  QList<int> findExcludedColumns() const;
  QString graphicTitle() const;

  virtual void buildTitle();
  virtual void buildChart() = 0;

  const QStringList skipWords;

 protected:
  const OutputResult& result() const { return *result_; }
  std::int32_t graphicType() const { return graphicType_; }
  int rowCount() const;
  QString cell(int row, int column) const;
  double value(int row, int column) const;
  QList<int> keptRows() const;
  // Columns 1 to the width of row 0, without the excluded ones.
  QList<int> keptValueColumns() const;
  // The kept columns of the selected area-list variable's group.
  QList<int> areaListColumns() const;
  // Whether the column holds numbers in the rows drawn.
  bool numericColumn(int column) const;
  QString columnHeading(int column) const;
  QString firstVariableLabel() const;

  // Removes the series and axes of an earlier build, so a re-plot starts from an empty chart.
  void clearChart();

  QtCharts::QCategoryAxis* createLineCategoryAxis() const;
  QtCharts::QBarCategoryAxis* createBarCategoryAxis() const;
  QtCharts::QBarCategoryAxis* createHorizontalCategoryAxis() const;
  QtCharts::QCategoryAxis* createPlainXAxis() const;
  QtCharts::QValueAxis* createValueAxis() const;
  // One label per kept row of an area list, found by the area code in column 0; empty when the
  // entity cannot list its areas.
  QStringList areaLabels() const;

  // A set labelled with column heading c holding the column's values of the kept rows; negated
  // when asked.
  QtCharts::QBarSet* columnSet(int column, bool negate = false) const;
  // One set per kept row holding its value of column 1, in a random colour.
  void appendRowSets(QtCharts::QAbstractBarSeries* series) const;
  // Adds the series to the chart, attaches it to the chart's axes and watches its hovering.
  void place(QtCharts::QAbstractBarSeries* series);

  void addAxes(QtCharts::QAbstractAxis* category, Qt::Alignment categorySide, QtCharts::QAbstractAxis* values,
               Qt::Alignment valueSide);
  void attach(QtCharts::QAbstractSeries* series);
  void watch(QtCharts::QXYSeries* series);
  void watch(QtCharts::QAbstractBarSeries* series);
  void watch(QtCharts::QPieSeries* series);

  static QColor randomColor();

 private slots:
  void onPointHovered(const QPointF& point, bool state);
  void onBarHovered(bool state, int index, QtCharts::QBarSet* set);
  void onSliceHovered(QtCharts::QPieSlice* slice, bool state);

 private:
  QtCharts::QChart* chart_ = nullptr;
  std::shared_ptr<const OutputResult> result_;
  std::int32_t graphicType_ = 0;
  QList<int> excludedRows_;
  QList<int> excludedColumns_;
  int selectedVariable_ = 0;
};
