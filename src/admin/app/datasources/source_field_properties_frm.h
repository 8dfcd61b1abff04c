#pragma once

// The read-only dialog that shows one source field as its importer described it: name, label,
// type, position, size, decimals, minimum and maximum, and its categories when it has any. Only
// Cancel acts; OK and Help show a placeholder box.

#include <QDialog>
#include <QPoint>

class QGroupBox;
class QLabel;
class QMoveEvent;
class QTabWidget;
class QTableWidget;
class TVpSourceField;

class SourceFieldPropertiesFrm : public QDialog {
  Q_OBJECT

 public:
  SourceFieldPropertiesFrm(QWidget* parent, TVpSourceField* field);

  void setMainWindowWidth(int width) { mainWindowWidth_ = width; }
  void setMainWindowHeight(int height) { mainWindowHeight_ = height; }
  void setMainWindowPos(const QPoint& pos) { mainWindowPos_ = pos; }

 public slots:
  void on_bCancel_clicked();
  void on_bOK_clicked();
  void on_bHelp_clicked();

 protected:
  void moveEvent(QMoveEvent* event) override;

 private:
  void setupUi();
  void showField(const TVpSourceField* field);
  void showCategories(const QString& categories);

  QTabWidget* tabWidget_ = nullptr;
  QWidget* tabCategories_ = nullptr;
  QGroupBox* gbType_ = nullptr;
  QGroupBox* gbValues_ = nullptr;
  QLabel* selectedName_ = nullptr;
  QLabel* selectedLabel_ = nullptr;
  QLabel* selectedFieldType_ = nullptr;
  QLabel* selectedPosition_ = nullptr;
  QLabel* selectedSize_ = nullptr;
  QLabel* selectedDecimals_ = nullptr;
  QLabel* selectedMinimum_ = nullptr;
  QLabel* selectedMaximum_ = nullptr;
  QTableWidget* tableWidget_ = nullptr;

  int mainWindowWidth_ = 0;
  int mainWindowHeight_ = 0;
  QPoint mainWindowPos_;
};
