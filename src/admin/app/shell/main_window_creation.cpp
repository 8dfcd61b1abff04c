// The main window's entry to the create-database wizard.

#include <QAbstractButton>

#include "business/admin_globals.h"
#include "main_window.h"
#include "model/dictionary.h"
#include "prompt/ui_prompter.h"
#include "runcreation.h"

namespace {

// A project whose data source names no file has nothing to create from; without a project the
// wizard still opens and its pages refuse what needs a dictionary.
bool sourceWithoutFile() {
  const Dictionary* dictionary = AdminGlobals::getDictionary();
  if (dictionary == nullptr || dictionary->getMetadataDictionary() == nullptr) return false;
  const Datasource* source = dictionary->getMetadataDictionary()->getDatasource();
  return source != nullptr && source->getFile().isEmpty();
}

}  // namespace

Runcreation* MainWindow::creationWizard() const { return creationWizard_; }

void MainWindow::runCreationForm() {
  if (sourceWithoutFile()) {
    PromptMessage request;
    request.text = tr("The DataSetProperties file does not exist?");
    uiPrompter().message(request);
    return;
  }
  // Closed wizards go: their state lives in the application state, not in them.
  auto* wizard = new Runcreation(nullptr);
  wizard->setAttribute(Qt::WA_DeleteOnClose);
  creationWizard_ = wizard;
  wizard->show();
  wizard->button(QWizard::NextButton)->setEnabled(false);
}

void MainWindow::closeRunCreationForm() {
  if (creationWizard_ != nullptr) creationWizard_->close();
}
