// The dictionary window's data-source docks: the source's layout read into a provider, its record
// types published, and the properties dock of its kind shown in place of the one before.

#include <QDebug>
#include <QDockWidget>
#include <QEvent>
#include <QException>
#include <QStatusBar>

#include "admin_logging.h"
#include "business/admin_globals.h"
#include "cspro_set_properties.h"
#include "csv_set_properties.h"
#include "data_source_layout.h"
#include "admin_host.h"
#include "model/datasource.h"
#include "model/dictionary.h"
#include "model/metadata_data_source.h"
#include "model/metadata_dictionary.h"
#include "model/vp_data_provider.h"
#include "prompt/ui_prompter.h"
#include "properties_util.h"
#include "record_types.h"
#include "spss_set_properties.h"
#include "stata_set_properties.h"
#include "tfrm_dictionary.h"

namespace {

Datasource* projectDataSource() {
  Dictionary* dictionary = AdminGlobals::getDictionary();
  if (dictionary == nullptr || dictionary->getMetadataDictionary() == nullptr) return nullptr;
  return dictionary->getMetadataDictionary()->getDatasource();
}

}  // namespace

bool TfrmDictionary::openDSProperties(const QString& file, const QString& kind) {
  qCDebug(lcAdminDataSources) << "TfrmDictionary - openDSProperties - In" << kind;
  if (kind != "CSV" && kind != "CSPRO" && kind != "SPSS" && kind != "STATA") {
    showErrorBox("Error", tr("Wrong type:") + "'" + kind + "'");
    return false;
  }
  if (kind == "CSV") return buildCsvDataProvider();
  // A provider read before describes another file once a second one is connected: it is taken only
  // for the very file and kind it was read from.
  TVpDataProvider* published = AdminGlobals::getDataProvider();
  if (DataSourceLayout::describes(published, file, kind)) {
    dataProvider_ = published;
    return true;
  }
  layouts_.push_back(std::make_unique<DataSourceLayout>(DataSourceLayout::importerFor(kind, file)));
  return importDataSourceLayout(file);
}

bool TfrmDictionary::buildCsvDataProvider() {
  layouts_.push_back(std::make_unique<DataSourceLayout>());
  dataProvider_ = layouts_.back()->provider();
  dataProvider_->setDataProviderType("CSV");
  const Datasource* source = projectDataSource();
  if (source == nullptr) return true;
  dataProvider_->setDataProviderType(source->getType());
  dataProvider_->setLayoutFileName(source->getFile());
  if (const MetadataDataSource* settings = source->getMetadataDataSource()) {
    dataProvider_->csvHasHeader = settings->getCsvHasHeader();
    dataProvider_->csvSeparator = settings->getCsvSeparator();
    for (const QString& name : settings->getCsvFields()) dataProvider_->csvFieldNames->append(name);
  }
  return true;
}

bool TfrmDictionary::importDataSourceLayout(const QString& file) {
  DataSourceLayout* layout = layouts_.back().get();
  try {
    if (!layout->read(file)) {
      reportDataSourceNotOpened(file, layout->failure(file));
      return false;
    }
  } catch (QException* error) {
    const QString message = QString::fromUtf8(error->what());
    delete error;
    showErrorBox("Error", message);
    return false;
  }
  dataProvider_ = layout->provider();
  collectRecordTypes(dataProvider_);
  return true;
}

void TfrmDictionary::collectRecordTypes(TVpDataProvider* provider) {
  AdminGlobals::setDataProviderType(provider->getDataProviderType());
  publishRecordTypes(PropertiesUtil().loadDataExportaCommon(provider));
}

void TfrmDictionary::reportDataSourceNotOpened(const QString& file, const QString& reason) {
  DataSourceLayout::reportFailure(file, reason);
  if (Datasource* source = projectDataSource()) {
    source->setFile(QString());
    source->setType(QString());
  }
}

void TfrmDictionary::showErrorBox(const QString& text, const QString& informativeText) {
  PromptMessage box;
  box.icon = QMessageBox::Critical;
  box.text = text;
  box.informativeText = informativeText;
  box.buttons = QMessageBox::Ok;
  box.defaultButton = QMessageBox::Ok;
  box.styleSheet = "QLabel{min-width: 300px; min-height: 200px;}";
  uiPrompter().message(box);
}

void TfrmDictionary::removeDocksNamed(const QString& name) {
  if (window_ == nullptr || !window_->hasDockWidget(name)) return;
  for (QDockWidget* dock : window_->findChildren<QDockWidget*>())
    if (dock->objectName() == name) delete dock;
}

void TfrmDictionary::openDataSourceDock(const QString& file, const QString& kind) {
  if (!openDSProperties(file, kind)) return;
  removeDocksNamed(kind);
  AppProperties* dock = nullptr;
  if (kind == "CSPRO") {
    csproDock_ = dock = new CsProsetproperties("CSPRO", QT_TRANSLATE_NOOP("AppProperties", "DataSet Properties"), dataProvider_);
  } else if (kind == "CSV") {
    csvDock_ = dock = new Csvsetproperties("CSV", QT_TRANSLATE_NOOP("AppProperties", "CSV File Properties"), dataProvider_);
  } else if (kind == "SPSS") {
    qCDebug(lcAdminDataSources) << "SPSS";
    spssDock_ = dock = new SPSSsetproperties("SPSS", QT_TRANSLATE_NOOP("AppProperties", "DataSet Properties"), dataProvider_);
  } else {
    qCDebug(lcAdminDataSources) << "STATA";
    stataDock_ = dock = new Statasetproperties("STATA", QT_TRANSLATE_NOOP("AppProperties", "DataSet Properties"), dataProvider_);
  }
  connect(dock, &AppProperties::displayMsgStatusBar, this, &TfrmDictionary::on_displayMsgStatusBar);
  dock->installEventFilter(this);
  if (window_ != nullptr) {
    dock->setMainWindowWidth(window_->width());
    dock->setMainWindowHeight(window_->height());
    dock->setMainWindowPos(window_->pos());
    window_->addDataSetPropertiesWidget(dock);
  }
  if (kind == "CSPRO") AdminGlobals::setDataProvider(dataProvider_);
}

bool TfrmDictionary::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Leave) {
    on_displayMsgStatusBar(tr("Status Bar"));
  }
  return QObject::eventFilter(watched, event);
}
