/*
 * Puts the eight project panels on the pages of a QWizard and controls how the user moves on,
 * saves and leaves. Next has to pass validateCurrentPage(), which checks the panel of the current
 * page; Finish reaches accept(), which saves. Leaving runs through cancelWizard(), closeEvent() or
 * viewProjectTabs(), which report the outcome with closeWizard and share two flags: saved skips
 * the question before quitting, switchingToTabs marks a change of view.
 */
#include "project_creation_wizard.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QEvent>
#include <QFileInfo>
#include <QVBoxLayout>
#include <QWizardPage>

#include "forms/util_forms.h"

ProjectCreationWizard::ProjectCreationWizard(QWidget* parent, VorProjectModel* model, bool /*isNewProject*/)
    : QWizard(parent), panels_(this) {
  setObjectName("ProjectCreationWizard");
  setWizardStyle(QWizard::ClassicStyle);
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  setOption(QWizard::HaveCustomButton1, true);
  static const char* const pages[] = {"wizardGeneral", "wizardPrograms", "wizardSelections", "wizardMaps",
                                      "wizardTable",   "wizardGraph",    "wizardFilters",    "wizardDocumentation"};
  static const char* const names[] = {"general",     "programs", "selections", "maps",
                                      "tablestyles", "graph",    "filters",    "documentation"};
  // One index serves as array position, page id and ProjectPanels::name() index, so maps is 3 here
  // and also case 3 in validateCurrentPage(). A new panel order has to be made in all of them.
  const auto panels = panels_.all();
  for (int index = 0; index < 8; ++index) {
    auto* page = new QWizardPage(this);
    page->setObjectName(pages[index]);
    panels[index]->setObjectName(names[index]);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(panels[index]);
    setPage(index, page);
  }
  // Every page is given the room of the largest, so that the wizard and its buttons stay put
  // from page to page.
  QSize largest;
  // expandedTo() takes the larger width and the larger height separately: hints of 400x300 and
  // 300x500 give 400x500. The panels must already be in their layouts, or the hints would not
  // count them.
  for (int index = 0; index < 8; ++index) largest = largest.expandedTo(page(index)->sizeHint());
  for (int index = 0; index < 8; ++index) page(index)->setMinimumSize(largest);
  // Cancel asks before it rejects.
  disconnect(button(QWizard::CancelButton), SIGNAL(clicked()), this, SLOT(reject()));
  connect(button(QWizard::CancelButton), &QAbstractButton::clicked, this, &ProjectCreationWizard::cancelWizard);
  // These connections add to QWizard's own for Next and Back, which still change the page.
  connect(button(QWizard::NextButton), &QAbstractButton::clicked, this, &ProjectCreationWizard::nextWizardPage);
  connect(button(QWizard::BackButton), &QAbstractButton::clicked, this, &ProjectCreationWizard::backWizardPage);
  connect(button(QWizard::CustomButton1), &QAbstractButton::clicked, this, &ProjectCreationWizard::viewProjectTabs);
  if (model != nullptr) {
    panels_.model->showRecordsOf(*model);
    const QString path = model->general()->data()->projectFile;
    if (!path.isEmpty()) pathTitle_ = model->isModified() ? path + "*" : path;
  }
  retranslate();
}

void ProjectCreationWizard::retranslate() {
  for (int index = 0; index < 8; ++index) {
    page(index)->setTitle(QString());
    page(index)->setSubTitle("<span style='font-weight:bold; font-size:10pt'>" + ProjectPanels::name(index) +
                             "</span>");
  }
  setButtonText(QWizard::CustomButton1, tr("Disable") + tr(" Wizard"));
  button(QWizard::CancelButton)->setToolTip(tr("Cancel the changes and return to the main window"));
  button(QWizard::NextButton)->setToolTip(tr("Go to the next panel"));
  button(QWizard::BackButton)->setToolTip(tr("Return to the previous panel"));
  button(QWizard::CustomButton1)->setToolTip(tr("Enable (or disable) the wizard navigation"));
  setWindowTitle(pathTitle_.isEmpty() ? tr("New Custom Project") : pathTitle_);
}

// The outcome hangs on errorText_ alone, cleared first so that an earlier failure cannot block a
// corrected page. A new check must therefore leave a text there to stop the user.
bool ProjectCreationWizard::validateCurrentPage() {
  errorText_.clear();
  VorProjectModel& model = *panels_.model;
  switch (currentId()) {
    case 0:
      if (panels_.general->validate()) {
        // Runs each time the General page passes, so going back and pressing Next again repeats
        // these three steps.
        panels_.general->stampUpdated();
        model.prepareDirectories();
        model.propagateWorkDir();
      } else {
        errorText_ = panels_.general->errorText();
      }
      break;
    case 1:
      if (!panels_.programs->isTableComplete("Programs Tab")) errorText_ = panels_.programs->errorText();
      break;
    case 2:
      if (!panels_.selections->isTableComplete("Selections Tab")) errorText_ = panels_.selections->errorText();
      break;
    case 3:
      if (!panels_.maps->isTableComplete("Maps Tab")) errorText_ = panels_.maps->errorText();
      break;
    // Pages 4 to 7, table styles to documentation, pass without a check.
    default:
      break;
  }
  if (!errorText_.isEmpty()) UtilForms::showErrorMessage(errorText_);
  return errorText_.isEmpty();
}

// The base accept() is not called, which is why the window stays open. When saveAs() returns
// false, the flag and the title stay as they were.
void ProjectCreationWizard::accept() {
  if (!panels_.model->saveAs()) return;
  saved = true;
  pathTitle_ = panels_.model->savedPath();
  setWindowTitle(pathTitle_);
}

void ProjectCreationWizard::nextWizardPage() {}

void ProjectCreationWizard::backWizardPage() {}

bool ProjectCreationWizard::quitConfirmed() {
  if (saved) return true;
  QString name = windowTitle();
  // A dot is taken as the sign of a file path in the title. For /p/demo.json the question then
  // uses the record's name or, if that is empty, demo.json.
  if (name.contains('.')) {
    name = panels_.general->data()->name;
    if (name.isEmpty()) name = QFileInfo(panels_.general->data()->projectFile).fileName();
  }
  // The two-argument arg() fills both places in one pass, so a name containing %2 appears as
  // typed.
  return UtilForms::displayYesNoMessageBox(
      this, windowTitle(), tr("The %1 %2 is not complete yet. Are you sure you want to quit?").arg(name, tr("Project")));
}

void ProjectCreationWizard::cancelWizard() {
  if (!quitConfirmed()) return;
  emit closeWizard(saved, dictionaryLocation(), false);
  // reject() hides the dialog without a close event, so closeEvent() does not ask or emit a second
  // time.
  reject();
}

void ProjectCreationWizard::viewProjectTabs() {
  // Set before close(), which runs closeEvent() at once and reads the flag there. The model
  // pointer sent next belongs to this wizard and is good only while the wizard lives.
  switchingToTabs = true;
  emit viewAsTabs(panels_.model.get());
  close();
}

void ProjectCreationWizard::closeEvent(QCloseEvent* event) {
  if (switchingToTabs) {
    emit closeWizard(saved, dictionaryLocation(), true);
    event->accept();
    return;
  }
  if (!quitConfirmed()) {
    event->ignore();
    return;
  }
  emit closeWizard(saved, dictionaryLocation(), false);
  event->accept();
  // Deletion waits for the event loop, since this handler is still running inside the object.
  deleteLater();
}

void ProjectCreationWizard::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QWizard::changeEvent(event);
}
