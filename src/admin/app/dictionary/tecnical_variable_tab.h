#pragma once

// The technical tab of the variable properties dialog: the type, the codes, decimals, size and
// the range list, shown by type.
#include <QList>

#include "base_tab.h"

class QComboBox;
class QDoubleSpinBox;
class QEvent;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableView;
class Range;
class VarRangeModel;
class VarRangeProxyModel;

class TecnicalVariableTab : public BaseTab {
  Q_OBJECT

 public:
  TecnicalVariableTab(QWidget* parent, TVpVariable* variable);
  ~TecnicalVariableTab() override;

  void refreshRanges();

 public slots:
  void slotCmbTypeIndexChanged(int);
  void slotSpinspinBoxNotAplicaValueChanged(double value);
  void slotSpinBoxMisingValueChanged(double value);
  void slotSpinBoxDecimalsValueChanged(int value);
  void slotSpinBoxSizeValueChanged(int value);
  void slotSpinBoxSizeFinished() {}
  void onBtnAddClicked();
  void onBtnRemoveClicked();
  void onBtnClearClicked();

 protected:
  void loadData() override;
  void retranslate() override;
  void createConnections() override;
  void changeEvent(QEvent* event) override;

 private:
  // Codes and ranges for numbers, decimals for reals, the size for texts, nothing for booleans.
  void showForType(const QString& type);

  QLabel *label_, *label_2_, *label_3_, *lblDecimals_, *label_8_;
  QComboBox* cmbType_;
  QGroupBox *groupBoxRange_, *groupBox_3_;
  QDoubleSpinBox *spinBoxNotAplica_, *spinBoxMising_;
  QSpinBox *spinBoxDecimals_, *spinBoxSize_;
  QTableView* table_;
  QPushButton *btnAdd_, *btnRemove_, *btnClear_;
  VarRangeModel* model_ = nullptr;
  VarRangeProxyModel* proxy_ = nullptr;
  QList<Range*> removed_;
};
