#pragma once

// A project's data source: its type, its file (returned with native separators) and its CSV
// settings, which copies share.

#include <QString>

#include "model/metadata_data_source.h"
#include "model/model_export.h"

class MODEL_VORADMIN_API Datasource {
 public:
  Datasource();

  QString getType() const { return type_; }
  void setType(const QString& type) { type_ = type; }
  QString getFile() const;
  void setFile(const QString& file) { file_ = file; }
  MetadataDataSource* getMetadataDataSource() const { return metadataDataSource_; }
  void setMetadataDataSource(MetadataDataSource* metadata) { metadataDataSource_ = metadata; }

 private:
  QString type_;
  QString file_;
  MetadataDataSource* metadataDataSource_;
};
