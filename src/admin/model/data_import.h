#pragma once

// The base of the importers: one per source format, each turning its file into an ordered list of
// fields that the data provider makes source fields of. The importer owns its fields; fields that
// a new opening forgets stay valid until the importer (and every copy of it) is gone.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

#include "model/model_export.h"

class TGenericField;
class TVpSourceField;

class MODEL_VORADMIN_API TDataImport {
 public:
  TDataImport();
  explicit TDataImport(QString sourceName);
  TDataImport(const TDataImport& other);
  TDataImport& operator=(const TDataImport& other);
  virtual ~TDataImport();

  virtual QString getDataProviderId() = 0;
  virtual QString getDataProviderType() = 0;
  virtual bool openFile();
  // Used for delimited sources, whose fields come with the names of their columns.
  virtual void getDictionary(QList<TVpSourceField*>* fields, QStringList* names);
  // A new list, owned by the caller, of the field names; each call reads the source again.
  virtual QStringList* selectLayoutSource();
  virtual bool isMultiple();
  virtual int getGroupCount();
  virtual QString getGroupName(int index);
  virtual QString getGroupValue(int index);
  virtual int getRecordTypeIndex(QString value);
  virtual QString getRecordTypeCurrent();
  virtual QStringList* getLayoutSource();
  virtual int getRecordTypeStart();
  virtual int getRecordTypeSize();

  // The existing file or folder at the absolute path of `name`, else empty.
  void setSourceName(QString name);
  QString getSourceName() const { return sourceName_; }
  // The data file that goes with the source (see the implementation for the search).
  void setDataSourceName(QString name);
  QString getDataSourceName() const { return dataSourceName_; }
  // Why the last opening stopped early, in the reader's words; empty when it read the whole file.
  QString getReadError() const { return readError_; }

  // The last field added under exactly that name, or null.
  TGenericField* fieldByName(QString name) const;
  // Appends one new source field per field, owned by the caller.
  void getDictionary(QList<TVpSourceField*>* fields);
  void registerIOFormat();

 protected:
  void addField(TGenericField* field);
  TGenericField* getField(int index) const;
  int fieldCount() const;
  void initDataImport();
  // Forgets the fields of the previous opening; every openFile starts with it.
  void openDataImport();
  bool closeDataImport();
  void setReadError(const QString& text) { readError_ = text; }

  double scale_ = 0.0;

 private:
  // The fields, shared by copies and released with the last of them.
  struct Fields;

  QString sourceName_;
  QString dataSourceName_;
  QString readError_;
  std::shared_ptr<Fields> fields_;
  QMap<QString, TGenericField*> nameIndex_;
  int counter_ = 0;
  int options_ = 0;
  bool opened_ = false;
  QString note_;
  QStringList notes_;
};
