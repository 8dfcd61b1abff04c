#pragma once

// The importer of SPSS system files (.sav): reads the description of the file, not its rows, and presents each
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

class MODEL_VORADMIN_API TSPSSDataImport : public TDataImport {
 public:
  TSPSSDataImport();
  explicit TSPSSDataImport(QString fileName);
  TSPSSDataImport(const TSPSSDataImport& other);
  TSPSSDataImport& operator=(const TSPSSDataImport& other);
  ~TSPSSDataImport() override;

  // "SPSS_" and the source name.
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
