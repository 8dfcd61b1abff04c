/*
 * Reads a data file's layout through an importer into a provider, and frees what the provider then
 * holds. read() points the importer at the file and lets the provider take the fields only when
 * the layout has entries. After a false result failure() words the reason and reportFailure()
 * shows it. describes() compares a provider with a file and kind by path, without opening the
 * file.
 */
#include "data_source_layout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "model/cspro_data_import.h"
#include "model/spss_data_import.h"
#include "model/stata_data_import.h"
#include "model/tvp_source_field.h"
#include "model/vp_data_provider.h"
#include "model/vp_record.h"
#include "prompt/ui_prompter.h"

namespace {

// Puts paths in one form for comparing: forward slashes, absolute, "." and ".." resolved, so
// "/data/a/../b.sav" equals "/data/b.sav". An empty path stays empty, which describes() counts as
// no match.
QString sameFileForm(const QString& path) {
  return path.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(path)).absoluteFilePath());
}

}  // namespace

DataSourceLayout::DataSourceLayout(std::unique_ptr<TDataImport> importer)
    : importer_(std::move(importer)), provider_(std::make_unique<TVpDataProvider>()) {}

// The lists are freed while both members still exist; then the provider goes before the importer
// it points at, in reverse order of declaration.
DataSourceLayout::~DataSourceLayout() { releaseProviderLists(provider_.get()); }

bool DataSourceLayout::read(const QString& file) {
  importer_->setDataSourceName(QString());
  importer_->setSourceName(file);
  // The list returned by the importer is owned here, so it is freed on each way out, also when the
  // provider's reading throws.
  const std::unique_ptr<QStringList> layout(importer_->selectLayoutSource());
  if (layout == nullptr || layout->isEmpty()) return false;
  provider_->genericGetFieldsFrom(importer_.get());
  return true;
}

QString DataSourceLayout::failure(const QString& file) const {
  if (!QFileInfo(file).isFile()) return QCoreApplication::translate("DataSourceLayout", "The file does not exist.");
  const QString reason = importer_ != nullptr ? importer_->getReadError() : QString();
  if (!reason.isEmpty()) return reason;
  return QCoreApplication::translate("DataSourceLayout",
                                     "The file is not of the appropriate type or has no fields.");
}

void DataSourceLayout::reportFailure(const QString& file, const QString& reason) {
  PromptMessage box;
  box.icon = QMessageBox::Critical;
  box.title = QCoreApplication::translate("DataSourceLayout", "Data source");
  box.text = QCoreApplication::translate("DataSourceLayout", "The data source could not be opened.");
  box.informativeText = QDir::toNativeSeparators(file) + "\n\n" + reason;
  box.buttons = QMessageBox::Ok;
  box.defaultButton = QMessageBox::Ok;
  uiPrompter().message(box);
}

std::unique_ptr<TDataImport> DataSourceLayout::importerFor(const QString& kind, const QString& file) {
  if (kind == "CSPRO") return std::make_unique<TCSProDataImport>(file);
  if (kind == "SPSS") return std::make_unique<TSPSSDataImport>(file);
  if (kind == "STATA") return std::make_unique<TSTATADataImport>(file);
  return nullptr;
}

bool DataSourceLayout::describes(const TVpDataProvider* provider, const QString& file, const QString& kind) {
  if (provider == nullptr || provider->getDataProviderType() != kind) return false;
  const QString layout = sameFileForm(provider->getLayoutFileName());
  return !layout.isEmpty() && layout == sameFileForm(file);
}

void releaseProviderLists(TVpDataProvider* provider) {
  if (provider == nullptr) return;
  // Its record tree hangs from the root, which answers to the empty name.
  delete provider->getRecord(QString());
  delete provider->csvFieldNames;
  provider->csvFieldNames = nullptr;
  if (provider->fields == nullptr) return;
  // Deleting a QList of pointers does not free what they point at, so the entries go first.
  qDeleteAll(*provider->fields);
  delete provider->fields;
  provider->fields = nullptr;
}
