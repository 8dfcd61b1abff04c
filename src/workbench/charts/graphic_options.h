#pragma once

// The options panel of a chart window: the chart theme, saving the view as PNG and printing it.

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

namespace QtCharts {
class QChartView;
}

class GraphicOptions : public QWidget {
  Q_OBJECT

 public:
  explicit GraphicOptions(QtCharts::QChartView* view, QWidget* parent = nullptr);

  QComboBox* themeBox() const { return theme_; }
  QPushButton* saveButton() const { return save_; }
  QPushButton* printButton() const { return print_; }

 public slots:
  void updateUI(int row);
  void doExportToImage();
  void doExportToPDF();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void fillThemes();
  // The texts in the current language; the chosen theme stays.
  void retranslate();

  QLabel* label_;
  QComboBox* theme_;
  QtCharts::QChartView* view_;
  QPushButton* save_;
  QPushButton* print_;
};
