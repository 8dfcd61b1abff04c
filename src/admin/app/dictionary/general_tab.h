#pragma once

// The General tab of the entity properties dialog: label, code, label and weight variables, the
// selectable and virtual marks, level and branch. Every edit goes into the entity at once.
#include <QList>

#include "base_tab_entity.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;

class GeneralTab : public BaseTabEntity {
  Q_OBJECT

 public:
  GeneralTab(QWidget* parent, TVpEntity* entity);
  ~GeneralTab() override;

  // The selectable descendants to unmark when the dialog is accepted.
  const QList<TVpEntity*>& entitiesToUnselect() const { return entitiesToUnselect_; }

 public slots:
  void slotTxtLabeltextChanged();
  void slotCmbCodeCurrentIndexChanged(int);
  void slotCmbLabelVariableCurrentIndexChanged(int);
  void slotCmbWeightCurrentIndexChanged(int);
  void onChkSelectclicked();
  void onchkVirtuallicked();

 protected:
  void loadData() override;
  void retranslate() override;
  void createConnections() override;

 private:
  QFormLayout* form_;
  QLabel *label_, *label_2_, *label_4_, *label_5_, *label_6_, *label_8_, *lblLevel_, *lblBranch_;
  QLineEdit* txtLabel_;
  QComboBox *cmbCode_, *cmbLabelVariable_, *cmbWeight_;
  QCheckBox *chkSelect_, *chkVirtual_;
  QList<TVpEntity*> entitiesToUnselect_;
};
