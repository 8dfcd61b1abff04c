/*
 * Takes over what an importer read from a data source and then answers lookups on it.
 * genericGetFieldsFrom fills the field list and the layout that the other methods use; before it
 * runs, field and record lookups find nothing. For record types, setCurrentLine comes first, then
 * getRecordType matches the text cut from that line against the record tree.
 */
#include "model/vp_data_provider.h"

#include <QDir>

#include "model/data_import.h"
#include "model/generic_field.h"
#include "model/loader_manager.h"
#include "model/tvp_source_field.h"
#include "model/vp_record.h"

// The temporary source field only lends its pointer; the name list is static, so it outlives the
// temporary.
TVpDataProvider::TVpDataProvider()
    : csvFieldNames(new QStringList), providerTypeNames_(TVpSourceField().dataProviderTypeNames) {}

// Copies share the lists and the tree; whoever made the provider releases them.
TVpDataProvider::~TVpDataProvider() = default;

bool TVpDataProvider::genericGetFieldsFrom(TDataImport* importer) {
  dataProviderId_ = importer->getDataProviderId();
  // Must come before the dictionary is read, because the type chooses the call below. An unknown
  // type name leaves the earlier type in force.
  setDataProviderType(importer->getDataProviderType());
  importData_ = importer;
  delete fields;
  fields = new QList<TVpSourceField*>;
  // CSV importers also fill csvFieldNames. For other types the qualified call runs TDataImport's
  // own version, even where the importer's class overrides it.
  if (dataProviderType_ == QLatin1String("CSV"))
    importer->getDictionary(fields, csvFieldNames);
  else
    importer->TDataImport::getDictionary(fields);
  recordTypeStart_ = importer->getRecordTypeStart();
  recordTypeSize_ = importer->getRecordTypeSize();
  root_ = new TVpRecord;
  layoutFileName_ = importer->getSourceName();
  dataFileName_ = importer->getDataSourceName();
  return true;
}

void TVpDataProvider::setDataProviderType(QString name) {
  const int index = providerTypeNames_->indexOf(name);
  if (index < DP_CSPRO || index > DP_STATA) return;
  dataProviderType_ = name;
  dataProviderTypeIndex_ = static_cast<eDataProviderType>(index);
}

QString TVpDataProvider::getLayoutFileName() const { return QDir::toNativeSeparators(layoutFileName_); }

QString TVpDataProvider::getDataFileName() const { return QDir::toNativeSeparators(dataFileName_); }

QString TVpDataProvider::getRecordTypeValue() const {
  const int start = recordTypeStart_;
  const int size = recordTypeSize_;
  // With start 3 and size 2 the line needs at least 4 characters: "AB12" gives "12", "AB1" gives
  // an empty text.
  if (currentLine_.isEmpty() || start < 1 || size < 1 || currentLine_.size() < start + size - 1) return QString();
  return currentLine_.mid(start - 1, size);
}

void TVpDataProvider::getRecordType() {
  // Stays 0xFF when no record matches or there is no tree.
  currentRecordCode_ = QChar(0xFF);
  currentRecordType_ = getRecordTypeValue();
  for (TVpRecord* record = root_; record; record = record->preOrderNext()) {
    if (record->recordTypeValue == currentRecordType_) {
      // Only the low eight bits are kept, so record number 257 gives code 1.
      currentRecordCode_ = QChar(static_cast<ushort>(record->recordNumber & 0xFF));
      return;
    }
  }
}

TVpSourceField* TVpDataProvider::getField(QString name) const {
  if (!fields) return nullptr;
  for (TVpSourceField* field : *fields) {
    if (field->name == name) return field;
  }
  return nullptr;
}

QString TVpDataProvider::getFieldName(QString name) const {
  const TVpSourceField* field = getField(name);
  return field ? field->name : QString();
}

TVpSourceField* TVpDataProvider::getFieldFromRecord(QString name, QString record) const {
  if (!fields) return nullptr;
  for (TVpSourceField* field : *fields) {
    if (field->name != name) continue;
    if (field->recordName.isEmpty() || field->recordName.compare(record, Qt::CaseInsensitive) == 0) return field;
  }
  return nullptr;
}

// Searches the registered importer, not this provider's own field list; otherName is tried only
// when name finds nothing.
TGenericField* TVpDataProvider::findField(QString name, QString otherName) {
  if (!TLoaderManager::isDataClassRegistered(dataProviderType_)) return nullptr;
  TDataImport* importer = TLoaderManager::GetDataClassLoader(dataProviderType_);
  if (!importer) return nullptr;
  if (TGenericField* field = importer->fieldByName(name)) return field;
  return importer->fieldByName(otherName);
}

TVpRecord* TVpDataProvider::getRecord(QString name) { return root_ ? root_->retrieveRecord(name) : nullptr; }
