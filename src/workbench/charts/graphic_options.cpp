#include "graphic_options.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtCharts/QChartView>

#include "prompt/ui_prompter.h"

using namespace QtCharts;

GraphicOptions::GraphicOptions(QChartView* view, QWidget* parent) : QWidget(parent), view_(view) {
  setObjectName("GraphicOptions");
  resize(400, 300);
  setWindowTitle("Form");
  auto* label = new QLabel(tr("Choose a theme:"), this);
  theme_ = new QComboBox(this);
  theme_->setObjectName("Theme");
  fillThemes();
  connect(theme_, qOverload<int>(&QComboBox::currentIndexChanged), this, &GraphicOptions::updateUI);
  save_ = new QPushButton(tr("Save Graphic"), this);
  connect(save_, &QPushButton::released, this, &GraphicOptions::doExportToImage);
  print_ = new QPushButton(tr("Print Graphic"), this);
  connect(print_, &QPushButton::released, this, &GraphicOptions::doExportToPDF);
  auto* layout = new QVBoxLayout();
  layout->setAlignment(Qt::AlignTop);
  layout->setSpacing(3);
  layout->addWidget(label);
  layout->addWidget(theme_);
  layout->addWidget(save_);
  layout->addWidget(print_);
  setLayout(layout);
}

void GraphicOptions::fillThemes() {
  theme_->addItem("Light", QChart::ChartThemeLight);
  theme_->addItem("Blue Cerulean", QChart::ChartThemeBlueCerulean);
  theme_->addItem("Dark", QChart::ChartThemeDark);
  theme_->addItem("Brown Sand", QChart::ChartThemeBrownSand);
  theme_->addItem("Blue NCS", QChart::ChartThemeBlueNcs);
  theme_->addItem("High Contrast", QChart::ChartThemeHighContrast);
  theme_->addItem("Blue Icy", QChart::ChartThemeBlueIcy);
  theme_->addItem("Qt", QChart::ChartThemeQt);
}

void GraphicOptions::updateUI(int row) {
  const auto theme = static_cast<QChart::ChartTheme>(theme_->itemData(row).toInt());
  if (view_->chart()->theme() != theme) view_->chart()->setTheme(theme);
  view_->setRenderHint(QPainter::Antialiasing, true);
}

void GraphicOptions::doExportToImage() {
  PromptFile request;
  request.parent = this;
  request.caption = tr("Save file");
  request.filters = tr("Images (*.png)");
  const QString name = uiPrompter().saveFileName(request);
  if (name.isEmpty()) return;
  view_->grab().save(name, "PNG");
}

void GraphicOptions::doExportToPDF() {
  QPrinter printer(QPrinter::ScreenResolution);
  QPrintDialog dialog(&printer);
  if (uiPrompter().exec(&dialog) != QDialog::Accepted) return;
  QPainter painter;
  painter.begin(&printer);
  // The whole view onto the whole page.
  static_cast<QGraphicsView*>(view_)->render(&painter, QRectF(), QRect(), Qt::KeepAspectRatio);
  painter.end();
}
