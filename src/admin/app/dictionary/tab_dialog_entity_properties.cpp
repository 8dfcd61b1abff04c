/*
 * Edits one entity through two tabs that write straight into it, while a copy of its fields is
 * kept aside to undo from. The copy is taken before the tabs exist; accept overwrites it with the
 * edited fields, and reject copies it back unless the user chooses to save. Saving also sends the
 * changed flag to the host window and takes the selectable mark off the entities listed by the
 * General tab.
 */
#include "tab_dialog_entity_properties.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include "documentation_tab.h"
#include "entity_snapshot.h"
#include "general_tab.h"
#include "admin_host.h"
#include "model/tvp_entity.h"
#include "prompt/ui_prompter.h"

TabDialogEntityProperties::TabDialogEntityProperties(QWidget* parent, TVpEntity* entity)
    : BaseTabDialog(parent), entityBackup_(new TVpEntity()), entity_(entity) {
  if (AdminHost* window = AdminHost::current())
    connect(this, &TabDialogEntityProperties::signalChangeFlagSaveDictionary, window,
            &AdminHost::slotUpdateFlagSaveDictionary);
  // The snapshot shares the entity's lists: free its own empty ones first.
  delete entityBackup_->getChildren();
  delete entityBackup_->getVariables();
  EntitySnapshot::copyFields(*entity_, *entityBackup_);

  tabWidget_ = new QTabWidget(this);
  auto* general = new GeneralTab(tabWidget_, entity_);
  // unselectListed and reject find the tab by this name; renaming it here alone would make both
  // skip the list.
  general->setObjectName("EntityGeneralTab");
  auto* documentation = new DocumentationTab(tabWidget_, entity_);
  documentation->setObjectName("EntityDocumentationTab");
  tabWidget_->addTab(general, tr("General"));
  tabWidget_->addTab(documentation, tr("Documentation"));

  layOutTabsWithOkCancel(tabWidget_, 400, 400, tr("Properties of %1").arg(entity_->getName()));
}

TabDialogEntityProperties::~TabDialogEntityProperties() { delete entityBackup_; }

bool TabDialogEntityProperties::isModified() const { return EntitySnapshot::isModified(*entity_, *entityBackup_); }

// The signal carries the address of a local, so a slot must read it during the emit; a queued
// connection would find it gone.
void TabDialogEntityProperties::markChanged() {
  bool changed = true;
  emit signalChangeFlagSaveDictionary(&changed);
}

void TabDialogEntityProperties::unselectListed() {
  if (auto* general = tabWidget_->findChild<GeneralTab*>("EntityGeneralTab"))
    for (TVpEntity* entity : general->entitiesToUnselect()) entity->setSelectable(false);
}

void TabDialogEntityProperties::accept() {
  markChanged();
  EntitySnapshot::copyFields(*entity_, *entityBackup_);
  unselectListed();
  QDialog::accept();
}

void TabDialogEntityProperties::reject() {
  auto* general = tabWidget_->findChild<GeneralTab*>("EntityGeneralTab");
  // isModified compares this entity with its copy only, so the tab's list of entities to unselect
  // is checked separately.
  if (isModified() || (general != nullptr && !general->entitiesToUnselect().isEmpty())) {
    PromptMessage request;
    request.parent = this;
    request.title = windowTitle();
    request.text = tr("Entity definition has been modified. Save changes?\n");
    request.buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    request.defaultButton = QMessageBox::Yes;
    const QMessageBox::StandardButton answer = uiPrompter().message(request);
    if (answer == QMessageBox::Yes) {
      markChanged();
      EntitySnapshot::copyFields(*entity_, *entityBackup_);
      unselectListed();
      QDialog::accept();
      return;
    }
    // Cancel leaves the dialog open with the edits in place; No goes on to the restore below.
    if (answer != QMessageBox::No) return;
  }
  EntitySnapshot::copyFields(*entityBackup_, *entity_);
  QDialog::reject();
}
