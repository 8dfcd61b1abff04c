#pragma once

// The form of the entity property dock: label, the code, label and weight variables, counts and
// the pointer file on "General"; alias, tag and documentation on "Documentation".

#include <QCoreApplication>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QTabWidget;
class QTextEdit;
class QWidget;

class WdEntityProperties {
  Q_DECLARE_TR_FUNCTIONS(WdEntityProperties)

 public:
  // Builds the widgets on `form`, which they belong to.
  void setupUi(QWidget* form);

  QScrollArea* scrollArea = nullptr;
  QWidget* scrollAreaWidgetContents = nullptr;
  QTabWidget* tabWidget = nullptr;
  QWidget* general = nullptr;
  QWidget* documentation = nullptr;
  QLabel* lbLabel = nullptr;
  QLineEdit* leLabel = nullptr;
  QGroupBox* gbField = nullptr;
  QLabel* lbCodeVar = nullptr;
  QComboBox* cbxCodeVar = nullptr;
  QLabel* lbGeoCode = nullptr;
  QLabel* lbGeoCodeValue = nullptr;
  QCheckBox* cbSelectable = nullptr;
  QGroupBox* gbField_3 = nullptr;
  QLabel* lbLabelVar = nullptr;
  QComboBox* cbxLabelVar = nullptr;
  QLabel* lbWeightVar = nullptr;
  QComboBox* cbxWeightVar = nullptr;
  QGroupBox* gbField_2 = nullptr;
  QLabel* lbTotal = nullptr;
  QLabel* lbTotalValue = nullptr;
  QCheckBox* cbVirtual = nullptr;
  QGroupBox* gbField_5 = nullptr;
  QLabel* lbPointer = nullptr;
  QLabel* lbPointerValue = nullptr;
  QCheckBox* cbOnDisk = nullptr;
  QLabel* lbAlias = nullptr;
  QLineEdit* leAlias = nullptr;
  QLabel* lbTag = nullptr;
  QLineEdit* leTag = nullptr;
  QCheckBox* cbSensitive = nullptr;
  QTextEdit* teDocumentation = nullptr;
};
