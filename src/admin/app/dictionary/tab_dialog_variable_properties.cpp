/*
 * Edits one variable through four tabs that write into it at once, with a snapshot made by keeper_
 * to go back to. Accept brings the snapshot up to the edited state and reports the change to the
 * host window; reject asks first when the two differ, then either saves or copies the snapshot
 * back over the variable.
 */
#include "tab_dialog_variable_properties.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include "data_source_variable_tab.h"
#include "documentation_variable_tab.h"
#include "general_variablel_tab.h"
#include "admin_host.h"
#include "model/tvp_variable.h"
#include "project_objects.h"
#include "prompt/ui_prompter.h"
#include "tecnical_variable_tab.h"

TabDialogVariableProperties::TabDialogVariableProperties(QWidget* parent, TVpVariable* variable)
    : BaseTabDialog(parent), variableBackup_(new TVpVariable()), variable_(variable) {
  if (AdminHost* window = AdminHost::current())
    connect(this, &TabDialogVariableProperties::signalChangeFlagSaveDictionary, window,
            &AdminHost::slotUpdateFlagSaveDictionary);
  // Must come before the tabs are built: from then on the variable can change, and the snapshot
  // has to hold its state at opening.
  keeper_.copyFields(*variable_, *variableBackup_);

  tabWidget_ = new QTabWidget(this);
  tabWidget_->addTab(new GeneralVariablelTab(tabWidget_, variable_), tr("General"));
  tabWidget_->addTab(new TecnicalVariableTab(tabWidget_, variable_), tr("Thecnical specification"));
  tabWidget_->addTab(new DataSourceVariableTab(tabWidget_, variable_), tr("Data Source"));
  tabWidget_->addTab(new DocumentationVariableTab(tabWidget_, variable_), tr("Documentation"));

  layOutTabsWithOkCancel(tabWidget_, 450, 350, tr("Properties of %1").arg(variable_->getName()));
}

// Deleting the tab widget by hand also takes it off this dialog's child list, so the base class
// does not delete it twice. keeper_ is a member and lives until this body has ended.
TabDialogVariableProperties::~TabDialogVariableProperties() {
  // The tabs show elements the snapshot keeps: they go first.
  delete tabWidget_;
  ProjectObjects::freeVariable(variableBackup_);
}

bool TabDialogVariableProperties::isModified() const { return VariableSnapshot::isModified(*variable_, *variableBackup_); }

void TabDialogVariableProperties::markChanged() {
  bool changed = true;
  emit signalChangeFlagSaveDictionary(&changed);
}

void TabDialogVariableProperties::accept() {
  markChanged();
  keeper_.copyFields(*variable_, *variableBackup_);
  QDialog::accept();
}

void TabDialogVariableProperties::reject() {
  if (isModified()) {
    PromptMessage request;
    request.parent = this;
    request.title = windowTitle();
    request.text = tr("Variable definition has been modified. Save changes?\n");
    request.buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    request.defaultButton = QMessageBox::Yes;
    const QMessageBox::StandardButton answer = uiPrompter().message(request);
    if (answer == QMessageBox::Yes) {
      keeper_.copyFields(*variable_, *variableBackup_);
      // The dialog can still emit after this call: delete-on-close is deferred to the event loop.
      QDialog::accept();
      markChanged();
      return;
    }
    if (answer != QMessageBox::No) return;
  }
  // Reached after No, and also without a question when nothing differs; the copy then changes
  // nothing that isModified compares.
  keeper_.copyFields(*variableBackup_, *variable_);
  QDialog::reject();
}
