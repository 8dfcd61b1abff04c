/*
 * Lets the user choose between the whole database and a selection file, and add a filter
 * expression. The choices live in the shared download configuration: initializePage() clears the
 * page and loadConfigDownload() fills it again, while the slots write the user's changes back. The
 * filter is edited in an ExpressionBuilder, whose result returns by signal through the text line.
 * A selection is edited in an AdminSelectionBuilder, which opens after a worker has validated the
 * dictionary and finishedValidation() has stored it in AdminGlobals.
 */
#include "down_step2.h"

#include <QDebug>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <exception>

#include "admin_expression_builder.h"
#include "admin_logging.h"
#include "admin_selection_builder.h"
#include "builders/expression_builder.h"
#include "business/admin_globals.h"
#include "dictionary_validation.h"
#include "down_page_layout.h"
#include "files/util_file.h"
#include "filedialog/vortab_file_dialog.h"
#include "forms/util_forms.h"
#include "model/config.h"
#include "model/tvp_entity.h"
#include "preferences.h"
#include "prompt/ui_prompter.h"
#include "threaded_worker_download.h"
#include "vorengine/dictionary_io.h"

namespace {

QPushButton* iconButton(QWidget* parent, const char* name, const char* icon) {
  auto* button = new QPushButton(parent);
  button->setObjectName(name);
  button->setIcon(UtilForms::setIcon(QString::fromLatin1(icon)));
  return button;
}

// Fetched anew at each use rather than kept, because loading a scheme on the first page replaces
// the configuration. Null when there is none; callers must check.
ConfigDb* configDb() {
  Config* config = AdminGlobals::getConfigDownload();
  return config != nullptr ? config->getDataBase() : nullptr;
}

}  // namespace

DownStep2::DownStep2(QWidget* parent, VortabFileDialog* dialog) : QWizardPage(parent), m_fileDialog(dialog) {
  auto* layout = downpage::column(this, "layout");
  auto* centralwidget = layout->parentWidget();

  groupBox = new QGroupBox(centralwidget);
  auto* gridLayout_2 = downpage::groupGrid(groupBox, "groupBox", "gridLayout_2");
  checkSelectAll = new QRadioButton(groupBox);
  checkSelectAll->setObjectName("checkSelectAll");
  checkSelectAll->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  gridLayout_2->addWidget(checkSelectAll, 0, 0);
  checkSelectFile = new QRadioButton(groupBox);
  checkSelectFile->setObjectName("checkSelectFile");
  checkSelectFile->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  gridLayout_2->addWidget(checkSelectFile, 2, 0);
  layout->addWidget(groupBox);

  groupSelectFile = new QGroupBox(centralwidget);
  auto* gridLayout_3 = downpage::groupGrid(groupSelectFile, "groupSelectFile", "gridLayout_3");
  txtNameFile = new QLineEdit(groupSelectFile);
  txtNameFile->setObjectName("txtNameFile");
  gridLayout_3->addWidget(txtNameFile, 2, 0);
  btnNameFile = downpage::browseButton(groupSelectFile, "btnNameFile");
  gridLayout_3->addWidget(btnNameFile, 2, 1);
  btnNew = iconButton(groupSelectFile, "btnNew", ":/icons/res/icons/48px-Document-open.png");
  btnNew->setMaximumWidth(30);
  gridLayout_3->addWidget(btnNew, 2, 2);
  layout->addWidget(groupSelectFile);

  groupExpresion = new QGroupBox(centralwidget);
  auto* gridLayout_4 = downpage::groupGrid(groupExpresion, "groupExpresion", "gridLayout_4");
  weightInput = new QLineEdit(groupExpresion);
  weightInput->setObjectName("weightInput");
  // Disabled for typing: the expression comes from the configuration or from the expression
  // builder.
  weightInput->setEnabled(false);
  gridLayout_4->addWidget(weightInput, 1, 0);
  btnExpresion = iconButton(groupExpresion, "btnExpresion", ":/icons/res/icons/48px-Sts-FilterExpression.png");
  btnExpresion->setEnabled(true);
  btnExpresion->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  gridLayout_4->addWidget(btnExpresion, 1, 1);
  layout->addWidget(groupExpresion);

  setTitle(tr("Step 2 - Define Input Database Area Selection"));
  connect(this, &DownStep2::callDownloadStep2, this, &DownStep2::loadConfigDownload);
  // clicked reports the user's clicks and, unlike toggled, is not raised by setChecked(), so
  // restoring a choice from the configuration does not count as making one.
  connect(checkSelectAll, &QRadioButton::clicked, this, &DownStep2::on_checkSelectAll_clicked);
  connect(checkSelectFile, &QRadioButton::clicked, this, &DownStep2::on_checkSelectFile_clicked);
  connect(btnNameFile, &QPushButton::released, this, &DownStep2::on_btnNameFile_clicked);
  connect(btnNew, &QPushButton::released, this, &DownStep2::on_btnNew_clicked);
  connect(btnExpresion, &QPushButton::released, this, &DownStep2::on_btnExpresion_clicked);
  // textChanged is raised for setText() too, unlike textEdited, and this is how an expression from
  // the builder reaches the configuration.
  connect(weightInput, &QLineEdit::textChanged, this, &DownStep2::on_txtExpresion_textChanged);
  // Fills the page at once. A virtual call from a constructor runs this class's own version, not
  // an override in a derived class.
  initializePage();
}

