#pragma once

// The properties dock of a CSPro data source: its dictionary file and its fields, shown one
// record type at a time with where the record type sits in the data and the value that marks it.

#include "source_file_set_properties.h"

class QComboBox;
class QGroupBox;
class QLineEdit;

class CsProsetproperties : public SourceFileSetProperties {
  Q_OBJECT

 public:
  CsProsetproperties(const QString& kind, const QString& title, TVpDataProvider* provider);

  QComboBox* recordTypes() const { return cbRecordTypes_; }
  QGroupBox* recordTypesGroup() const { return gbRecordTypes_; }
  QLineEdit* valueLine() const { return etValue_; }

 protected:
  std::unique_ptr<TDataImport> makeImporter() const override;
  void buildFieldsTab() override;

 private slots:
  void onComboItemSelected(int index);

 private:
  QGroupBox* gbRecordTypes_ = nullptr;
  QComboBox* cbRecordTypes_ = nullptr;
  QLineEdit* etValue_ = nullptr;
};
