#pragma once

// The Documentation tab of the variable properties dialog: alias and group (checked on Return),
// tag and the free documentation text.
#include "base_tab.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QGroupBox;

class DocumentationVariableTab : public BaseTab {
  Q_OBJECT

 public:
  DocumentationVariableTab(QWidget* parent, TVpVariable* variable);

 public slots:
  void slotTxtAliasTextChanged();
  void slotTxtAliasFinished();
  void slotTxtGroupTextChanged();
  void slotTxtGroupFinished();
  void slotSpinBoxTagValueChanged(int value);
  void slotTxtDocumentationtextChanged();

 protected:
  void retranslate() override;
  void createConnections() override;

 private:
  QString aliasAtOpening_;
  QLabel *label_2_, *label_3_, *label_5_;
  QLineEdit *txtAlias_, *txtGroup_;
  QSpinBox* spinBoxTag_;
  QGroupBox* groupBox_3_;
  QPlainTextEdit* txtDocumentation_;
};
