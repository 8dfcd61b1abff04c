/*
 * Puts a chart view, a hidden options panel and, when variables are given, a selector box into one
 * window. Choosing a variable emits its index for whoever re-plots the chart, then hooks up the
 * markers of the new series. The window does no plotting itself: it expects a chart that is
 * already built and shows itself at the end of its constructor.
 */
#include "process_graphics.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "graphic_options.h"
#include "graphics_viewer.h"

ProcessGraphics::ProcessGraphics(QtCharts::QChart* chart, QWidget* parent)
    : ProcessGraphics(chart, QMap<int, QString>(), parent) {}

ProcessGraphics::ProcessGraphics(QtCharts::QChart* chart, const QMap<int, QString>& variables, QWidget* parent)
    : QMainWindow(parent), chart_(chart) {
  setupForm();
  viewer_ = new GraphicsViewer(chart_);
  optionsButton_ = new QPushButton(tr("Options"));
  // The panel gets the inner view, the one that holds the chart, so saving and printing catch the
  // chart itself.
  options_ = new GraphicOptions(viewer_->displayView());
  options_->hide();
  connect(optionsButton_, &QPushButton::released, this, &ProcessGraphics::handleOptionsButton);
  auto* upper = new QHBoxLayout();
  upper->setAlignment(Qt::AlignLeft);
  upper->addWidget(optionsButton_);
  mainLayout_ = new QVBoxLayout();
  mainLayout_->addLayout(upper);
  mainLayout_->addSpacing(30);
  lowerLayout_ = new QHBoxLayout();
  if (!variables.isEmpty()) {
    selector_ = new QComboBox();
    // The map runs in key order and the key goes along as item data, since rows and indexes
    // differ: with variables 1 and 3, the second row sends 3.
    for (auto it = variables.cbegin(); it != variables.cend(); ++it) selector_->addItem(it.value(), it.key());
    connect(selector_, qOverload<int>(&QComboBox::currentIndexChanged), this, &ProcessGraphics::sendSelectedIndex);
    // Row 0 is already current from the first addItem, so this emits nothing and the chart is not
    // plotted a second time.
    selector_->setCurrentIndex(0);
    lowerLayout_->addWidget(selector_);
  }
  lowerLayout_->addWidget(viewer_);
  lowerLayout_->setSpacing(30);
  lowerLayout_->addWidget(options_);
  mainLayout_->addLayout(lowerLayout_);
  auto* central = new QWidget();
  central->setLayout(mainLayout_);
  // Replaces the empty central widget from setupForm, which the main window then deletes.
  setCentralWidget(central);
  grabGesture(Qt::PanGesture);
  grabGesture(Qt::PinchGesture);
  // The window, and so its tab in the work area, carries the chart's title.
  if (!chart_->title().isEmpty()) setWindowTitle(chart_->title());
  show();
}

void ProcessGraphics::setupForm() {
  if (objectName().isEmpty()) setObjectName("ProcessGraphics");
  resize(800, 600);
  auto* central = new QWidget(this);
  central->setObjectName("centralwidget");
  setCentralWidget(central);
  auto* menu = new QMenuBar(this);
  menu->setObjectName("menubar");
  menu->setGeometry(QRect(0, 0, 800, 21));
  setMenuBar(menu);
  auto* status = new QStatusBar(this);
  status->setObjectName("statusbar");
  setStatusBar(status);
  setWindowTitle(tr("Main Window"));
  QMetaObject::connectSlotsByName(this);
}

void ProcessGraphics::handleOptionsButton() {
  // The flag starts false to match the hide() in the constructor.
  optionsVisible_ = !optionsVisible_;
  options_->setVisible(optionsVisible_);
}

void ProcessGraphics::sendSelectedIndex(int row) {
  // The receiver must re-plot within this call, as a direct connection does; connectMarkers would
  // otherwise find the old markers.
  emit setResultVarSelectedIndex(selector_->itemData(row).toInt());
  // The re-plot made new series: their legend markers must answer clicks too.
  viewer_->connectMarkers();
}
