/*
 * Flattens a chart into text by walking its axes and then its series, letting the concrete Qt
 * class of each decide which details are written. Both loops share one number formatter, so charts
 * with equal content give equal strings. A series that is neither an XY, a bar nor a pie series
 * adds no line.
 */
#include "chart_description.h"

#include <QStringList>
#include <QtCharts/QAbstractBarSeries>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSet>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QPieSeries>
#include <QtCharts/QPieSlice>
#include <QtCharts/QXYSeries>

using namespace QtCharts;

namespace vortest::charts {

namespace {

// Bottom, left and right are tested in turn; whatever is left, an unset alignment included, reads
// as "top".
QString side(Qt::Alignment alignment) {
  if (alignment & Qt::AlignBottom) return "bottom";
  if (alignment & Qt::AlignLeft) return "left";
  if (alignment & Qt::AlignRight) return "right";
  return "top";
}

// Ten significant digits drop floating-point noise: 0.1 + 0.2 is written "0.3".
QString number(qreal value) { return QString::number(value, 'g', 10); }

}  // namespace

QString describeChart(QChart* chart) {
  QStringList lines;
  for (QAbstractAxis* axis : chart->axes()) {
    QString line = "axis " + side(axis->alignment()) + " " + axis->metaObject()->className() + " '" +
                   axis->titleText() + "'";
    QStringList categories;
    if (auto* category = qobject_cast<QCategoryAxis*>(axis)) {
      for (const QString& label : category->categoriesLabels())
        categories << label + "@" + number(category->endValue(label));
      line += " [" + categories.join(", ") + "]";
    } else if (auto* bars = qobject_cast<QBarCategoryAxis*>(axis)) {
      line += " [" + bars->categories().join(", ") + "]";
    }
    lines << line;
  }
  for (QAbstractSeries* series : chart->series()) {
    if (auto* xy = qobject_cast<QXYSeries*>(series)) {
      QString line = "line '" + xy->name() + "'";
      for (const QPointF& point : xy->points()) line += " (" + number(point.x()) + "," + number(point.y()) + ")";
      lines << line;
    } else if (auto* bars = qobject_cast<QAbstractBarSeries*>(series)) {
      // The class name tells plain, stacked and horizontal bars apart, which all pass the same
      // cast.
      QString line = series->metaObject()->className();
      for (QBarSet* set : bars->barSets()) {
        QStringList values;
        for (int i = 0; i < set->count(); ++i) values << number(set->at(i));
        line += " '" + set->label() + "' [" + values.join(", ") + "]";
      }
      lines << line;
    } else if (auto* pie = qobject_cast<QPieSeries*>(series)) {
      QString line = "pie";
      for (QPieSlice* slice : pie->slices()) line += " '" + slice->label() + "' " + number(slice->value());
      lines << line;
    }
  }
  return lines.join("\n");
}

}  // namespace vortest::charts
