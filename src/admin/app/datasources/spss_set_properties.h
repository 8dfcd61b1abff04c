#pragma once

// The properties dock of a SPSS data source: its file and all its fields.

#include "source_file_set_properties.h"

class SPSSsetproperties : public SourceFileSetProperties {
 public:
  SPSSsetproperties(const QString& kind, const QString& title, TVpDataProvider* provider);

 protected:
  std::unique_ptr<TDataImport> makeImporter() const override;
};
