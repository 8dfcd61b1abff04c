/*
 * Turns the shared entity tree and the download configuration into a JSON file when the user
 * saves. The save slot asks for a name, opens the file, rebuilds the configuration's entries from
 * the tree, renders them and commits. The entries are thus only as fresh as the last save, while
 * the tree holds the current choices.
 */
#include "down_step5.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

#include <exception>

#include "business/admin_globals.h"
#include "down_page_layout.h"
#include "download_config_writer.h"
#include "files/util_file.h"
#include "forms/util_forms.h"
#include "model/config.h"
#include "preferences.h"
#include "prompt/ui_prompter.h"

namespace {

void showPlain(const QString& text) {
  PromptMessage box;
  box.text = text;
  uiPrompter().message(box);
}

}  // namespace

DownStep5::DownStep5(QWidget* parent) : QWizardPage(parent) {
  auto* layout = downpage::column(this, "layout");
  auto* centralwidget = layout->parentWidget();
  groupBox = new QGroupBox(centralwidget);
  auto* gridLayout_2 = downpage::groupGrid(groupBox, "groupBox", "gridLayout_2");
  bthRun = new QPushButton(groupBox);
  bthRun->setObjectName("bthRun");
  bthRun->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  gridLayout_2->addWidget(bthRun, 0, 0);
  btnSaveConfig = new QPushButton(groupBox);
  btnSaveConfig->setObjectName("btnSaveConfig");
  btnSaveConfig->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  gridLayout_2->addWidget(btnSaveConfig, 1, 0);
  layout->addWidget(groupBox);

  setTitle(tr("Step 5 - Create download database"));
  setTexts();
  connect(bthRun, &QPushButton::released, this, &DownStep5::on_btnRun_clicked);
  connect(btnSaveConfig, &QPushButton::released, this, &DownStep5::on_btnSaveFileConfigDownload_clicked);
}

// Also run by initializePage, so the button texts are fetched again when the page is entered.
void DownStep5::setTexts() {
  groupBox->setTitle(QString());
  bthRun->setText(downpage::mainText("Run Download"));
  btnSaveConfig->setText(downpage::mainText("Save Schema"));
}

void DownStep5::initializePage() { setTexts(); }

void DownStep5::on_btnRun_clicked() { showPlain(QStringLiteral("En construcción")); }

void DownStep5::on_btnLoadFileConfigDownload_clicked() {}

void DownStep5::on_btnSaveFileConfigDownload_clicked() {
  Config* config = AdminGlobals::getConfigDownload();
  // Without a configuration the slot ends silently, before any dialog.
  if (config == nullptr) return;
  try {
    PromptFile request;
    request.parent = this;
    request.caption = tr("Save json");
    request.folder = Preferences::instance()->getLastDirectoryDefault();
    request.filters = fileFilter(tr("json Files (*.json)"));
    const QString name = uiPrompter().saveFileName(request);
    // The scheme is written whole or not at all.
    QSaveFile file(name);
    // The name is tested first, so open is not tried without one. Leaving here keeps the
    // configuration's entries as they were.
    if (name.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      showPlain(QStringLiteral("Error saving json file"));
      return;
    }
    // Has to come before the document is made, or the marks changed since the last rebuild would
    // be missing. With a null root the entries are emptied and the file gets an empty "entities"
    // array.
    rebuildDownloadEntities(config, AdminGlobals::getToolRootEntity());
    const QByteArray bytes = downloadConfigDocument(*config).toJson(QJsonDocument::Indented);
    // Only commit puts the data in place of the target. If 1000 of 1200 bytes are written, commit
    // is skipped and an existing file keeps its old content.
    if (file.write(bytes) != bytes.size() || !file.commit()) showPlain(QStringLiteral("Error saving json file"));
  } catch (const std::exception& error) {
    // An exception before commit discards the unfinished data with the QSaveFile, so the target
    // stays unchanged here as well.
    UtilForms::displayExceptionError(tr("Error %1 sending event"), error.what());
  }
}
