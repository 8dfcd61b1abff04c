/*
 * Takes a data-source dock from a chosen file to the project's stored path: the dock of each
 * format supplies pages and importer, and this base does the reading and the bookkeeping. A
 * successful readDataSource swaps the provider and clears the pages, so the caller has to run
 * buildTabs afterwards. A language change goes through the same clearing and building. provider_
 * points either to the one first handed in or to the one obtained from ownLayout_.
 */
#include "app_properties.h"

#include <QCloseEvent>
#include <QDebug>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "admin_logging.h"
#include "business/admin_globals.h"
#include "data_source_layout.h"
#include "model/data_import.h"
#include "model/datasource.h"
#include "model/dictionary.h"
#include "model/metadata_dictionary.h"
#include "model/tvp_source_field.h"
#include "model/vp_data_provider.h"
#include "preferences.h"
#include "prompt/ui_prompter.h"
#include "properties_util.h"
#include "record_types.h"
#include "source_field_properties_frm.h"
#include "variable_file_pick_up.h"

AppProperties::AppProperties(const QString& name, const QString& title) : titleSource_(title.toUtf8()) {
  auto* form = new QFormLayout();
  auto* central = new QWidget(this);
  setObjectName(name);
  tabWidget_ = new QTabWidget(central);
  form->addRow(tabWidget_);

  auto* row = new QHBoxLayout();
  bClose_ = new QPushButton();
  bClose_->setObjectName("bClose");
  bHelp_ = new QPushButton();
  bHelp_->setObjectName("bHelp");
  connect(bClose_, &QPushButton::clicked, this, &AppProperties::on_bClose_clicked);
  connect(bHelp_, &QPushButton::clicked, this, &AppProperties::on_bHelp_clicked);
  row->addWidget(bClose_);
  row->addWidget(bHelp_);
  auto* buttons = new QWidget(central);
  buttons->setLayout(row);
  form->addRow(buttons);
  central->setLayout(form);
  setWidget(central);
  preferences_ = Preferences::instance();
  // Only the frame gets its texts here. buildTabs must wait for the derived dock, because it calls
  // pure virtual functions that cannot be dispatched during this constructor.
  retranslateFrame();
}

AppProperties::~AppProperties() = default;

void AppProperties::buildTabs() {
  buildGeneralTab();
  buildFieldsTab();
}

void AppProperties::retranslate() {
  clearPages();
  buildTabs();
  retranslateFrame();
}

void AppProperties::retranslateFrame() {
  // tr takes a char pointer as its key, hence the untranslated title is kept as UTF-8 bytes and
  // looked up anew at each language change.
  setWindowTitle(tr(titleSource_.constData()));
  bClose_->setText(tr("Close"));
  bClose_->setToolTip(tr("Discard any changes, if any, and return to the main form"));
  bHelp_->setText(tr("Help"));
}

void AppProperties::changeEvent(QEvent* event) {
  QDockWidget::changeEvent(event);
  // The pages exist once the dock of a kind has built them.
  if (event->type() == QEvent::LanguageChange && tabWidget_->count() > 0) retranslate();
}

void AppProperties::clearPages() {
  // Later: the pick-up of the old General page may be the sender of the step that got here, and
  // the new pages take over what they keep (the CSV field view) first.
  for (int i = 0; i < tabWidget_->count(); ++i) tabWidget_->widget(i)->deleteLater();
  // QTabWidget::clear removes the pages without deleting them, so it has to follow the loop, which
  // still reaches them by index.
  tabWidget_->clear();
}

void AppProperties::on_bClose_clicked() { close(); }

void AppProperties::on_bHelp_clicked() {
  uiPrompter().about(this, "HELP CLICKED", "<b>Contruction: HElp Button Clicked </b> ");
}

void AppProperties::on_SelectedField(TVpSourceField* sourceField) {
  if (sourceField == nullptr) return;
  SourceFieldPropertiesFrm dialog(this, sourceField);
  dialog.setMainWindowWidth(mainWindowWidth_);
  dialog.setMainWindowHeight(mainWindowHeight_);
  dialog.setMainWindowPos(mainWindowPos_);
  uiPrompter().exec(&dialog);
}

void AppProperties::on_AppmsgReferedFields(QString text) {
  qCDebug(lcAdminDataSources) << "AppProperties" << text;
  emit displayMsgStatusBar(text);
}

void AppProperties::on_PropertiesChanged() {
  // Before a General page has set its pick-up there is no path to store.
  if (pickUp_ == nullptr) return;
  storeSourceFile(pickUp_->getEtDataFile()->text().trimmed());
}

void AppProperties::resizeEvent(QResizeEvent* event) {
  QDockWidget::resizeEvent(event);
  refreshPathDisplay();
}

void AppProperties::closeEvent(QCloseEvent* event) {
  qCDebug(lcAdminDataSources) << "AppProperties closeEvent";
  event->accept();
}

bool AppProperties::readDataSource(std::unique_ptr<TDataImport> importer, const QString& path) {
  auto layout = std::make_unique<DataSourceLayout>(std::move(importer));
  if (!layout->read(path)) {
    // A failed read leaves here, before the provider, the record types or the pages are touched.
    DataSourceLayout::reportFailure(path, layout->failure(path));
    return false;
  }
  TVpDataProvider* provider = layout->provider();
  AdminGlobals::setDataProviderType(provider->getDataProviderType());
  publishRecordTypes(PropertiesUtil().loadDataExportaCommon(provider));
  // The assignment frees the previous layout, so provider_ is replaced straight after. The new
  // pointer stays valid, since moving a unique_ptr does not move the object it owns.
  ownLayout_ = std::move(layout);
  provider_ = provider;
  clearPages();
  return true;
}

// For /data/2020/people.sav and kind SPSS, /data/2020 becomes the start directory and the
// remembered SPSS folder; a kind outside the three tested changes none of these remembered
// folders. pickUp_ and provider_ are used untested, so both must be set before the call.
void AppProperties::applyChosenPath(const QString& path, const QString& kind) {
  const QString folder = QFileInfo(path).absolutePath();
  pickUp_->setChosenPath(path);
  pickUp_->setStartDirectory(folder);
  if (kind == "CSPRO") {
    preferences_->setLastDirectoryCspro(folder);
  } else if (kind == "SPSS") {
    preferences_->setLastDirectorySpss(folder);
  } else if (kind == "STATA") {
    preferences_->setLastDirectoryStata(folder);
  }
  preferences_->clearFirstTimeUse();
  QLineEdit* line = pickUp_->getEtDataFile();
  // While the blocker lives, setText emits no textChanged, so slots connected to the line do not
  // take this text for the user's input.
  const QSignalBlocker quiet(line);
  line->setText(path);
  line->setToolTip(path);
  // Shows a long path from its beginning; setText leaves the cursor at the end.
  line->setCursorPosition(0);
  provider_->setDataFileName(path);
  provider_->setLayoutFileName(path);
}

void AppProperties::storeSourceFile(const QString& path) {
  // The flag is raised ahead of the checks, so it is set even when no data source is there to take
  // the path.
  AdminGlobals::setFlagSaveDictionary(true);
  Dictionary* dictionary = AdminGlobals::getDictionary();
  if (dictionary == nullptr || dictionary->getMetadataDictionary() == nullptr) return;
  Datasource* source = dictionary->getMetadataDictionary()->getDatasource();
  if (source != nullptr) source->setFile(path);
}
