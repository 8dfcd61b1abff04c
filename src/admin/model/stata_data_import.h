#pragma once

// The importer of STATA data files (.dta): reads the description of the file, not its rows, and presents each
// variable as a field with its name, label, type, length, range and value labels. Each opening
// reads the whole file twice and closes it again; the fields of an opening stay valid while the
// importer (or a copy of it) exists.

#include <QList>
#include <QString>
#include <QStringList>

#include "model/data_import.h"
#include "model/model_export.h"
#include "model/stat_label_entry.h"

class TGenericField;

class MODEL_VORADMIN_API TSTATADataImport : public TDataImport {
 public:
  TSTATADataImport();
  explicit TSTATADataImport(QString fileName);
  TSTATADataImport(const TSTATADataImport& other);
  TSTATADataImport& operator=(const TSTATADataImport& other);
  ~TSTATADataImport() override;

  // "STATA_" and the source name.
  QString getDataProviderId() override;
  QString getDataProviderType() override;
  // Throws a VpErrorManager* (code 102) when the file holds a kind of value the reading has no rule for.
  bool openFile() override;
  QStringList* selectLayoutSource() override;

 private:
  void openRead(QString fileName);

  QList<TGenericField*> variables_;
  StatLabelSets labelSets_;
};
