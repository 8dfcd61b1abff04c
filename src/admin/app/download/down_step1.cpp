/*
 * Shows the source dictionary and lets the user choose the target folder or load a saved scheme.
 * Everything is kept in the shared download configuration, which the page fetches from
 * AdminGlobals whenever it needs it. refreshConfiguration() carries the configuration to the page
 * and to the entity tree; it runs at construction, on entering the page and after a scheme is
 * loaded. A folder picked by hand goes the other way, from the dialog to the text line and the
 * configuration.
 */
#include "down_step1.h"

#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

#include "business/admin_globals.h"
#include "business/run_creation_business.h"
#include "down_page_layout.h"
#include "download_config_apply.h"
#include "files/util_file.h"
#include "filedialog/vortab_file_dialog.h"
#include "forms/util_forms.h"
#include "model/config.h"
#include "preferences.h"
#include "prompt/ui_prompter.h"
#include "tool_wizard_state.h"
#include "validate_exist_path.h"

DownStep1::DownStep1(QWidget* parent, QString dictionaryPath)
    : QWizardPage(parent), dictionaryPath_(std::move(dictionaryPath)) {
  auto* layout = downpage::column(this, "layout");
  auto* centralwidget = layout->parentWidget();
  layout->setSizeConstraint(QLayout::SetMaximumSize);

  groupBox_2 = new QGroupBox(centralwidget);
  auto* gridLayout_3 = downpage::groupGrid(groupBox_2, "groupBox_2", "gridLayout_3");
  lblDictionary = new QLabel(groupBox_2);
  lblDictionary->setObjectName("lblDictionary");
  gridLayout_3->addWidget(lblDictionary, 0, 0);
  layout->addWidget(groupBox_2);

  groupBox = new QGroupBox(centralwidget);
  auto* gridLayout_2 = downpage::groupGrid(groupBox, "groupBox", "gridLayout_2");
  txtName = new QLineEdit(groupBox);
  txtName->setObjectName("txtName");
  // Disabled for typing, so its text comes from the folder dialog or from the configuration.
  txtName->setEnabled(false);
  gridLayout_2->addWidget(txtName, 0, 0);
  btnName = downpage::browseButton(groupBox, "btnName");
  gridLayout_2->addWidget(btnName, 0, 1);
  layout->addWidget(groupBox);

  groupBox_3 = new QGroupBox(centralwidget);
  groupBox_3->setObjectName("groupBox_3");
  auto* gridLayout_4 = new QGridLayout(groupBox_3);
  gridLayout_4->setObjectName("gridLayout_4");
  btnLoadSchema = new QPushButton(groupBox_3);
  btnLoadSchema->setObjectName("btnLoadSchema");
  btnLoadSchema->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  gridLayout_4->addWidget(btnLoadSchema, 0, 0);
  layout->addWidget(groupBox_3);

  setTitle(tr("Step 1 - Define Output Database"));
  setTexts();
  // Runs after the controls exist, since it writes the configured folder into txtName.
  refreshConfiguration();
  lblDictionary->setText(dictionaryPath_);
  connect(btnName, &QPushButton::released, this, &DownStep1::on_btnName_clicked);
  connect(btnLoadSchema, &QPushButton::released, this, &DownStep1::on_btnLoadScheme_clicked);
}

void DownStep1::setTexts() {
  groupBox_2->setTitle(downpage::mainText("Dictionary to Download From"));
  groupBox->setTitle(downpage::mainText("Folder to Download To"));
  groupBox_3->setTitle(QString());
  btnName->setText(downpage::mainText("..."));
  btnLoadSchema->setText(downpage::mainText("Load Schema"));
}

// QWizard calls this as the page is entered, so the texts and the folder are brought up to date
// with the configuration in force.
void DownStep1::initializePage() {
  txtName->setEnabled(false);
  setTexts();
  refreshConfiguration();
}

void DownStep1::refreshConfiguration() {
  Config* config = AdminGlobals::getConfigDownload();
  if (config == nullptr) return;
  ConfigDb* database = config->getDataBase();
  ValidateExistPath check;
  // The selection file is checked when the configuration filters by file and names one. Under
  // "ALL" a stored path is left alone.
  if (database->getSelectFilter() == "FILTER" && !database->getFileFilter().isEmpty())
    database->setFileFilter(check.validateFile(database->getFileFilter(), "File (*.dada);;File (*.vxdb)"));
  if (!database->getFolder().isEmpty()) {
    // The checked path replaces the stored one before it is shown, so the line and the
    // configuration agree.
    database->setFolder(check.validatePath(database->getFolder()));
    txtName->setText(database->getFolder());
  }
  // Without a configuration the method has returned by now, and the tree keeps its present
  // choices.
  applyDownloadEntityChoices(AdminGlobals::getToolRootEntity(), config);
  applyDownloadVariableChoices(AdminGlobals::getToolRootEntity(), config);
}

void DownStep1::on_btnName_clicked() {
  try {
    PromptFile request;
    request.parent = this;
    request.caption = tr("Open Directory");
    request.folder = Preferences::instance()->getLastDirectoryDefault();
    const QString folder = uiPrompter().existingDirectory(request);
    // A cancelled dialog gives an empty name, and the earlier folder stays in place.
    if (folder.isEmpty()) return;
    const QString native = QDir::toNativeSeparators(folder);
    txtName->setText(native);
    // The line and the configuration get the same text, with the platform's separators;
    // refreshConfiguration() would otherwise bring back the old folder on the next entry.
    if (Config* config = AdminGlobals::getConfigDownload()) config->getDataBase()->setFolder(native);
  } catch (const std::exception& error) {
    // Caught inside the slot, because Qt does not support exceptions that pass through its signal
    // delivery.
    UtilForms::displayExceptionError(tr("Error %1 sending event"), error.what());
  }
}

void DownStep1::on_btnLoadScheme_clicked() {
  VortabFileDialog dialog(tr("Locate Selection files"), QStringLiteral("DEFAULT"));
  dialog.setFilter(tr("Project (*.json);;"));
  dialog.selectOpenFile(true);
  if (dialog.getFileName().isNull()) return;
  // Not JSON reads as an empty object, which has no type: one message covers both.
  const QVariantMap map = UtilFile::readProjectJsonFile(dialog.getFilePath()).toVariantMap();
  // Spaces around the type are ignored but case counts: " configDownload " is accepted and
  // "configdownload" is not. A rejected file leaves the current configuration untouched, as
  // nothing has been replaced yet.
  if (!map.contains("type") || map.value("type").toString().trimmed() != "configDownload") {
    UtilForms::showErrorMessage(tr("The file does not correspond to a configDownload"));
    return;
  }
  // Must come before refreshConfiguration(), which works on the configuration in force and would
  // otherwise show the old scheme.
  ToolWizardState::adoptConfigDownload(RunCreationBusiness().recorrerNodosEntitiesJsonYCargaEstructuraConfig(map));
  refreshConfiguration();
}
