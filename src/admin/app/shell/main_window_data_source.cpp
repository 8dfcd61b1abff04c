// The main window's data-source commands: connecting a data file to the project, showing its
// properties again, the CSV and SPSS docks, and the layout of an opened project's CSPro source.

#include <QException>
#include <QFile>

#include "business/admin_globals.h"
#include "data_source_layout.h"
#include "files/util_file.h"
#include "forms/util_forms.h"
#include "main_window.h"
#include "model/datasource.h"
#include "model/dictionary.h"
#include "model/metadata_dictionary.h"
#include "preferences.h"
#include "project_objects.h"
#include "prompt/ui_prompter.h"
#include "properties_util.h"
#include "record_types.h"
#include "tfrm_dictionary.h"

namespace {

// Gives null when the dictionary, its metadata or the data source itself is missing, so the
// commands below need a single null test before they read or change the source.
Datasource* projectDataSource() {
  Dictionary* dictionary = AdminGlobals::getDictionary();
  if (dictionary == nullptr || dictionary->getMetadataDictionary() == nullptr) return nullptr;
  return dictionary->getMetadataDictionary()->getDatasource();
}

// The comparison is exact: the three upper-case kinds have a folder of their own, while "CSV"
// falls through to the empty string.
QString lastDirectoryOf(const QString& kind) {
  const Preferences* preferences = Preferences::instance();
  if (kind == "CSPRO") return preferences->getLastDirectoryCspro();
  if (kind == "SPSS") return preferences->getLastDirectorySpss();
  if (kind == "STATA") return preferences->getLastDirectoryStata();
  return QString();
}

}  // namespace

void MainWindow::connectDataFile(const QString& filter, const QString& kind) {
  Datasource* source = projectDataSource();
  if (source == nullptr) return;
  // Type and file are joined with a line break so that one comparison covers both. Choosing
  // /data/a.dat again for "CSPRO" gives the same text and leaves the save flag alone; choosing it
  // for "SPSS" gives another text and sets the flag.
  const QString before = source->getType() + '\n' + source->getFile();
  const QString path = uiPrompter().openFileName(
      {this, tr("Open"), lastDirectoryOf(kind), fileFilter(filter + ";;" + tr("All Files (*.*)"))});
  source->setFile(path);
  // An empty path empties the type as well, so file and type stay in step.
  source->setType(path.isEmpty() ? QString() : kind);
  // The project file records the source: a new one is a change to save.
  if (source->getType() + '\n' + source->getFile() != before) AdminGlobals::setFlagSaveDictionary(true);
  if (path.isEmpty()) return;
  recentFiles_.rememberDirectory(path, kind);
  doOpenDictionaryFile(path, kind);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) UtilForms::showWarningMessage(tr("Cannot save file: ") + file.errorString());
}

// The first argument is a file path when connectDataFile or showProperties calls, and empty for
// the CSV and SPSS commands. The controller made here is not stored in dictionaryWindow_.
void MainWindow::doOpenDictionaryFile(const QString& directory, const QString& type) {
  newDictionaryWindow()->openDataSourceDock(directory, type);
}

void MainWindow::doOpenCsvPropertiesWidget() { doOpenDictionaryFile(QString(), "CSV"); }

void MainWindow::doOpenSPSSPropertiesWidget() { doOpenDictionaryFile(QString(), "SPSS"); }

void MainWindow::showProperties() {
  const Datasource* source = projectDataSource();
  if (source == nullptr) return;
  const QString file = source->getFile();
  const QString type = source->getType();
  doOpenDictionaryFile(file, type);
  recentFiles_.rememberDirectory(file, type);
}

void MainWindow::publishProjectLayout() {
  const Datasource* source = projectDataSource();
  if (project_ == nullptr || source == nullptr || source->getType() != "CSPRO") return;
  TVpDataProvider* published = AdminGlobals::getDataProvider();
  // When the provider in the application state already describes this file, the layout is not read
  // again; only the record types are computed anew.
  if (DataSourceLayout::describes(published, source->getFile(), "CSPRO")) {
    publishRecordTypes(PropertiesUtil().loadDataExportaCommon(published));
    return;
  }
  auto layout = std::make_unique<DataSourceLayout>(DataSourceLayout::importerFor("CSPRO", source->getFile()));
  try {
    if (!layout->read(source->getFile())) return;
  } catch (QException* error) {
    // The text is copied before the exception object that supplies it is deleted.
    const QByteArray what = error->what();
    delete error;
    UtilForms::displayExceptionError(tr("Error %1 sending event"), what.constData());
    return;
  }
  // The layout is handed over last, because the move leaves this pointer null and both calls
  // before it still need the provider. The early returns above leave the published provider as it
  // was.
  publishRecordTypes(PropertiesUtil().loadDataExportaCommon(layout->provider()));
  AdminGlobals::setDataProvider(layout->provider());
  project_->adoptLayout(std::move(layout));
}