void DownStep2::setTexts() {
  groupBox->setTitle(downpage::mainText("Select Option"));
  checkSelectAll->setText(downpage::mainText("Select All Database"));
  checkSelectFile->setText(downpage::mainText("Use a Selection File"));
  groupSelectFile->setTitle(downpage::mainText("Selection File"));
  btnNameFile->setText(downpage::mainText("..."));
  btnNew->setText(QString());
  groupExpresion->setTitle(downpage::mainText("Filter"));
  btnExpresion->setText(QString());
  // Emptying the field is no edit: the configuration keeps its filter and shows it again.
  const QSignalBlocker quiet(weightInput);
  weightInput->setText(QString());
}

// The order matters: the file group is hidden and the filter emptied first, then
// loadConfigDownload() shows again what the configuration asks for. The other way round, the
// restored filter would be wiped.
void DownStep2::initializePage() {
  groupSelectFile->hide();
  txtNameFile->setEnabled(false);
  setTexts();
  loadConfigDownload();
}

void DownStep2::loadConfigDownload() {
  ConfigDb* database = configDb();
  if (database == nullptr) return;
  // The slot is connected again on the last line, so a return added in between would leave the
  // radio button without it. The null check stands above this line for the same reason.
  disconnect(checkSelectFile, &QRadioButton::clicked, this, &DownStep2::on_checkSelectFile_clicked);
  // A value other than "ALL" or "FILTER" checks neither button here and leaves the file group
  // hidden by initializePage().
  if (database->getSelectFilter() == "ALL") {
    checkSelectAll->setChecked(true);
  } else if (database->getSelectFilter() == "FILTER") {
    checkSelectFile->setChecked(true);
    groupSelectFile->show();
    database->setSelectFilter("FILTER");
    if (!database->getFileFilter().isEmpty()) txtNameFile->setText(database->getFileFilter());
  }
  // With no stored filter the line stays as setTexts() left it, which is empty.
  if (!database->getFilter().isEmpty()) weightInput->setText(database->getFilter());
  connect(checkSelectFile, &QRadioButton::clicked, this, &DownStep2::on_checkSelectFile_clicked);
}

void DownStep2::on_checkSelectAll_clicked(bool) {
  groupSelectFile->hide();
  txtNameFile->clear();
  if (ConfigDb* database = configDb()) database->setSelectFilter("ALL");
}

void DownStep2::on_checkSelectFile_clicked(bool checked) {
  // A click on a radio button of an exclusive group leaves it checked, so the file group appears,
  // and it stays visible on a second click.
  groupSelectFile->setVisible(checked);
  if (ConfigDb* database = configDb()) database->setSelectFilter("FILTER");
}

void DownStep2::on_btnNameFile_clicked() {
  try {
    PromptFile request;
    request.parent = this;
    request.caption = downpage::mainText("Open Primary Database");
    request.folder = Preferences::instance()->getLastDirectoryDefault();
    request.filters = fileFilter(downpage::mainText("VorX Config ") + "(*.json)");
    const QString name = uiPrompter().openFileName(request);
    // A cancelled dialog gives an empty name and changes neither the line nor the configuration.
    if (name.isEmpty()) return;
    const QString native = QDir::toNativeSeparators(name);
    txtNameFile->setText(native);
    // Stored directly, as txtNameFile has no change signal connected that would do it.
    if (ConfigDb* database = configDb()) database->setFileFilter(native);
  } catch (const std::exception& error) {
    UtilForms::displayExceptionError(tr("Error %1 sending event"), error.what());
  }
}

