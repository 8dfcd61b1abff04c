#pragma once

// The form of the variable property dock: label, alias, group, tag and the categories table with
// its buttons on "General"; type, range, codes, data file and documentation on "Technical Spec.".

#include <QCoreApplication>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QTabWidget;
class QTableView;
class QTextEdit;
class QWidget;

class WdVariableProperties {
  Q_DECLARE_TR_FUNCTIONS(WdVariableProperties)

 public:
  // Builds the widgets on `form`, which they belong to.
  void setupUi(QWidget* form);

  QScrollArea* scrollArea = nullptr;
  QWidget* scrollAreaWidgetContents = nullptr;
  QTabWidget* qtabVarProperties = nullptr;
  QWidget* tabGeneral = nullptr;
  QWidget* tabTechnical = nullptr;
  QGroupBox* gbField = nullptr;
  QLineEdit* leVarLabel = nullptr;
  QLabel* lbAlias = nullptr;
  QLineEdit* leVarAlias = nullptr;
  QLabel* lbGroup = nullptr;
  QLineEdit* leVarGroup = nullptr;
  QLabel* lbTag = nullptr;
  QLineEdit* leVarTag = nullptr;
  QCheckBox* cbHidden = nullptr;
  QGroupBox* groupBox_2 = nullptr;
  QLabel* label_3 = nullptr;
  QPushButton* btnAdd = nullptr;
  QPushButton* btnCopy = nullptr;
  QPushButton* btnPaste = nullptr;
  QPushButton* btnRemove = nullptr;
  QPushButton* btnClear = nullptr;
  QTableView* tableViewCategories = nullptr;
  QGroupBox* gbRange = nullptr;
  QLabel* lbType = nullptr;
  QComboBox* cbType = nullptr;
  QLabel* label_2 = nullptr;
  QSpinBox* spinBoxMin = nullptr;
  QLabel* label = nullptr;
  QSpinBox* spinBoxMax = nullptr;
  QLabel* lbNotApp = nullptr;
  QSpinBox* sbNotApp = nullptr;
  QLabel* lbMissing = nullptr;
  QSpinBox* sbMissing = nullptr;
  QGroupBox* gbData = nullptr;
  QLabel* lbFileName = nullptr;
  QLabel* lbFileValue = nullptr;
  QCheckBox* cbDataFile = nullptr;
  QGroupBox* grDocumentation = nullptr;
  QCheckBox* cbSensitive = nullptr;
  QTextEdit* teVarDocumentation = nullptr;
};
