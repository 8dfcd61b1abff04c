/*
 * Runs the database creation from the wizard's last page and saves its settings as a JSON scheme.
 * Both actions first rebuild the configuration's entities from the entity tree, so later changes
 * to the tree are picked up. A run then validates, has the project saved, reads it back from disk
 * and passes it to the engine, in that order, with a failure ending the run at that step. The
 * objects of the run are kept in info_, dictionary_ and result_, from which openReport() fills the
 * report window. Opening the report also replaces the global configuration and closes the wizard,
 * so the page may be gone when the run returns.
 */
#include "run_create_finish_page.h"

#include <QApplication>
#include <QCheckBox>
#include <QDebug>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>
#include <QWizard>

#include <exception>

#include "admin_logging.h"
#include "business/admin_globals.h"
#include "business/run_creation_business.h"
#include "creation_entities.h"
#include "creation_failure.h"
#include "creation_info_from_config.h"
#include "creation_progress.h"
#include "creation_run_log.h"
#include "creation_validation.h"
#include "files/util_file.h"
#include "forms/util_forms.h"
#include "admin_host.h"
#include "model/config.h"
#include "model/dto_report_run_creation.h"
#include "model/tvp_entity.h"
#include "preferences.h"
#include "prompt/ui_prompter.h"
#include "report_create_bdd.h"
#include "vorengine/database_creation.h"
#include "vorengine/dictionary_io.h"

namespace {

// A failure of the run outside the engine's two stages (the settings, the log).
void showRunException(const std::exception& error) {
  // The text says that no database was written, so it fits only failures that come before the
  // engine creates one. Failures while reading the project or creating the database are caught
  // inside runCreation() and get their own messages.
  UtilForms::showErrorMessage(
      RunCreateFinishPage::tr("The creation could not go on: %1\n\nCheck the project and the creation settings, then "
                              "try again. No database was written.")
          .arg(QString::fromUtf8(error.what())));
}

// The creation configuration, made when no wizard made one yet.
Config* creationConfig() {
  // The new object is stored in the globals before it is returned, so later callers work on the
  // same configuration. openReport() is where it is replaced and freed.
  if (AdminGlobals::getConfigCreation() == nullptr) AdminGlobals::setConfigCreation(new Config());
  return AdminGlobals::getConfigCreation();
}

// The reset comes first so that entities from an earlier Run or Save Scheme do not pile up. With
// no tree the configuration is left reset. A run passes withKeys as false, because it adds the key
// variables itself once validation has passed; a saved scheme gets them at once.
void rebuildEntities(Config* config, bool withKeys) {
  resetConfigEntities(config);
  TVpEntity* root = AdminGlobals::getRootEntity();
  if (root == nullptr) return;
  fillConfigEntities(root, config);
  if (withKeys) addKeyVariables(root, config);
}

}  // namespace

RunCreateFinishPage::RunCreateFinishPage(QWidget* parent)
    : QWizardPage(parent), preferences_(Preferences::instance()) {
  setObjectName("RunCreateFinishPage");
  setTitle(tr("Finish- Generate Database"));
  setUpForm();
  connect(btnFinishRun, &QPushButton::released, this, &RunCreateFinishPage::on_btnFinishRun_clicked);
  connect(btnFinalSaveScheme, &QPushButton::released, this, &RunCreateFinishPage::on_btnSaveScheme_clicked);
  connect(chkNoRange, &QCheckBox::clicked, this, &RunCreateFinishPage::onchkNoRange_clicked);
  connect(chkNotAplicable, &QCheckBox::clicked, this, &RunCreateFinishPage::onchkNotAplicable_clicked);
  // Emitting callRunShema takes the same path as the button, so the running_ test refuses a second
  // run here too.
  connect(this, &RunCreateFinishPage::callRunShema, this, &RunCreateFinishPage::on_btnFinishRun_clicked);
  connect(this, &RunCreateFinishPage::callValidateDictionaryConfig, this,
          &RunCreateFinishPage::validateDictionaryConfig);
  // The run reads the project from disk: it saves it first, synchronously.
  if (AdminHost* window = AdminHost::current()) {
    // The direct connection makes the emit return only after the save slot has finished, which
    // settleProject() relies on when it reads the globals right afterwards. Without an AdminHost
    // at construction the signals have no receiver here, and settleProject() judges the project as
    // it stands.
    connect(this, &RunCreateFinishPage::callSaveProjectJson, window, &AdminHost::saveProjectJson,
            Qt::DirectConnection);
    connect(this, &RunCreateFinishPage::callSaveAsProjectJson, window, &AdminHost::saveAsProjectJson,
            Qt::DirectConnection);
  }
}

