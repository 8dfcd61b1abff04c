#pragma once

// The Data Source tab of the variable properties dialog: where the variable's values come from
// (the lookup file of a lookup variable, else the project's data source with the field's relative
// position and size).
#include "base_tab.h"

class QGroupBox;
class QLabel;
class QSpinBox;

class DataSourceVariableTab : public BaseTab {
  Q_OBJECT

 public:
  DataSourceVariableTab(QWidget* parent, TVpVariable* variable);

 public slots:
  void slotSpinBoxRelativePositionValueChanged(int value);
  void slotSpinBoxSizeSourceValueChanged(int value);

 protected:
  void loadData() override;
  void retranslate() override;
  void createConnections() override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Format and identifier for the tab's width; false when a lookup variable has no lookup.
  bool showSource();

  QGroupBox *groupBoxType_, *groupBoxField_;
  QLabel *label_, *lblFormat_, *label_3_, *lblIdentifier_, *label_7_, *lblField_, *label_9_, *label_10_;
  QSpinBox *spinBoxRelativePosition_, *spinBoxSizeSource_;
};
