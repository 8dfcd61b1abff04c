#pragma once

// The data source attached to a project: its kind, the importer that read it, its files, where the
// record type stands in a data line, the CSV settings and the source fields the importer found.
// Copies share every pointer; the provider frees neither its source fields nor its record tree.

#include <QList>
#include <QString>
#include <QStringList>

#include "model/model_export.h"
#include "model/source_field_types.h"

class TDataImport;
class TGenericField;
class TVpRecord;
class TVpSourceField;

class MODEL_VORADMIN_API TVpDataProvider {
 public:
  TVpDataProvider();
  virtual ~TVpDataProvider();

  // Takes the importer's identity, type, files, record-type layout and one new source field per
  // field; a field list the provider had is released (not its fields). Gives true.
  bool genericGetFieldsFrom(TDataImport* importer);

  TDataImport* getImportData() const { return importData_; }
  void setImportData(TDataImport* importer) { importData_ = importer; }
  QString getDataProviderId() const { return dataProviderId_; }
  void setDataProviderId(QString id) { dataProviderId_ = id; }
  QString getDataProviderType() const { return dataProviderType_; }
  // Only "CSPRO", "CSV", "SPSS" and "STATA" (letter case included) change the type.
  void setDataProviderType(QString name);
  // With the platform's own separators.
  QString getLayoutFileName() const;
  void setLayoutFileName(QString name) { layoutFileName_ = name; }
  QString getDataFileName() const;
  void setDataFileName(QString name) { dataFileName_ = name; }
  int getRecordTypeStart() const { return recordTypeStart_; }
  int getRecordTypeSize() const { return recordTypeSize_; }
  // The line the record-type operations read.
  void setCurrentLine(QString line) { currentLine_ = line; }
  // The record type in the current line: `size` characters from the `start`-th (counted from 1),
  // empty when the line is shorter.
  QString getRecordTypeValue() const;

  // The first field of that name (letter case included), or null.
  TVpSourceField* getField(QString name) const;
  QString getFieldName(QString name) const;
  // The first field of that name whose record is empty or `record` without regard to case.
  TVpSourceField* getFieldFromRecord(QString name, QString record) const;
  // A field of the importer registered for the provider's type; the registry's errors pass on.
  TGenericField* findField(QString name, QString otherName);
  TVpRecord* getRecord(QString name);
  bool openDataProvider() const { return !dataFileName_.isEmpty(); }
  bool closeDataProvider() const { return false; }

  QList<TVpSourceField*>* fields = nullptr;
  bool csvHasHeader = false;
  QString csvSeparator;
  QStringList* csvFieldNames;

 private:
  friend class DataProviderTest;

  QString getDataProviderLabel() const { return dataProviderLabel_; }
  void setDataProviderLabel(QString label) { dataProviderLabel_ = label; }
  eDataProviderType getDataProviderTypeIndex() const { return dataProviderTypeIndex_; }
  void setRecordTypeStart(int start) { recordTypeStart_ = start; }
  void setRecordTypeSize(int size) { recordTypeSize_ = size; }
  void getRecordType();
  int getRecordTypes() const { return recordTypes_; }
  void setRecordTypes(int) {}
  int getReferences() const { return references_; }
  void setReferences(int references) { references_ = references; }
  QStringList* getRecordTypeList() const { return recordTypeList_; }

  TDataImport* importData_ = nullptr;
  QString currentRecordType_;
  QString currentLine_;
  QChar currentRecordCode_;
  TVpRecord* root_ = nullptr;
  QString dataProviderId_;
  QString dataProviderLabel_;
  eDataProviderType dataProviderTypeIndex_ = DP_NONE;
  QString dataProviderType_;
  int recordTypeStart_ = 0;
  int recordTypeSize_ = 0;
  QString layoutFileName_;
  QString dataFileName_;
  int recordTypes_ = 0;
  int references_ = 0;
  QStringList* recordTypeList_ = nullptr;
  const QStringList* providerTypeNames_;
};