RunCreateFinishPage::~RunCreateFinishPage() = default;

void RunCreateFinishPage::setUpForm() {
  auto* outer = new QVBoxLayout(this);
  outer->setObjectName("verticalLayout_2");
  auto* layout = new QVBoxLayout;
  layout->setObjectName("layout");
  layout->setContentsMargins(5, 5, 5, 5);
  outer->addLayout(layout);

  groupBox = new QGroupBox(tr("Options"), this);
  groupBox->setObjectName("groupBox");
  auto* options = new QGridLayout(groupBox);
  options->setObjectName("Options");
  auto* checks = new QVBoxLayout;
  checks->setObjectName("verticalLayout");
  chkNotAplicable = new QCheckBox(tr("Not aplicable and invalid in range"), groupBox);
  chkNotAplicable->setObjectName("chkNotAplicable");
  chkNoRange = new QCheckBox(tr("No range in the generation"), groupBox);
  chkNoRange->setObjectName("chkNoRange");
  checks->addWidget(chkNotAplicable);
  checks->addWidget(chkNoRange);
  options->addLayout(checks, 0, 0);
  layout->addWidget(groupBox);

  // The engine names the file after the database lower-cased: the page says which file that is.
  lblDatabaseFile = new QLabel(this);
  lblDatabaseFile->setObjectName("lblDatabaseFile");
  lblDatabaseFile->setWordWrap(true);
  lblDatabaseFile->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(lblDatabaseFile);

  auto* buttons = new QGroupBox(this);
  buttons->setObjectName("groupBox_2");
  auto* grid = new QGridLayout(buttons);
  grid->setObjectName("gridLayout");
  grid->setHorizontalSpacing(6);
  auto* row = new QHBoxLayout;
  row->setObjectName("horizontalLayout_2");
  row->setContentsMargins(10, 0, 10, 0);
  btnFinalSaveScheme = new QPushButton(tr("Save Scheme"), buttons);
  btnFinalSaveScheme->setObjectName("btnFinalSaveScheme");
  btnFinishRun = new QPushButton(tr("Run"), buttons);
  btnFinishRun->setObjectName("btnFinishRun");
  for (QPushButton* button : {btnFinalSaveScheme, btnFinishRun}) {
    button->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    // The limit grows with the text so that a long translation is not cut: a hint of 70 gives a
    // maximum of 100, a hint of 140 gives 140.
    button->setMaximumWidth(qMax(100, button->sizeHint().width()));
    row->addWidget(button);
  }
  btnFinalSaveScheme->resize(btnFinalSaveScheme->sizeHint().width() + 4, btnFinalSaveScheme->sizeHint().height());
  grid->addLayout(row, 0, 0);
  layout->addWidget(buttons);
}

void RunCreateFinishPage::initializePage() {
  const Config* config = AdminGlobals::getConfigCreation();
  // A missing configuration and a database without a name both give an empty path here, and so the
  // same hint in the label.
  const QString databaseFile = config != nullptr ? writtenDatabaseFile(config->getDataBase()) : QString();
  lblDatabaseFile->setText(databaseFile.isEmpty() ? tr("The database has no name yet: give it one on the first page.")
                                                  : tr("The database will be written to %1").arg(databaseFile));
  if (config == nullptr || config->getOptions() == nullptr) return;
  // setChecked() does not emit clicked(), the signal the two option slots listen to, so loading
  // the boxes does not write back to the configuration.
  chkNoRange->setChecked(config->getOptions()->getCreateNoRanges());
  chkNotAplicable->setChecked(config->getOptions()->getCreateNotAppMissingInRange());
}

