/*
 * Turns what the user picks or types on the wizard's first page into the database part of the
 * application state's creation configuration. The location handlers write project, folder and name
 * straight into it, while a scheme file replaces it as a whole. Text set by the program fires only
 * textChanged, which makes the page complete; on_txtLocation_finished needs the user's own
 * editing. Checks and runs are requested by emitting signals of the hidden finish page. Work on
 * the root entity comes after requireDictionary, since that pointer may be null.
 */
#include "runcreate_db_parameters.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "admin_logging.h"
#include "business/admin_globals.h"
#include "creation_entities.h"
#include "creation_marks.h"
#include "files/util_file.h"
#include "forms/util_forms.h"
#include "wizard_slot_guard.h"
#include "model/config.h"
#include "model/tvp_entity.h"
#include "preferences.h"
#include "prompt/ui_prompter.h"
#include "report_create_bdd.h"  // completes the finish page's report pointer
#include "run_create_finish_page.h"

namespace {

void plainMessage(const QString& text) {
  PromptMessage request;
  request.text = text;
  uiPrompter().message(request);
}

// The width limit grows with the text: a size hint of 80 gives a limit of 100, a hint of 140 gives
// 140, so a long translation keeps its room.
QPushButton* schemeButton(QWidget* parent, const char* name, const QString& text) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setMinimumHeight(28);
  button->setMaximumWidth(qMax(100, button->sizeHint().width()));
  button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  return button;
}

}  // namespace

RuncreateDbParameters::RuncreateDbParameters(QWidget* parent)
    : QWizardPage(parent), preferences_(Preferences::instance()), runPage_(std::make_unique<RunCreateFinishPage>()) {
  setObjectName("RuncreateDbParameters");
  setTitle(tr("Step 1 - Define database parameters"));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(5, 5, 5, 5);
  auto* location = new QGroupBox(tr("Project file location"), this);
  location->setObjectName("GroupBoxLocation");
  location->setMinimumHeight(114);
  auto* locationRow = new QHBoxLayout(location);
  txtLocation_ = new QLineEdit(location);
  txtLocation_->setObjectName("txtLocation");
  txtLocation_->setMinimumHeight(28);
  btnFindLocation_ = new QPushButton("...", location);
  btnFindLocation_->setObjectName("btnFindLocation");
  btnFindLocation_->setMaximumWidth(30);
  locationRow->addWidget(txtLocation_);
  locationRow->addWidget(btnFindLocation_);
  layout->addWidget(location);

  auto* scheme = new QGroupBox(tr("Run by Scheme"), this);
  scheme->setObjectName("groupBox_2");
  scheme->setMinimumHeight(114);
  auto* grid = new QGridLayout(scheme);
  grid->setHorizontalSpacing(6);
  auto* row = new QHBoxLayout();
  row->setContentsMargins(10, 0, 10, 0);
  btnLoadScheme_ = schemeButton(scheme, "btnLoadScheme", tr("Load Scheme"));
  btnRunScheme_ = schemeButton(scheme, "btnRunScheme", tr("Run"));
  row->addWidget(btnLoadScheme_);
  row->addWidget(btnRunScheme_);
  grid->addLayout(row, 0, 0);
  layout->addWidget(scheme);

  connect(btnFindLocation_, &QPushButton::released, this, &RuncreateDbParameters::on_btnFindLocation_clicked);
  connect(btnLoadScheme_, &QPushButton::released, this, &RuncreateDbParameters::on_btnLoadScheme_clicked);
  connect(btnRunScheme_, &QPushButton::released, this, &RuncreateDbParameters::on_btnRunScheme_clicked);
  connect(txtLocation_, &QLineEdit::editingFinished, this, &RuncreateDbParameters::on_txtLocation_finished);
  connect(txtLocation_, &QLineEdit::textChanged, this, &RuncreateDbParameters::on_txtLocation_textChanged);
}

// Defaulted here and not in the header, because unique_ptr needs the complete RunCreateFinishPage
// to delete it and the header only forward-declares the class.
RuncreateDbParameters::~RuncreateDbParameters() = default;

bool RuncreateDbParameters::requireDictionary() {
  if (AdminGlobals::getRootEntity() != nullptr) return true;
  UtilForms::showCustomErrorMessage("VorXAdmin", tr("Please load a dictionary."));
  return false;
}

// Callers fetch the configuration afresh instead of keeping the pointer, because loadScheme frees
// the old object when it installs another. An existing configuration is returned untouched, with
// its own generation type.
Config* RuncreateDbParameters::configuration() {
  Config* config = AdminGlobals::getConfigCreation();
  if (config == nullptr) {
    config = new Config();
    config->getDataBase()->setGenerationType("both");
    AdminGlobals::setConfigCreation(config);
  }
  return config;
}

void RuncreateDbParameters::setComplete(bool complete) {
  complete_ = complete;
  emit completeChanged();
}

bool RuncreateDbParameters::isComplete() const { return complete_; }

// QWizard calls this before it shows the page, so the state starts at false and showEvent turns it
// to true. configuration() is called for its side effect: the object exists from here on.
void RuncreateDbParameters::initializePage() {
  setComplete(false);
  configuration();
}

