/*
 * Shows the eight panels as tabs over a row of three buttons and handles editing, saving and
 * closing. One constructor takes a mode or a handed-over model, the other loads the project that
 * is open. Both build the form, fill it, set the title and connect the signals last, so that
 * filling the fields does not count as an edit. Later edits mark the model as modified, which
 * closeEvent() reads to decide whether to ask.
 */
#include "project_wizard_tabs.h"

#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QMdiSubWindow>
#include <QVBoxLayout>

#include "forms/util_forms.h"
#include "tfrm_project.h"

ProjectWizardTabs::ProjectWizardTabs(int mode, QWidget* parent, VorProjectModel* model, bool isNewProject)
    : QWidget(parent), panels_(this), isNewProject(isNewProject) {
  buildForm();
  if (model == nullptr) {
    // The mode counts only without a model; with one, standardProject stays false. A standard
    // project starts with just the General tab usable and no switch to the wizard.
    if (mode == 1) {
      standardProject = true;
      btnOk->setEnabled(false);
      for (int index = 1; index < projectWizard->count(); ++index) projectWizard->setTabEnabled(index, false);
      panels_.general->disableResultsDir();
    }
  } else {
    panels_.model->showRecordsOf(*model);
    const QString path = model->general()->data()->projectFile;
    // A record without a file leaves pathTitle_ false, and the title then names the kind of new
    // project.
    if (!path.isEmpty()) {
      projectPath_ = path;
      pathTitle_ = true;
      starred_ = model->isModified();
    }
  }
  retranslate();
  connectPanels();
}

ProjectWizardTabs::ProjectWizardTabs(QWidget* parent) : QWidget(parent), panels_(this) {
  buildForm();
  // Leaves isNewProject and starred_ false: the form opens without a star, and closing it reports
  // no new project.
  panels_.model->loadGeneral();
  panels_.model->loadPrograms();
  panels_.model->loadSelections();
  panels_.model->loadMaps();
  projectPath_ = TfrmProject::projectFile();
  pathTitle_ = true;
  retranslate();
  connectPanels();
}

void ProjectWizardTabs::buildForm() {
  setObjectName("ProjectWizardTabs");
  // An accepted close deletes the form together with its panels and model, so a pointer taken from
  // model() ends there.
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  projectWizard = new QTabWidget(this);
  projectWizard->setObjectName("projectWizard");
  projectWizard->setTabPosition(QTabWidget::North);
  static const char* const names[] = {"tabGeneral", "tabPrograms",    "tabSelections", "tabMaps",
                                      "tabTableStyles", "tabGraphStyles", "tabFilters", "tabDocumentation"};
  const auto panels = panels_.all();
  for (int index = 0; index < 8; ++index) {
    panels[index]->setObjectName(names[index]);
    // Tabs start without text; retranslate() names them by index, which relies on the order of
    // all().
    projectWizard->addTab(panels[index], QString());
  }
  projectWizard->setCurrentIndex(0);
  layout->addWidget(projectWizard);

  wdBtns = new QWidget(this);
  wdBtns->setObjectName("wdBtns");
  auto* buttons = new QHBoxLayout(wdBtns);
  buttons->setObjectName("layoutTabButtons");
  buttons->addStretch();
  btnOk = new QPushButton(wdBtns);
  btnOk->setObjectName("btnOk");
  btnSaveAs = new QPushButton(wdBtns);
  btnSaveAs->setObjectName("btnSaveAs");
  btnCancel = new QPushButton(wdBtns);
  btnCancel->setObjectName("btnCancel");
  buttons->addWidget(btnOk);
  buttons->addWidget(btnSaveAs);
  buttons->addWidget(btnCancel);
  layout->addWidget(wdBtns);
}

void ProjectWizardTabs::retranslate() {
  for (int index = 0; index < projectWizard->count(); ++index)
    projectWizard->setTabText(index, ProjectPanels::name(index));
  btnOk->setText(tr("Enable") + tr(" Wizard"));
  btnOk->setToolTip(tr("Enable (or Disable) the wizard navigation"));
  btnSaveAs->setText(tr("Save As"));
  btnSaveAs->setToolTip(tr("Save the project contents into a new Project file"));
  btnCancel->setText(tr("Cancel"));
  btnCancel->setToolTip(tr("Cancel the changes and return to the main window"));
  updateTitle();
}

// The star is added last and for either kind of title: /p/a.json becomes /p/a.json*, an edited new
// project "New Standard Project*".
void ProjectWizardTabs::updateTitle() {
  QString title = projectPath_;
  if (!pathTitle_) title = standardProject ? tr("New Standard Project") : tr("New Custom Project");
  setWindowTitle(starred_ ? title + "*" : title);
}

