#include "graphics_button.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include <cstdio>
#include <functional>

#include "chart_entry.h"
#include "chart_kinds.h"
#include "graphics_director.h"
#include "graphics_type.h"
#include "main_window.h"
#include "output_result.h"
#include "process_graphics.h"
#include "reader_texts.h"
#include "work_area.h"
#include "workbench_windows.h"

namespace {

// A column with a value, every value of it a number: a label or name column is none.
bool numericColumn(const std::vector<std::vector<std::string>>& cells, std::size_t column) {
  bool any = false;
  for (const std::vector<std::string>& row : cells) {
    if (column >= row.size() || row[column].empty()) continue;
    if (!vor::results::numberOf(row[column])) return false;
    any = true;
  }
  return any;
}

}  // namespace

GraphicsButton::GraphicsButton(QMdiArea* area, QObject* parent)
    : QAction(QIcon(":/icons/res/icons/48px-File-graphics.png"), QAction::tr("Graphics"), parent), area_(area) {
  setEnabled(true);
  createActions();
  menu_ = std::make_unique<QMenu>();
  for (QAction* action : actions_) menu_->addAction(action);
  setMenu(menu_.get());
}

GraphicsButton::~GraphicsButton() = default;

void GraphicsButton::createActions() {
  struct KindRow {
    const char* text;
    const char* icon;
    std::function<GraphicBuilder*()> make;
  };
  const std::array<KindRow, 6> rows{{
      {QT_TRANSLATE_NOOP("QAction", "Line"), "48px-Graphs-line.png", [] { return new LineGraphicBuilder(); }},
      {QT_TRANSLATE_NOOP("QAction", "Bar"), "48px-Graphs-bar.png", [] { return new BarGraphicBuilder(); }},
      {QT_TRANSLATE_NOOP("QAction", "Horizontal Bar"), "48px-Graphs-horizontal.png",
       [] { return new HorizontalBarGraphicBuilder(); }},
      {QT_TRANSLATE_NOOP("QAction", "Pie"), "48px-Graphs-pie.png", [] { return new PieGraphicBuilder(); }},
      {QT_TRANSLATE_NOOP("QAction", "Pyramid"), "48px-Graphs-pyramid.png", [] { return new PyramidGraphicBuilder(); }},
      {QT_TRANSLATE_NOOP("QAction", "Stacked Bar"), "48px-Graphs-stacked.png",
       [] { return new MultiBarGraphicBuilder(); }},
  }};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    auto* action = new QAction(QIcon(QString(":/icons/res/icons/") + rows[i].icon), QAction::tr(rows[i].text), this);
    action->setEnabled(false);
    const auto make = rows[i].make;
    connect(action, &QAction::triggered, this, [this, make] { openGraphic(make()); });
    actions_[i] = action;
  }
}

void GraphicsButton::setResult(const OutputResult* result) {
  result_ = result == nullptr ? nullptr : std::make_shared<const OutputResult>(*result);
  updateActions();
}

void GraphicsButton::updateActions() {
  for (QAction* action : actions_) action->setEnabled(false);
  switch (GraphicsType::getType(result_.get())) {
    case GraphicsType::Frequency:
      for (Kind kind : {Line, Bar, HorizontalBar, Pie}) actions_[kind]->setEnabled(true);
      break;
    case GraphicsType::Crosstab:
      for (Kind kind : {Line, Bar, HorizontalBar, Pyramid, StackedBar}) actions_[kind]->setEnabled(true);
      break;
    case GraphicsType::Arealist:
      for (Kind kind : {Line, Bar, HorizontalBar, StackedBar}) actions_[kind]->setEnabled(true);
      break;
    default:
      std::fputs("Unknown type", stdout);
      std::fflush(stdout);
      break;
  }
}

QMap<int, QString> GraphicsButton::variableLabels() const {
  QMap<int, QString> variables;
  const std::vector<std::string> labels = result_->getVariableLabels();
  const std::vector<std::int32_t> sizes = result_->getDimensionSizes();
  const std::vector<std::vector<std::string>> cells = result_->getCells();
  // A variable can be charted when its columns hold numbers: a plain variable has one column, a
  // listed table one per category; a text variable, such as the areas' names, has none to draw.
  std::size_t first = 1;
  for (std::size_t i = 0; i < labels.size() && i < sizes.size(); ++i) {
    const std::size_t width = sizes[i] > 0 ? static_cast<std::size_t>(sizes[i]) : 0;
    bool numeric = false;
    for (std::size_t column = first; column < first + width && !numeric; ++column) numeric = numericColumn(cells, column);
    if (numeric) variables.insert(static_cast<int>(i), QString::fromStdString(labels[i]));
    first += width;
  }
  return variables;
}

void GraphicsButton::openGraphic(GraphicBuilder* builder) {
  auto* director = new GraphicsDirector();
  director->setBuilder(builder);
  const bool areaList = result_->getType() == 5;
  const QMap<int, QString> variables = areaList ? variableLabels() : QMap<int, QString>();
  // An area list without a variable to draw plots no column at all.
  director->setSelectedIndex(variables.isEmpty() ? (areaList ? -1 : 0) : variables.firstKey());
  director->buildGraphic(result_);
  auto* window = areaList ? new ProcessGraphics(director->getChart(), variables) : new ProcessGraphics(director->getChart());
  // A chart without a title of its own, as an area list's, is named by its result.
  if (director->getChart()->title().isEmpty()) {
    const std::string title = result_->getTitle().empty() ? result_->getName() : result_->getTitle();
    window->setWindowTitle(QString::fromStdString(title));
  }
  // The window owns its director and builder, so its choices re-plot its own chart.
  director->setParent(window);
  window->setAttribute(Qt::WA_DeleteOnClose);
  connect(window, &ProcessGraphics::setResultVarSelectedIndex, director, &GraphicsDirector::receiveIndex);
  workarea::open(area_, window);
  lastWindow_ = window;
}

void installGraphicsButton() {
  workbenchWindows().graphicsButton = [](QMdiArea* area, QObject* owner) -> QAction* {
    return new GraphicsButton(area, owner);
  };
  // The result on screen decides which chart kinds the main window's button offers.
  chartResultHandler() = [](MainWindow* mainWindow, const OutputResult& result) {
    if (auto* button = dynamic_cast<GraphicsButton*>(mainWindow->graphicsButton())) button->setResult(&result);
  };
}
