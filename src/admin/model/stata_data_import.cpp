/*
 * Imports a STATA file's variables through StatFileReading and registers the resulting fields with
 * the base class. openFile resets the previous opening before openRead appends new fields. A kind
 * without a rule is thrown, while an ordinary read error is stored with setReadError and also
 * printed to standard output.
 */
#include "model/stata_data_import.h"

#include <QDebug>

#include <cstdio>

#include "model/model_logging.h"
#include "model/stat_file_reading.h"
#include "model/vp_error_manager.h"

TSTATADataImport::TSTATADataImport() = default;

TSTATADataImport::TSTATADataImport(QString fileName) : TDataImport(fileName) {}

// The copy holds the same field pointers and shares the label entry lists.
TSTATADataImport::TSTATADataImport(const TSTATADataImport& other) = default;

TSTATADataImport& TSTATADataImport::operator=(const TSTATADataImport& other) = default;

TSTATADataImport::~TSTATADataImport() = default;

QString TSTATADataImport::getDataProviderId() { return QStringLiteral("STATA_") + getSourceName(); }

QString TSTATADataImport::getDataProviderType() { return QStringLiteral("STATA"); }

bool TSTATADataImport::openFile() {
  openDataImport();
  // Must come before the reading, which appends; otherwise fields of an earlier opening would be
  // registered twice. The field objects themselves are not deleted.
  variables_.clear();
  openRead(getSourceName());
  return true;
}

QStringList* TSTATADataImport::selectLayoutSource() {
  qCDebug(lcAdminModel) << "TSTATADataImport - selectLayoutSource";
  return TDataImport::selectLayoutSource();
}

void TSTATADataImport::openRead(QString fileName) {
  const StatFileReading::Result result =
      StatFileReading::read(StatFileReading::Format::Stata, this, fileName, &labelSets_, &variables_);
  // Fields read before a failure are registered too, which is why this loop precedes both checks.
  for (TGenericField* field : variables_) addField(field);
  // Comes before the code check, since an abort by a handler also sets a code; such a file
  // therefore throws and prints nothing.
  if (!result.unsupported.isEmpty()) throw new VpErrorManager(QStringLiteral("TSTATADataImport"), 102, result.unsupported);
  if (result.code != 0) {
    setReadError(result.message);
    std::printf("Error processing %s: %d\n", fileName.toLocal8Bit().constData(), result.code);
    // Standard output may be buffered; flushing makes the line appear at once.
    std::fflush(stdout);
  }
}
