/*
 * Imports an SPSS file's variables by handing the reading to StatFileReading and registering the
 * resulting fields with the base class. openFile resets the previous opening and then calls
 * openRead, which reports a kind without a rule by throwing and an ordinary read error through
 * setReadError.
 */
#include "model/spss_data_import.h"

#include "model/stat_file_reading.h"
#include "model/vp_error_manager.h"

TSPSSDataImport::TSPSSDataImport() = default;

TSPSSDataImport::TSPSSDataImport(QString fileName) : TDataImport(fileName) {}

// Member-wise: a copy points to the same field objects and shares the label entry lists through
// their shared pointers.
TSPSSDataImport::TSPSSDataImport(const TSPSSDataImport& other) = default;

TSPSSDataImport& TSPSSDataImport::operator=(const TSPSSDataImport& other) = default;

TSPSSDataImport::~TSPSSDataImport() = default;

QString TSPSSDataImport::getDataProviderId() { return QStringLiteral("SPSS_") + getSourceName(); }

QString TSPSSDataImport::getDataProviderType() { return QStringLiteral("SPSS"); }

bool TSPSSDataImport::openFile() {
  openDataImport();
  // The reading appends to this list, so without the reset openRead would add the fields of an
  // earlier opening again. Clearing drops the pointers and does not delete the fields.
  variables_.clear();
  openRead(getSourceName());
  // True does not mean the file was readable: a read error is only stored by setReadError.
  return true;
}

QStringList* TSPSSDataImport::selectLayoutSource() { return TDataImport::selectLayoutSource(); }

// A file that cannot be read gives the variables reported before the error and no message.
void TSPSSDataImport::openRead(QString fileName) {
  const StatFileReading::Result result =
      StatFileReading::read(StatFileReading::Format::Spss, this, fileName, &labelSets_, &variables_);
  // Runs before the error checks so that variables read before a failure are still registered.
  for (TGenericField* field : variables_) addField(field);
  // Tested before the code, because a pass aborted by a handler also ends with a code that is not
  // 0.
  if (!result.unsupported.isEmpty()) throw new VpErrorManager(QStringLiteral("TSPSSDataImport"), 102, result.unsupported);
  if (result.code != 0) setReadError(result.message);
}
