#pragma once

// The properties dock of a STATA data source: its file and all its fields.

#include "source_file_set_properties.h"

class Statasetproperties : public SourceFileSetProperties {
 public:
  Statasetproperties(const QString& kind, const QString& title, TVpDataProvider* provider);

 protected:
  std::unique_ptr<TDataImport> makeImporter() const override;
};
