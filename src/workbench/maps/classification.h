#pragma once

#include <QColor>
#include <QWidget>

#include <memory>

class ClassificationModel;
class ColorSelector;
class QComboBox;
class QEvent;
class QGroupBox;
class QPushButton;
class QSpinBox;
class QTableWidget;

// The panel in which the user picks a classification method, a palette, the colour of areas
// without data and the number of classes. Its owner answers `classify` with `classifyValues`.
class Classification : public QWidget {
  Q_OBJECT

 public:
  explicit Classification(QWidget* parent = nullptr);
  ~Classification() override;

  // Computes the classes of the range into the ranges table; a range that gives no class is
  // reported and leaves the table as it was.
  void classifyValues(double minimum, double maximum);
  void classifyValues(double minimum, double maximum, int decimals);

  int methodIndex() const;
  void setMethodIndex(int index);
  int classCount() const;
  void setClassCount(int count);
  int paletteIndex() const;
  void setPaletteIndex(int index);
  QColor noDataColor() const { return noDataColor_; }
  // Stored opaque; the No Data button shows it (plain for white).
  void setNoDataColor(const QColor& colour);
  // The model of the last classification; none before the first.
  std::shared_ptr<ClassificationModel> model() const { return model_; }
  QTableWidget* rangesTable() const { return twRanges_; }

 signals:
  void classify();

 protected:
  void changeEvent(QEvent* event) override;

 private slots:
  void on_noDataPressed();
  void on_ClassifyPressed();
  void on_ColorPaletteIndexChanged(int index);

 private:
  void buildForm();
  void retranslate();
  void classifyRange(double minimum, double maximum, const int* decimals);

  QComboBox* cbClassification_ = nullptr;
  ColorSelector* cbColors_ = nullptr;
  QPushButton* btnNoData_ = nullptr;
  QSpinBox* sbClasses_ = nullptr;
  QPushButton* btnClassify_ = nullptr;
  QTableWidget* twRanges_ = nullptr;
  QColor noDataColor_{255, 255, 255};
  std::shared_ptr<ClassificationModel> model_;
};