void ProjectWizardTabs::connectPanels() {
  connect(btnSaveAs, &QPushButton::pressed, this, &ProjectWizardTabs::onSavePressed);
  connect(btnOk, &QPushButton::pressed, this, &ProjectWizardTabs::onOkPressed);
  connect(btnCancel, &QPushButton::pressed, this, &ProjectWizardTabs::onCancelPressed);
  // currentChanged also fires for keyboard and programmatic switches, so the working directory is
  // passed on however a tab is reached.
  connect(projectWizard, &QTabWidget::currentChanged, this, &ProjectWizardTabs::onTabClicked);
  connect(panels_.general, &GeneralTab::generalInfoChanges, this, &ProjectWizardTabs::onProjectTabChanged);
  for (VorProjectFeature* feature : panels_.model->features())
    connect(feature, &VorProjectFeature::featureInfoChanges, this, &ProjectWizardTabs::onProjectTabChanged);
}

void ProjectWizardTabs::setDictionaryLocation(const QString& path) {
  panels_.general->setDictionaryLocationText(path);
}

// Shared by General and the feature panels. starred_ only drives the title; the model's flag is
// what closeEvent() tests.
void ProjectWizardTabs::onProjectTabChanged() {
  emit projectChanges();
  starred_ = true;
  updateTitle();
  panels_.model->setModified(true);
}

void ProjectWizardTabs::onTabClicked(int index) {
  // Index 0 is General itself. Moving between two other tabs repeats the call.
  if (index != 0) panels_.model->propagateWorkDir();
}

void ProjectWizardTabs::onSavePressed() {
  VorProjectModel& model = *panels_.model;
  // The working directory check is added for standard projects and runs only if validate() passed,
  // so the message shown belongs to the first check that failed.
  const bool valid = model.validate() && (!standardProject || model.validateWorkDir());
  if (!valid) {
    UtilForms::showErrorMessage(model.errorText());
    return;
  }
  model.prepareDirectories();
  const bool saved = model.saveAs();
  // Sent for a failed or abandoned save too, with false; a failed validation returns earlier and
  // sends nothing.
  emit savedProject(saved);
  if (!saved) return;
  projectPath_ = model.savedPath();
  pathTitle_ = true;
  starred_ = false;
  updateTitle();
  if (standardProject) makeStandardFolders();
}

// The folders go beside the working directory, not into it: /p/demo/work leads to /p/demo/progs,
// /p/demo/styles/tables and so on. Existing folders are left as they are.
void ProjectWizardTabs::makeStandardFolders() const {
  QDir base(panels_.general->workDir());
  base.cdUp();
  for (const char* folder : {"progs", "sels", "maps", "styles", "styles/tables", "styles/graphs", "docs", "res"})
    if (!base.exists(folder)) base.mkpath(folder);
}

void ProjectWizardTabs::closeHost() {
  // A QMdiSubWindow first closes the widget inside it and stays open if that refuses, so
  // closeEvent() still decides. Closing the form alone is for when it has no such host.
  if (auto* host = qobject_cast<QMdiSubWindow*>(parentWidget()))
    host->close();
  else
    close();
}

void ProjectWizardTabs::onOkPressed() {
  // Set before closeHost(), because closeEvent() runs within that call and must skip its question.
  // The signal goes out while the model still exists.
  handingOver = true;
  emit viewAsWizard(panels_.model.get());
  closeHost();
}

void ProjectWizardTabs::onCancelPressed() { closeHost(); }

void ProjectWizardTabs::closeEvent(QCloseEvent* event) {
  if (handingOver) {
    emit closeWizardTabs(false, QString());
    event->accept();
    return;
  }
  if (panels_.model->isModified()) {
    const int answer =
        UtilForms::displayYesNoCancelMessageBox(this, tr("Confirm"), tr("Project has been modified. Save modifications?"));
    // Answer 1 closes without saving and 0 saves; any other answer just keeps the window open. A
    // save that fails its checks also ends at ignore(), with the edits still in the form.
    if (answer == 1) {
      emit closeWizardTabs(false, QString());
      event->accept();
      return;
    }
    // Yes saves and keeps the window open; a second close then closes without a question.
    if (answer == 0) onSavePressed();
    event->ignore();
    return;
  }
  // Reached only with nothing modified. This is the one path that reports true and passes on the
  // dictionary location; the others send false and an empty string.
  if (isNewProject)
    emit closeWizardTabs(true, panels_.general->data()->dictionaryLocation);
  else
    emit closeWizardTabs(false, QString());
  event->accept();
}

void ProjectWizardTabs::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QWidget::changeEvent(event);
}