void RuncreateDbParameters::showEvent(QShowEvent* event) {
  QWizardPage::showEvent(event);
  // The wizard's refresh shows the page again: telling an unchanged state would recurse.
  if (!complete_) setComplete(true);
}

void RuncreateDbParameters::on_txtLocation_textChanged(const QString&) {
  guardedSlot([this] { setComplete(true); });
}

// The root entity's name becomes the database name: for a dictionary called census and the folder
// /data/out, the configuration gets name census, project census.prjX and folder /data/out. An
// empty answer from the dialog changes nothing.
void RuncreateDbParameters::on_btnFindLocation_clicked() {
  guardedSlot([&] {
    if (!requireDictionary()) return;
    PromptFile request;
    request.parent = this;
    request.caption = tr("Open Directory");
    const QString folder = uiPrompter().existingDirectory(request);
    if (folder.isEmpty()) return;
    const QString name = AdminGlobals::getRootEntity()->getName().trimmed();
    ConfigDb* database = configuration()->getDataBase();
    database->setProject(name + ".prjX");
    database->setFolder(folder);
    database->setName(name);
    txtLocation_->setText(QDir::toNativeSeparators(QFileInfo(folder).absoluteFilePath()));
  });
}

// Reads the text as the path of a project file: /data/out/census.prjX gives folder /data/out, name
// census and project census.prjX. baseName stops at the first dot, so census.v2.prjX also gives
// census, and whatever extension was typed is replaced by .prjX. An empty text leaves the
// configuration as it was.
void RuncreateDbParameters::on_txtLocation_finished() {
  guardedSlot([&] {
    const QString text = txtLocation_->text();
    if (text.isEmpty()) return;
    const QFileInfo project(QDir::fromNativeSeparators(text));
    const QString name = project.baseName();
    ConfigDb* database = configuration()->getDataBase();
    database->setProject(name + ".prjX");
    database->setFolder(project.absolutePath());
    database->setName(name);
  });
}

bool RuncreateDbParameters::loadScheme(const QString& path) {
  QFile file(path);
  // A file that cannot be opened yields an empty byte array, which the parser rejects, so it ends
  // in the same message as malformed JSON.
  const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  QJsonParseError parsed;
  const QJsonDocument document = QJsonDocument::fromJson(text, &parsed);
  QString refusal;
  if (parsed.error != QJsonParseError::NoError || document.isNull())
    refusal = tr("Failed to create JSON doc.");
  else if (!document.isObject())
    refusal = tr("JSON is not an object.");
  else if (document.object().isEmpty())
    refusal = tr("JSON object is empty.");
  // The faults of the document itself go to the log as well.
  if (!refusal.isEmpty())
    qCDebug(lcAdminCreation).noquote() << refusal;
  else if (!document.object().contains("type") ||
           document.object().value("type").toVariant().toString().trimmed() != "config")
    refusal = tr("The file does not correspond to a schema");
  if (!refusal.isEmpty()) {
    plainMessage(refusal);
    return false;
  }
  // The old configuration is freed only after the new one is installed. The state thus never
  // points at a freed object, and an exception while the scheme is being converted leaves the old
  // one in force.
  Config* replaced = AdminGlobals::getConfigCreation();
  AdminGlobals::setConfigCreation(business_.recorrerNodosEntitiesJsonYCargaEstructuraConfig(
      document.object().toVariantMap()));
  freeConfig(replaced);
  return true;
}

void RuncreateDbParameters::on_btnLoadScheme_clicked() {
  guardedSlot([&] {
    PromptFile request;
    request.parent = this;
    request.caption = tr("Open file Run Creation");
    request.folder = preferences_->getLastDirectoryDefault();
    request.filters = fileFilter(tr("Project (*.json)"));
    const QString path = uiPrompter().openFileName(request);
    if (path.isEmpty()) return;
    // The folder is remembered before the file is read, so the next dialog opens there even if
    // this scheme is refused.
    preferences_->setLastDirectoryDefault(QFileInfo(path).absolutePath());
    preferences_->clearFirstTimeUse();
    if (!loadScheme(path)) return;
    const ConfigDb* database = AdminGlobals::getConfigCreation()->getDataBase();
    const QString folder = database->getFolder().trimmed();
    const QString name = database->getName().trimmed();
    // A scheme without folder or name stays installed all the same; only the location text and the
    // check are left out.
    if (folder.isEmpty() || name.isEmpty()) return;
    // Folder /data/out and name census show as /data/out/census.prjX, the form that
    // on_txtLocation_finished takes apart again.
    txtLocation_->setText(QDir::toNativeSeparators(QFileInfo(folder + "/" + name + ".prjX").absoluteFilePath()));
    emit runPage_->callValidateDictionaryConfig(false);
  });
}

void RuncreateDbParameters::on_btnRunScheme_clicked() {
  guardedSlot([&] {
    if (!requireDictionary()) return;
    // The run rebuilds the configuration's entities from the marks: a loaded scheme's entries
    // reach them first, so that Run right after Load Scheme creates what the scheme says.
    CreationMarks::applyConfigEntities(AdminGlobals::getRootEntity(), configuration());
    emit runPage_->callRunShema();
  });
}
