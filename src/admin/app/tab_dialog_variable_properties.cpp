/*
 * Lets the user edit one variable in four tabs, with a way back. The tabs work on the variable
 * itself while a backup holds its fields from the start. Accepting copies the variable over the
 * backup and tells the main window that the project changed; rejecting compares the two, asks when
 * they differ, and copies the backup over the variable unless the changes are kept.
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
#include "main_window.h"
#include "model/tvp_variable.h"
#include "project_objects.h"
#include "prompt/ui_prompter.h"
#include "tecnical_variable_tab.h"

TabDialogVariableProperties::TabDialogVariableProperties(QWidget* parent, TVpVariable* variable)
    : BaseTabDialog(parent), variableBackup_(new TVpVariable()), variable_(variable) {
  if (MainWindow* window = MainWindow::registeredInstance())
    connect(this, &TabDialogVariableProperties::signalChangeFlagSaveDictionary, window,
            &MainWindow::slotUpdateFlagSaveDictionary);
  // Taken before the tabs are created, so the backup holds the fields as they were before a tab
  // could touch them.
  keeper_.copyFields(*variable_, *variableBackup_);

  tabWidget_ = new QTabWidget(this);
  tabWidget_->addTab(new GeneralVariablelTab(tabWidget_, variable_), tr("General"));
  tabWidget_->addTab(new TecnicalVariableTab(tabWidget_, variable_), tr("Thecnical specification"));
  tabWidget_->addTab(new DataSourceVariableTab(tabWidget_, variable_), tr("Data Source"));
  tabWidget_->addTab(new DocumentationVariableTab(tabWidget_, variable_), tr("Documentation"));

  auto* ok = new QPushButton("Ok", this);
  auto* cancel = new QPushButton("Cancel", this);
  ok->setFocusPolicy(Qt::NoFocus);
  cancel->setFocusPolicy(Qt::NoFocus);
  connect(ok, &QPushButton::clicked, this, &TabDialogVariableProperties::accept);
  connect(cancel, &QPushButton::clicked, this, &TabDialogVariableProperties::reject);
  auto* buttons = new QHBoxLayout();
  buttons->setContentsMargins(200, 0, 0, 0);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabWidget_);
  layout->addLayout(buttons);

  setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
  setWindowModality(Qt::ApplicationModal);
  setMinimumSize(450, 350);
  // The minimum and maximum heights are equal, so only the width can change, from 450 to 650.
  setMaximumSize(650, 350);
  resize(450, 350);
  if (QScreen* screen = QGuiApplication::primaryScreen())
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
  setWindowTitle(tr("Properties of %1").arg(variable_->getName()));
}

TabDialogVariableProperties::~TabDialogVariableProperties() {
  // The tabs show elements the snapshot keeps: they go first.
  delete tabWidget_;
  ProjectObjects::freeVariable(variableBackup_);
}

bool TabDialogVariableProperties::isModified() const { return VariableSnapshot::isModified(*variable_, *variableBackup_); }

void TabDialogVariableProperties::markChanged() {
  // The signal carries the address of a local variable, so the receiver must run during the emit;
  // a queued connection would read it after it has gone.
  bool changed = true;
  emit signalChangeFlagSaveDictionary(&changed);
}

void TabDialogVariableProperties::accept() {
  markChanged();
  // Brings the backup level with the variable, so isModified finds no difference afterwards.
  keeper_.copyFields(*variable_, *variableBackup_);
  QDialog::accept();
}

// Also reached through Escape and the window's close button, which QDialog sends here.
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
      QDialog::accept();
      markChanged();
      return;
    }
    // "Cancel" returns with the dialog still open and the edits untouched; only "No" goes on to
    // the restore.
    if (answer != QMessageBox::No) return;
  }
  // Runs for an unmodified variable too, where it writes back equal values.
  keeper_.copyFields(*variableBackup_, *variable_);
  QDialog::reject();
}
