#pragma once

// The body the CSPro, SPSS and STATA docks share: the kind and the described file on the General
// page, the source's fields on the Fields page. A picked file is read at once; only a file that
// was read replaces the fields and becomes the project's source.

#include <memory>

#include "app_properties.h"

class DataSetType;
class FieldsTable;
class QVBoxLayout;

class SourceFileSetProperties : public AppProperties {
  Q_OBJECT

 public:
  // `fileGroupTitle` and `fileFilter` (the files of the kind, offered beside all files when a file
  // is picked) are texts before translation, in this class's context: the page and its file
  // chooser show them in the language of the moment.
  SourceFileSetProperties(const QString& kind, const QString& title, TVpDataProvider* provider,
                          const char* fileGroupTitle, const char* fileFilter);

  FieldsTable* fieldsTable() const { return fieldsTable_; }

 public slots:
  void on_PathChanged(QString path) override;

 protected:
  virtual std::unique_ptr<TDataImport> makeImporter() const = 0;
  void buildGeneralTab() override;
  void buildFieldsTab() override;
  void refreshPathDisplay() override;
  // A Fields page with the field table of `record` ("*" for every field) at its end.
  QVBoxLayout* makeFieldsPage();
  void fillFieldsTable(const QString& record);

  QVBoxLayout* fieldsLayout_ = nullptr;
  FieldsTable* fieldsTable_ = nullptr;

 private:
  QString lastDirectory() const;

  const char* fileGroupTitle_;
  const char* fileFilter_;
  QVBoxLayout* tableLayout_ = nullptr;
};