void DownStep2::on_txtExpresion_textChanged() {
  // Also runs when loadConfigDownload() shows the stored filter, and then writes back the same
  // text.
  if (ConfigDb* database = configDb()) database->setFilter(weightInput->text());
}

void DownStep2::on_btnExpresion_clicked() {
  QList<TVpEntity*> entities;
  // Without a root entity the builder still opens, with an empty entity list.
  if (TVpEntity* root = AdminGlobals::getToolRootEntity()) getAllEntities(root, &entities);
  ExpressionBuilder* builder = newAdminExpressionBuilder(weightInput->text(), entities);
  // The builder is not waited for: show() returns at once and the expression arrives later in
  // on_ExpressionSave.
  connect(builder, &ExpressionBuilder::expresion, this, &DownStep2::on_ExpressionSave);
  connect(builder, &ExpressionBuilder::closeExpressionBuilder, this, &DownStep2::on_ExpressionClose);
  // Set before show(), because a change of modality has no effect on a window that is already
  // visible.
  builder->setWindowModality(Qt::ApplicationModal);
  builder->show();
}

void DownStep2::on_ExpressionClose() {}

// setText() raises textChanged when the text differs, and on_txtExpresion_textChanged then stores
// the expression in the configuration.
void DownStep2::on_ExpressionSave(QString expression) { weightInput->setText(expression); }

void DownStep2::on_SelectionSave(QString expression) { txtNameFile->setText(expression); }

void DownStep2::on_SelectionClose() {}

// Appends an entity before its children, depth first: a root with children A and B, where A has a
// child A1, gives root, A, A1, B. The caller owns the list, and the same pointer is returned. Each
// entity must be non-null and have a child list, even an empty one, since both are dereferenced.
QList<TVpEntity*>* DownStep2::getAllEntities(TVpEntity* entidad, QList<TVpEntity*>* lstEntity) {
  lstEntity->append(entidad);
  for (TVpEntity* child : *entidad->getChildren()) getAllEntities(child, lstEntity);
  return lstEntity;
}

void DownStep2::on_btnNew_clicked() { refreshDictionaryStructure(); }

void DownStep2::refreshDictionaryStructure() {
  // Hands over the two slots that carry the work on: finishedValidation() receives the verdict and
  // opens the selection window, finishedHiloError() shows an error text. Nothing is opened from
  // here.
  worker_ = launchDictionaryValidation<ThreadedWorkerDownload>(m_fileDialog->getFilePath(), this,
                                                               &DownStep2::finishedValidation,
                                                               &DownStep2::finishedHiloError);
}

void DownStep2::finishedValidation(bool valid) {
  // An invalid dictionary ends the command before anything is read, so the one stored in
  // AdminGlobals stays.
  if (!valid) {
    PromptMessage box;
    box.icon = QMessageBox::Critical;
    box.title = tr("Error");
    box.text = tr("Invalid Dictionary");
    uiPrompter().message(box);
    return;
  }
  const QString path = m_fileDialog->getFilePath();
  qCDebug(lcAdminTools).noquote() << "m_fileDialog->selectedFilePath()--->" + path;
  try {
    // Must precede AdminSelectionBuilder::open(), which takes the dictionary from AdminGlobals. If
    // reading throws, the setter is not reached and the earlier dictionary remains stored.
    AdminGlobals::setEngineDictionary(vor::readDictionary(path.toStdString(), nullptr, true));
  } catch (const std::exception& error) {
    UtilForms::displayExceptionError(tr("Error %1 sending event"), error.what());
    return;
  }
  // Trimmed before the test, so a line of spaces counts as empty. A name whose file does not exist
  // is dropped as well, and the window then starts a new selection.
  const QString file = QDir::toNativeSeparators(txtNameFile->text().trimmed());
  AdminSelectionBuilder* builder =
      AdminSelectionBuilder::open(!file.isEmpty() && UtilFile::fileExists(file) ? file : QString());
  // No window was made, so there is nothing to connect or show.
  if (builder == nullptr) return;
  connect(builder, &AdminSelectionBuilder::selection, this, &DownStep2::on_SelectionSave);
  connect(builder, &AdminSelectionBuilder::closeSelectionBuilder, this, &DownStep2::on_SelectionClose);
  builder->setWindowModality(Qt::ApplicationModal);
  builder->show();
}

// Reports the worker's error text below a translated heading; no dictionary is stored and no
// window opens on this path.
void DownStep2::finishedHiloError(QString msg) {
  PromptMessage box;
  box.text = tr("Error validating Dictionary:") + "\n" + msg;
  uiPrompter().message(box);
}
