#pragma once

// The importer of CSPro sources: reads the dictionary and presents each item as a field with its
// type, position, range, value labels and special codes, and each record as a group. Every
// opening makes a new dictionary reader; readers and fields stay valid while the importer (or a
// copy of it) exists.

#include <QString>
#include <QStringList>

#include <memory>

#include "model/data_import.h"
#include "model/model_export.h"

class TCSPro;
class TCSProVariable;

class MODEL_VORADMIN_API TCSProDataImport : public TDataImport {
 public:
  TCSProDataImport();
  explicit TCSProDataImport(QString sourceName);
  TCSProDataImport(const TCSProDataImport& other);
  TCSProDataImport& operator=(const TCSProDataImport& other);
  ~TCSProDataImport() override;

  // "CSPRO_" and the source name.
  QString getDataProviderId() override;
  QString getDataProviderType() override;
  bool openFile() override;
  QStringList* selectLayoutSource() override;
  bool isMultiple() override;
  int getGroupCount() override;
  // "name=value" of the record at `index`; empty outside the groups.
  QString getGroupName(int index) override;
  QString getGroupValue(int index) override;
  // The last record whose type value is `value`, or -1.
  int getRecordTypeIndex(QString value) override;
  int getRecordTypeStart() override;
  int getRecordTypeSize() override;

  // The first record whose type value is the current one, or -1.
  int getRecordTypeIndex();
  void getNotApplicable(TCSProVariable* field);
  void getVarMissingValue(TCSProVariable* field);
  static QString StringOfChar(QChar c, int n);

  TCSPro* dictionary() const { return dictionary_; }

 protected:
  void openRead(QString path);
  void copyDataFromDictionary();

 private:
  // The readers of every opening, shared by copies and released with the last of them.
  struct Readers;

  std::shared_ptr<Readers> readers_;
  std::shared_ptr<QStringList> groups_;
  bool notYetRead_ = true;
  int recordTypeStart_ = 0;
  int recordTypeLength_ = 0;
  int opened_ = 0;
  TCSPro* dictionary_ = nullptr;
  QString currentRecordTypeValue_;
};