void RunCreateFinishPage::onchkNoRange_clicked() {
  // The option is stored at the click, since the run takes its settings from the configuration and
  // not from the boxes.
  creationConfig()->getOptions()->setCreateNoRanges(chkNoRange->isChecked());
}

void RunCreateFinishPage::onchkNotAplicable_clicked() {
  creationConfig()->getOptions()->setCreateNotAppMissingInRange(chkNotAplicable->isChecked());
}

// An empty list means that nothing was found wrong, which is how runCreation() reads it. When
// called through the signal, the list is dropped.
QStringList RunCreateFinishPage::validateDictionaryConfig(bool show) { return validateCreationConfig(show); }

// Outside a wizard the active window serves as parent, and that can be null when the application
// has none.
QWidget* RunCreateFinishPage::progressParent() {
  if (QWizard* owner = wizard()) return owner;
  return QApplication::activeWindow();
}

void RunCreateFinishPage::on_btnFinishRun_clicked() {
  // The progress dialog lets events through: a second Run meanwhile starts nothing.
  if (running_) return;
  running_ = true;
  btnFinishRun->setEnabled(false);
  btnFinalSaveScheme->setEnabled(false);
  // The run lets events through and may close the wizard, which can destroy this page. The guarded
  // pointer turns null in that case.
  const QPointer<RunCreateFinishPage> self(this);
  // An exception must not leave a slot into Qt's event loop. Catching it here also lets the lines
  // below reset running_ and enable the buttons again after a failure.
  try {
    runCreation();
  } catch (const std::exception& error) {
    showRunException(error);
  }
  // This test has to come before any member is touched, as the page may no longer exist.
  if (self.isNull()) return;
  running_ = false;
  btnFinishRun->setEnabled(true);
  btnFinalSaveScheme->setEnabled(true);
}

// The outcome is read from the globals after the emit, not from the slot. If the project still has
// no file name, or the flag for unsaved changes is still set, the result is false and the run
// stops. A project that has a name is sent for saving whether or not the flag is set.
bool RunCreateFinishPage::settleProject() {
  if (AdminGlobals::getProjectFileName().isEmpty())
    emit callSaveAsProjectJson();
  else
    emit callSaveProjectJson();
  return !AdminGlobals::getProjectFileName().isEmpty() && !AdminGlobals::getFlagSaveDictionary();
}

// The steps depend on their order: entities before validation, validation before the save, the
// save before reading the project, and the key variables before the engine's settings are made. An
// early return leaves the buttons and running_ to on_btnFinishRun_clicked().
void RunCreateFinishPage::runCreation() {
  Config* config = creationConfig();
  rebuildEntities(config, false);
  // Validation sees the entities without the added key variables. A rejected configuration ends
  // the run before a save is requested.
  if (!validateCreationConfig(false).isEmpty()) return;
  if (!settleProject()) return;
  TVpEntity* root = AdminGlobals::getRootEntity();
  // Added before createInfoFromConfig(), so that the settings built from the configuration include
  // the keys. The next run's reset takes them out again before they are added anew.
  if (root != nullptr) addKeyVariables(root, config);
  info_ = createInfoFromConfig(config);
  const QString databaseFile = writtenDatabaseFile(config->getDataBase());
  const QString projectFile = AdminGlobals::getProjectFileName();
  try {
    // The engine gets the dictionary as read from the project file, not the one in memory, which
    // is why the save has to succeed first.
    dictionary_ = vor::readDictionary(projectFile.toStdString(), nullptr, true);
  } catch (const std::exception& error) {
    CreationFailure::show(CreationFailure::Stage::ReadingProject, databaseFile, projectFile,
                          QString::fromUtf8(error.what()));
    return;
  }

  qCDebug(lcAdminCreation) << "\n";
  qCDebug(lcAdminCreation) << "\n";
  qCDebug(lcAdminCreation) << "******Dictionary*******";
  if (root != nullptr) printEntitiesAndVariable(root);
  qCDebug(lcAdminCreation) << "\n";
  qCDebug(lcAdminCreation) << "\n";
  qCDebug(lcAdminCreation) << "******Config Parameter In Core*******";
  printConfigParameterInCore(*info_);

  {
    // Gone before the report closes the wizard that holds the dialog.
    CreationProgress progress(progressParent());
    qCDebug(lcAdminCreation) << "Antes ***********Creation report";
    progress.start();
    try {
      result_ = vor::createDictionary(dictionary_, info_, progress.callback(), nullptr);
    } catch (const std::exception& error) {
      // Hidden before the message appears, so that the progress dialog does not stay up beside it.
      // There may be no dialog, hence the test.
      if (QProgressDialog* dialog = progress.dialog()) dialog->hide();
      // The engine stops a cancelled creation by throwing: the cancel is the user's, not a fault.
      if (progress.cancelled())
        CreationFailure::showCancelled(databaseFile);
      else
        CreationFailure::show(CreationFailure::Stage::Creating, databaseFile,
                              QString::fromStdString(info_->database.sourceFile), QString::fromUtf8(error.what()));
      return;
    }
    printCreationReport(*result_, *dictionary_, *info_);
    progress.finish();
  }
  openReport(result_);
}

