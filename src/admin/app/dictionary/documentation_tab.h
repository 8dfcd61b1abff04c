#pragma once

// The Documentation tab of the entity properties dialog: alias (checked on Return), tag and the
// free documentation text. Every edit goes into the entity at once.
#include "base_tab_entity.h"

class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

class DocumentationTab : public BaseTabEntity {
  Q_OBJECT

 public:
  DocumentationTab(QWidget* parent, TVpEntity* entity);

 public slots:
  void slotTxtaliastextChanged();
  void slotTxtaliasFinished();
  void slotTxtDocumentationtextChanged();
  void slotspinTagalueChanged(int);

 protected:
  void retranslate() override;
  void createConnections() override;

 private:
  QLabel *lblAlias_, *label_2_;
  QLineEdit* txtAlias_;
  QSpinBox* spinTag_;
  QPlainTextEdit* txtDocumentation_;
};
