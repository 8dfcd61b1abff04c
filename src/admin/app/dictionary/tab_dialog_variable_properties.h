#pragma once

// The properties dialog of one variable: General, technical, Data Source and Documentation tabs
// that write into the variable at once; Ok keeps the edits and marks the dictionary changed,
// Cancel asks and may give the variable its snapshot back. It makes itself application-modal.
#include "base_tab_dialog.h"
#include "variable_snapshot.h"

class QTabWidget;
class TVpVariable;

class TabDialogVariableProperties : public BaseTabDialog {
  Q_OBJECT

 public:
  TabDialogVariableProperties(QWidget* parent, TVpVariable* variable);
  ~TabDialogVariableProperties() override;

  bool isModified() const;

 public slots:
  void accept() override;
  void reject() override;

 signals:
  void signalChangeFlagSaveDictionary(bool* changed);

 private:
  void markChanged();

  QTabWidget* tabWidget_;
  VariableSnapshot keeper_;
  TVpVariable* variableBackup_;
  TVpVariable* variable_;
};
