/*
 * Reads the cells, headings and labels of a result and offers the chart kinds shared parts: row
 * and column choice, titles, axes, bar sets and hover tips. The chart and the result must be set
 * before a build, and the excluded rows and columns before the kept ones are asked for. A build
 * usually clears the chart, adds axes, then adds series, attaches them and watches them. Category
 * labels and bar values both follow the order of keptRows(), which is what keeps each bar under
 * its own label.
 */
#include "graphic_builder.h"

#include <QDebug>
#include <QHash>
#include <QRandomGenerator>
#include <QtCharts/QAbstractBarSeries>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSet>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QPieSeries>
#include <QtCharts/QPieSlice>
#include <QtCharts/QValueAxis>
#include <QtCharts/QXYSeries>

#include <exception>

#include "chart_cell_value.h"
#include "charts_logging.h"
#include "display_texts.h"
#include "i18n/interface_translation.h"
#include "output_result.h"
#include "reader_texts.h"
#include "result_table_builder.h"
#include "tfrm_project.h"
#include "vorengine/dictionary.h"
#include "vorengine/entity.h"

using namespace QtCharts;

// These words are matched exactly, case included, against the raw cells of column 0 and the raw
// headings, before any translation for display.
GraphicBuilder::GraphicBuilder() : skipWords{"__tot__", "__na__", "__mv__", "Total", "Code"} {}

// Only finds the rows; they stay in the chart until they are handed to setExcludedRows().
QList<int> GraphicBuilder::findExcludedRows() const {
  QList<int> rows;
  for (int r = 0; r < rowCount(); ++r) {
    if (skipWords.contains(cell(r, 0))) rows.append(r);
  }
  return rows;
}

// A heading's position serves as its column number. Listing column 0 changes nothing in
// keptValueColumns(), which starts at 1.
QList<int> GraphicBuilder::findExcludedColumns() const {
  QList<int> columns;
  const std::vector<std::string> headings = result_->getDimensionNames();
  for (int c = 0; c < static_cast<int>(headings.size()); ++c) {
    if (skipWords.contains(QString::fromStdString(headings[c]))) columns.append(c);
  }
  return columns;
}

// Without a title of its own, a result is named from its kind and variable labels: labels "Sex"
// and "Age" give the kind followed by " of Sex by Age". Type 5, or a result without labels, gets
// an empty title.
QString GraphicBuilder::graphicTitle() const {
  // A table without TITLE carries its name as its title: only a title of its own names the chart.
  const std::string title = result_->getTitle();
  if (!title.empty() && title != result_->getName()) return QString::fromStdString(title);
  const std::vector<std::string> labels = result_->getVariableLabels();
  if (result_->getType() == 5 || labels.empty()) return {};
  // The kinds of one statistic name the chart; area lists, table operations and lists do not.
  const std::int32_t type = result_->getType();
  const QString name = type >= 0 && type <= 4 ? vor::results::resultTypeTitle(resultTypeName(type)) : QString();
  QString made = name + tr(" of ") + QString::fromStdString(labels[0]);
  for (std::size_t i = 1; i < labels.size(); ++i) made += tr(" by ") + QString::fromStdString(labels[i]);
  return made;
}

void GraphicBuilder::buildTitle() { chart_->setTitle(graphicTitle()); }

int GraphicBuilder::rowCount() const { return static_cast<int>(result_->getCells().size()); }

// Positions outside the table give an empty text, which value() turns into 0, so rows of unequal
// length can be read without a check by the caller.
QString GraphicBuilder::cell(int row, int column) const {
  const auto& cells = result_->getCells();
  if (row < 0 || row >= static_cast<int>(cells.size())) return {};
  const auto& cellsOfRow = cells[row];
  if (column < 0 || column >= static_cast<int>(cellsOfRow.size())) return {};
  return QString::fromStdString(cellsOfRow[column]);
}

double GraphicBuilder::value(int row, int column) const { return chartCellValue(cell(row, column)); }

QList<int> GraphicBuilder::keptRows() const {
  QList<int> rows;
  for (int r = 0; r < rowCount(); ++r) {
    if (!excludedRows_.contains(r)) rows.append(r);
  }
  return rows;
}

// The first row sets the width for the whole table; an empty table has no columns.
QList<int> GraphicBuilder::keptValueColumns() const {
  QList<int> columns;
  if (rowCount() == 0) return columns;
  const int width = static_cast<int>(result_->getCells()[0].size());
  for (int c = 1; c < width; ++c) {
    if (!excludedColumns_.contains(c)) columns.append(c);
  }
  return columns;
}

