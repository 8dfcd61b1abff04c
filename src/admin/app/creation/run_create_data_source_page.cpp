/*
 * Lets the user name the data file a creation reads, and stores that path in the creation
 * configuration. On entry the page fills the field from the configuration, after putting the
 * project's own file there for file-based kinds. Typing and the "..." dialog both end in the
 * field's textChanged slot, which writes the path to the configuration and checks the file. The
 * verdict is cached in complete_, which the wizard reads through isComplete() to enable Next.
 */
#include "run_create_data_source_page.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "business/admin_globals.h"
#include "files/util_file.h"
#include "forms/util_forms.h"
#include "wizard_slot_guard.h"
#include "model/config.h"
#include "model/dictionary.h"
#include "preferences.h"
#include "prompt/ui_prompter.h"

namespace {

// The project's data source, or null when no project or no source is there.
const Datasource* projectSource() {
  const Dictionary* dictionary = AdminGlobals::getDictionary();
  if (dictionary == nullptr || dictionary->getMetadataDictionary() == nullptr) return nullptr;
  return dictionary->getMetadataDictionary()->getDatasource();
}

// The kinds whose data file is the project's data-source file itself.
bool isFileSourceKind(const QString& type) { return type == "SPSS" || type == "STATA" || type == "CSV"; }

// A source the run can read is a file; a folder is none.
bool isDataFile(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

}  // namespace

// CSPro data files for any kind but CSV, SPSS and STATA.
QString RunCreateDataSourcePage::kindFilter(const QString& type) {
  if (type == "CSV") return tr("CSV Files (*.csv)");
  if (type == "SPSS") return tr("SPSS Files (*.sav)");
  if (type == "STATA") return tr("STATA Files (*.dta)");
  return tr("Project (*.dat)");
}

RunCreateDataSourcePage::RunCreateDataSourcePage(QWidget* parent)
    : QWizardPage(parent), preferences_(Preferences::instance()) {
  setObjectName("RunCreateDataSourcePage");
  setTitle(tr("Step 2.- Define Input file"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(5, 5, 5, 5);
  auto* box = new QGroupBox(tr("Data source"), this);
  box->setObjectName("GroupBoxLocation");
  auto* grid = new QGridLayout(box);
  auto* label = new QLabel(tr("Original data file"), box);
  label->setObjectName("label_3");
  label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  txtFileDataSource_ = new QLineEdit(box);
  txtFileDataSource_->setObjectName("txtFileDataSource");
  btnOpenDataSource_ = new QPushButton("...", box);
  btnOpenDataSource_->setObjectName("btnOpenDataSource");
  btnOpenDataSource_->setMaximumWidth(30);
  grid->addWidget(label, 0, 0, 1, 2);
  grid->addWidget(txtFileDataSource_, 1, 0);
  grid->addWidget(btnOpenDataSource_, 1, 1);
  layout->addWidget(box);

  // Both slots are connected by hand. Their names also fit Qt's automatic on_object_signal scheme,
  // so a call to connectSlotsByName() here would connect them a second time and open the dialog
  // twice.
  connect(btnOpenDataSource_, &QPushButton::released, this, &RunCreateDataSourcePage::on_btnOpenDataSource_clicked);
  connect(txtFileDataSource_, &QLineEdit::textChanged, this,
          &RunCreateDataSourcePage::on_txtFileDataSource_textChanged);
}

void RunCreateDataSourcePage::initializePage() {
  const Datasource* source = projectSource();
  Config* config = AdminGlobals::getConfigCreation();
  if (config == nullptr) return;
  // For CSV, SPSS and STATA the project's file replaces whatever path the configuration held, at
  // each initialization of the page. For other kinds the configured path stays as it was.
  if (source != nullptr && isFileSourceKind(source->getType()))
    config->getDataBase()->setSourceFile(QDir::toNativeSeparators(source->getFile()));
  // The field shows the file the run will read, so that Next judges that file.
  txtFileDataSource_->setText(config->getDataBase()->getSourceFile());
  txtFileDataSource_->setToolTip(config->getDataBase()->getSourceFile());
}

bool RunCreateDataSourcePage::isComplete() const { return complete_; }

// complete_ must be set before the signal goes out, because the wizard answers completeChanged()
// by calling isComplete().
void RunCreateDataSourcePage::checkDataFile(const QString& path) {
  complete_ = isDataFile(path);
  emit completeChanged();
}

// setText() emits nothing when the text stays the same, so a file that came or went while the page
// was hidden is noticed only here. If it was deleted, complete_ is still true while isDataFile()
// gives false: the check runs once, and the next show finds both equal.
void RunCreateDataSourcePage::showEvent(QShowEvent* event) {
  QWizardPage::showEvent(event);
  // The wizard's refresh shows the page again: telling an unchanged state would recurse.
  if (isDataFile(txtFileDataSource_->text()) != complete_) checkDataFile(txtFileDataSource_->text());
}

void RunCreateDataSourcePage::on_txtFileDataSource_textChanged(const QString& text) {
  guardedSlot([&] {
    if (Config* config = AdminGlobals::getConfigCreation()) config->getDataBase()->setSourceFile(text);
    checkDataFile(text);
  });
}

void RunCreateDataSourcePage::on_btnOpenDataSource_clicked() {
  guardedSlot([&] {
    PromptFile request;
    request.parent = this;
    request.caption = tr("Select data file");
    request.folder = preferences_->getLastDirectoryDefault();
    const Datasource* source = projectSource();
    // Without a source the empty type falls through to the *.dat filter. ";;" is Qt's separator
    // between filters, so a CSV project offers its *.csv entry first and all files second.
    request.filters = fileFilter(kindFilter(source != nullptr ? source->getType() : QString()) + ";;" +
                                 tr("All Files (*.*)"));
    const QString path = uiPrompter().openFileName(request);
    if (path.isEmpty()) return;
    preferences_->setLastDirectoryDefault(QFileInfo(path).absolutePath());
    preferences_->clearFirstTimeUse();
    // The resulting textChanged stores the path in the configuration and updates Next, so neither
    // is done here.
    txtFileDataSource_->setText(path);
    txtFileDataSource_->setToolTip(path);
  });
}
