#pragma once

// A chart window: the chart view, an options panel behind the "Options" button and, for an area
// list, the selector of the variable to plot.

#include <QMainWindow>
#include <QMap>
#include <QString>

class GraphicOptions;
class GraphicsViewer;
class QComboBox;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

namespace QtCharts {
class QChart;
}

class ProcessGraphics : public QMainWindow {
  Q_OBJECT

 public:
  explicit ProcessGraphics(QtCharts::QChart* chart, QWidget* parent = nullptr);
  ProcessGraphics(QtCharts::QChart* chart, const QMap<int, QString>& variables, QWidget* parent = nullptr);

  GraphicsViewer* viewer() const { return viewer_; }
  GraphicOptions* options() const { return options_; }
  QPushButton* optionsButton() const { return optionsButton_; }
  // Null unless the window plots an area list with variables to choose.
  QComboBox* variableSelector() const { return selector_; }

 signals:
  void setResultVarSelectedIndex(int index);

 public slots:
  void handleOptionsButton();
  void sendSelectedIndex(int row);

 private:
  void setupForm();

  QtCharts::QChart* chart_;
  bool optionsVisible_ = false;
  QPushButton* optionsButton_ = nullptr;
  GraphicsViewer* viewer_ = nullptr;
  GraphicOptions* options_ = nullptr;
  QVBoxLayout* mainLayout_ = nullptr;
  QHBoxLayout* lowerLayout_ = nullptr;
  QComboBox* selector_ = nullptr;
};
