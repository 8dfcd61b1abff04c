/*
 * A form with a theme box and two buttons, working on one chart view that it is handed and does
 * not delete. A new row in the box goes through updateUI to the view's chart, while the buttons
 * read the view as it stands, one into a PNG file and one onto a printer. Texts are set apart from
 * the widgets, so a language change rewrites them without touching the theme.
 */
#include "graphic_options.h"

#include <QComboBox>
#include <QEvent>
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
  label_ = new QLabel(this);
  theme_ = new QComboBox(this);
  theme_->setObjectName("Theme");
  // The box is filled before its signal is connected: the first item added becomes current, and a
  // live connection would then force the light theme on the chart.
  fillThemes();
  connect(theme_, qOverload<int>(&QComboBox::currentIndexChanged), this, &GraphicOptions::updateUI);
  save_ = new QPushButton(this);
  connect(save_, &QPushButton::released, this, &GraphicOptions::doExportToImage);
  print_ = new QPushButton(this);
  connect(print_, &QPushButton::released, this, &GraphicOptions::doExportToPDF);
  auto* layout = new QVBoxLayout();
  layout->setAlignment(Qt::AlignTop);
  layout->setSpacing(3);
  layout->addWidget(label_);
  layout->addWidget(theme_);
  layout->addWidget(save_);
  layout->addWidget(print_);
  setLayout(layout);
  retranslate();
}

void GraphicOptions::fillThemes() {
  for (QChart::ChartTheme theme : {QChart::ChartThemeLight, QChart::ChartThemeBlueCerulean, QChart::ChartThemeDark,
                                   QChart::ChartThemeBrownSand, QChart::ChartThemeBlueNcs,
                                   QChart::ChartThemeHighContrast, QChart::ChartThemeBlueIcy, QChart::ChartThemeQt})
    theme_->addItem(QString(), theme);
}

void GraphicOptions::retranslate() {
  label_->setText(tr("Choose a theme:"));
  save_->setText(tr("Save Graphic"));
  print_->setText(tr("Print Graphic"));
  // In the order fillThemes adds them.
  const QString names[] = {tr("Light"),     tr("Blue Cerulean"), tr("Dark"),     tr("Brown Sand"),
                           tr("Blue NCS"),  tr("High Contrast"), tr("Blue Icy"), tr("Qt")};
  // Names are matched by position, so a ninth theme in fillThemes needs a ninth name here, or the
  // index runs past the array. Item data and the current row stay as they are.
  for (int i = 0; i < theme_->count(); ++i) theme_->setItemText(i, names[i]);
}

void GraphicOptions::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}

void GraphicOptions::updateUI(int row) {
  const auto theme = static_cast<QChart::ChartTheme>(theme_->itemData(row).toInt());
  // Setting a theme overwrites colours and pens already given to the series, so an unchanged theme
  // is not applied again.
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
  // The format is named outright, so the file is a PNG whatever suffix the user typed.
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
  // Ending the painter finishes the print job while the printer still exists.
  painter.end();
}