void RunCreateFinishPage::openReport(std::shared_ptr<TVorDataset> report) {
  // The parameter is a shared pointer of its own, so the report survives even when the caller
  // passed result_ itself, as runCreation() does.
  result_ = std::move(report);
  try {
    auto* dto = new DtoReportRunCreation();
    dto->setReport(result_);
    dto->setDic(dictionary_);
    dto->setInfo(info_);
    dto->setTitleReport(tr("VorX database creation - Creation report"));
    // Until release() the unique_ptr owns the window, so an exception while it is being set up
    // destroys it. Afterwards the window deletes itself on closing, and report_, a QPointer, then
    // becomes null.
    auto window = std::make_unique<ReportCreateBdd>(dto);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    report_ = window.release();

    // The globals get the fresh configuration before the old one is freed, so they do not point at
    // freed memory in between. This comes after the window is shown: if the window cannot be made,
    // the user's settings remain.
    Config* old = AdminGlobals::getConfigCreation();
    AdminGlobals::setConfigCreation(new Config());
    freeConfig(old);
    // Kept as the last step because closing the form may destroy this page.
    if (AdminHost* window = AdminHost::current()) window->closeRunCreationForm();
  } catch (const std::exception& error) {
    qCDebug(lcAdminCreation) << "The creation report could not be opened:" << error.what();
    UtilForms::showErrorMessage(tr("The database was created, but its report could not be opened: %1")
                                    .arg(QString::fromUtf8(error.what())));
  }
}

void RunCreateFinishPage::on_btnSaveScheme_clicked() {
  try {
    const QString path = uiPrompter().saveFileName(
        {this, tr("Save json"), preferences_->getLastDirectoryDefault(), fileFilter(tr("json Files (*.json)"))});
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so an
    // existing scheme survives a failed save.
    QSaveFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::WriteOnly)) {
      UtilForms::showErrorMessage(QStringLiteral("Error saving json file"));
      return;
    }
    Config* config = creationConfig();
    // Unlike a run, the scheme takes the key variables in directly and is written without
    // validation.
    rebuildEntities(config, true);
    const QByteArray json = RunCreationBusiness().exportConfigToJson(config).toJson(QJsonDocument::Indented);
    // A short write must not be committed: if 300 of 500 bytes were accepted, the test fails
    // before commit() is reached and the temporary file is dropped.
    if (file.write(json) != json.size() || !file.commit()) {
      UtilForms::showErrorMessage(QStringLiteral("Error saving json file"));
      return;
    }
    printConfig(config);
    // The folder is remembered only after the commit, so a failed save does not change where the
    // next dialog opens.
    preferences_->setLastDirectoryDefault(QFileInfo(path).absolutePath());
    preferences_->clearFirstTimeUse();
  } catch (const std::exception& error) {
    UtilForms::showErrorMessage(tr("The scheme could not be saved: %1\n\nCheck the file and its folder, then save again.")
                                    .arg(QString::fromUtf8(error.what())));
  }
}