// Each variable owns a run of columns after column 0, as long as its dimension size. With sizes 3
// and 2 and variable 1 selected, start is 1 + 3 = 4 and end is 6, so columns 4 and 5 are
// candidates. A selection outside the sizes gives an empty run.
QList<int> GraphicBuilder::areaListColumns() const {
  const std::vector<std::int32_t> sizes = result_->getDimensionSizes();
  const int selected = selectedVariable_;
  int start = 1;
  for (int k = 0; k < selected && k < static_cast<int>(sizes.size()); ++k) start += sizes[k];
  const int end = selected >= 0 && selected < static_cast<int>(sizes.size()) ? start + sizes[selected] : start;
  qCDebug(lcWorkbenchCharts) << "Indice LineGraphicBuilder " << selected;
  qCDebug(lcWorkbenchCharts) << "startIndex " << start;
  qCDebug(lcWorkbenchCharts) << "endIndex " << end;
  // Only columns holding numbers are drawn: missing and not-applicable columns that the console
  // prints as "-" draw nothing. A measure's group (an average) has no category column: its total
  // is its value.
  QList<int> columns;
  for (int c : keptValueColumns()) {
    if (c >= start && c < end && numericColumn(c)) columns.append(c);
  }
  // This second pass ignores the exclusions, so a group whose only numbers stand in an excluded
  // column is still drawn.
  if (columns.isEmpty())
    for (int c = start; c < end; ++c)
      if (numericColumn(c)) columns.append(c);
  return columns;
}

// Blank and "-" cells are passed over, but one other text that is no number rejects the column. A
// column with nothing but blanks and dashes is not numeric either.
bool GraphicBuilder::numericColumn(int column) const {
  bool any = false;
  for (int r : keptRows()) {
    const QString text = cell(r, column);
    if (text.isEmpty() || text == "-") continue;
    if (!vor::results::numberOf(text.toStdString())) return false;
    any = true;
  }
  return any;
}

QString GraphicBuilder::columnHeading(int column) const {
  const std::vector<std::string> headings = result_->getDimensionNames();
  if (column < 0 || column >= static_cast<int>(headings.size())) return {};
  // A series is named as the table's column reads: "count" and "Cumul%" in the language.
  return QString::fromStdString(vor::results::columnTitle(headings[column]));
}

QString GraphicBuilder::firstVariableLabel() const {
  const std::vector<std::string> labels = result_->getVariableLabels();
  return labels.empty() ? QString() : QString::fromStdString(labels[0]);
}

// removeAxis() hands the axis back to the caller, hence the delete; removeAllSeries() deletes the
// series itself. The loop runs over a copy of the axis list, so removing from the chart does not
// disturb it.
void GraphicBuilder::clearChart() {
  for (QAbstractAxis* axis : chart_->axes()) {
    chart_->removeAxis(axis);
    delete axis;
  }
  chart_->removeAllSeries();
}

namespace {

// A tick at each whole number, with the label on the value itself rather than between two category
// ends.
QCategoryAxis* lineAxis() {
  auto* axis = new QCategoryAxis();
  axis->setTickType(QValueAxis::TicksDynamic);
  axis->setTickInterval(1.0);
  axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  axis->setLabelFormat("%d");
  return axis;
}

}  // namespace

// Row r sits at x = r + 1, so an excluded row leaves a gap: with rows 0 and 2 kept, the labels
// stand at 1 and 3. Points must use the same positions to meet their labels.
QCategoryAxis* GraphicBuilder::createLineCategoryAxis() const {
  QCategoryAxis* axis = lineAxis();
  axis->setLabelsAngle(-90);
  const QList<int> rows = keptRows();
  if (result_->getType() == 5) {
    axis->setTitleText(QString::fromStdString(result_->getEntity()));
    const QStringList labels = areaLabels();
    // areaLabels() may come back empty, in which case the axis has a title but no categories.
    for (int i = 0; i < labels.size() && i < rows.size(); ++i) axis->append(labels[i], rows[i] + 1);
  } else {
    axis->setTitleText(firstVariableLabel());
    for (int r : rows) axis->append(cell(r, 0), r + 1);
  }
  return axis;
}

// Categories count by position here, without gaps for excluded rows, matching the order in which
// columnSet() appends its values.
QBarCategoryAxis* GraphicBuilder::createHorizontalCategoryAxis() const {
  auto* axis = new QBarCategoryAxis();
  if (result_->getType() == 5) {
    axis->setTitleText(QString::fromStdString(result_->getEntity()));
    axis->append(areaLabels());
  } else {
    axis->setTitleText(firstVariableLabel());
    for (int r : keptRows()) axis->append(cell(r, 0));
  }
  return axis;
}

QBarCategoryAxis* GraphicBuilder::createBarCategoryAxis() const {
  QBarCategoryAxis* axis = createHorizontalCategoryAxis();
  axis->setLabelsAngle(-90);
  return axis;
}

QCategoryAxis* GraphicBuilder::createPlainXAxis() const { return lineAxis(); }

