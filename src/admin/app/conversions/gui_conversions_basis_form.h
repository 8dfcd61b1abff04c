#pragma once

// The one form of every conversion window: the input and output choosers, the scheme buttons, the
// entity and variable fields, the two options and Run and Help on the "Execution" tab, then the
// "Log" text, the "Report" table and a fourth, empty page.

#include <QCoreApplication>

class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMainWindow;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QTableWidget;
class QTextEdit;
class QVBoxLayout;
class QWidget;

class GuiConversionsBasisForm {
  Q_DECLARE_TR_FUNCTIONS(GuiConversionsBasis)

 public:
  // Builds the widgets on `window`, which owns them.
  void setupUi(QMainWindow* window);
  // Sets the form's texts in the installed language.
  void retranslateUi(QMainWindow* window);

  QWidget* centralwidget = nullptr;
  QTabWidget* tabWidget = nullptr;
  QWidget* tabExecution = nullptr;
  QGroupBox* inputGrp = nullptr;
  QPushButton* inputBtn = nullptr;
  QLineEdit* inputFileEdit = nullptr;
  QGroupBox* outputGrp = nullptr;
  QPushButton* outputBtn = nullptr;
  QLineEdit* outputFileEdit = nullptr;
  QGroupBox* groupBoxLoadFile = nullptr;
  QPushButton* buttonLoadConfig = nullptr;
  QPushButton* buttonSaveConfig = nullptr;
  QGroupBox* groupBoxEntities = nullptr;
  QLabel* label = nullptr;
  QLineEdit* entitiesLineEdit = nullptr;
  QLabel* label_2 = nullptr;
  QLineEdit* variablesLineEdit = nullptr;
  QGroupBox* verticalGroupBox = nullptr;
  QCheckBox* checkBoxSDC = nullptr;
  QCheckBox* checkBoxEncrypt = nullptr;
  QPushButton* runBtn = nullptr;
  QPushButton* helpBtn = nullptr;
  QWidget* tabLog = nullptr;
  QTextEdit* textEdit = nullptr;
  QWidget* tabTableLog = nullptr;
  QTableWidget* tableWidget = nullptr;
  QWidget* tab = nullptr;
  QStatusBar* statusbar = nullptr;

  static constexpr int kExecutionTab = 0;
  static constexpr int kLogTab = 1;
  static constexpr int kReportTab = 2;
  static constexpr int kFourthTab = 3;
};