// The label format is a starting value; applyRoundTicks() replaces it when run on the chart.
QValueAxis* GraphicBuilder::createValueAxis() const {
  auto* axis = new QValueAxis();
  axis->setTitleText(tr("# Cases"));
  axis->setLabelFormat("%d");
  return axis;
}

// Gives one label for each kept row or, when the areas cannot be read, none at all, so a label's
// index is always its row's index in keptRows().
QStringList GraphicBuilder::areaLabels() const {
  const std::shared_ptr<TVorDictionary> dictionary = TfrmProject::dictionary();
  const std::string entityName = result_->getEntityName();
  std::vector<std::pair<std::string, std::string>> areas;
  // A failed read costs the chart its labels, not the whole drawing.
  try {
    if (dictionary != nullptr && dictionary->root() != nullptr) areas = dictionary->root()->childRecords("", entityName);
  } catch (const std::exception& e) {
    qCDebug(lcWorkbenchCharts) << "No area labels:" << e.what();
    return {};
  }
  if (areas.empty()) {
    qCDebug(lcWorkbenchCharts) << "No area labels for" << QString::fromStdString(entityName);
    return {};
  }
  QHash<QString, QString> byCode;
  for (const auto& [code, label] : areas) byCode.insert(QString::fromStdString(code), QString::fromStdString(label));
  QStringList labels;
  for (int r : keptRows()) {
    const QString code = cell(r, 0);
    // A code the entity does not list still names its category.
    labels.append(byCode.value(code, code));
  }
  return labels;
}

// Cells that are no number enter as 0 rather than being left out, which keeps later values at
// their categories.
QBarSet* GraphicBuilder::columnSet(int column, bool negate) const {
  auto* set = new QBarSet(columnHeading(column));
  for (int r : keptRows()) set->append(negate ? -value(r, column) : value(r, column));
  return set;
}

// Separate sets give each row its own colour and legend entry, at the cost of all bars sharing one
// category.
void GraphicBuilder::appendRowSets(QAbstractBarSeries* series) const {
  for (int r : keptRows()) {
    auto* set = new QBarSet(cell(r, 0));
    set->append(value(r, 1));
    set->setColor(randomColor());
    series->append(set);
  }
}

// The series must join the chart before axes can be attached to it, and the axes must already be
// there, since attach() only sees those present.
void GraphicBuilder::place(QAbstractBarSeries* series) {
  chart_->addSeries(series);
  attach(series);
  watch(series);
}

// The chart takes ownership of both axes; clearChart() takes them back on a re-plot.
void GraphicBuilder::addAxes(QAbstractAxis* category, Qt::Alignment categorySide, QAbstractAxis* values,
                             Qt::Alignment valueSide) {
  chart_->addAxis(category, categorySide);
  chart_->addAxis(values, valueSide);
}

void GraphicBuilder::attach(QAbstractSeries* series) {
  for (QAbstractAxis* axis : chart_->axes()) series->attachAxis(axis);
}

void GraphicBuilder::watch(QXYSeries* series) {
  connect(series, &QXYSeries::hovered, this, &GraphicBuilder::onPointHovered);
}

// The connection ends with the series, so a re-plot leaves no old ones behind.
void GraphicBuilder::watch(QAbstractBarSeries* series) {
  connect(series, &QAbstractBarSeries::hovered, this, &GraphicBuilder::onBarHovered);
}

void GraphicBuilder::watch(QPieSeries* series) {
  connect(series, &QPieSeries::hovered, this, &GraphicBuilder::onSliceHovered);
}

// Only the red, green and blue bits are random; alpha is fixed so that each colour is opaque.
QColor GraphicBuilder::randomColor() {
  QColor color = QColor::fromRgb(static_cast<QRgb>(QRandomGenerator::global()->generate()));
  color.setAlpha(255);
  return color;
}

namespace {

// As the interface language writes a number.
QString shownNumber(double value) { return InterfaceTranslation::interfaceLocale().toString(value, 'g', 6); }

}  // namespace

// Leaving a point is ignored, so the tip keeps its last text until another item is hovered.
void GraphicBuilder::onPointHovered(const QPointF& point, bool state) {
  if (!state) return;
  chart_->setToolTip(shownNumber(point.x()) + " => " + shownNumber(point.y()));
}

// The index picks the category within the hovered set, and the number shown is the one drawn.
void GraphicBuilder::onBarHovered(bool state, int index, QBarSet* set) {
  if (!state) return;
  chart_->setToolTip(set->label() + " => " + shownNumber(set->at(index)));
}

void GraphicBuilder::onSliceHovered(QPieSlice* slice, bool state) {
  if (!state) return;
  chart_->setToolTip(slice->label() + " => " + shownNumber(slice->value()));
}
