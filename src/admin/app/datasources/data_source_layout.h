#pragma once

// A data source's description as a window holds it: the provider and the importer that filled
// it, which the provider keeps pointing at, so both go together. The provider's field list,
// record tree and CSV names go with it.

#include <QString>
#include <memory>

#include "model/data_import.h"

class TVpDataProvider;

class DataSourceLayout {
 public:
  // Without an importer the provider is filled by the caller (a CSV source).
  explicit DataSourceLayout(std::unique_ptr<TDataImport> importer = nullptr);
  DataSourceLayout(const DataSourceLayout&) = delete;
  DataSourceLayout& operator=(const DataSourceLayout&) = delete;
  ~DataSourceLayout();

  TDataImport* importer() const { return importer_.get(); }
  TVpDataProvider* provider() const { return provider_.get(); }

  // Reads the layout of `file` through the importer into the provider; false, the provider left
  // empty, when the layout has no entry. The importers' errors (thrown pointers) pass on.
  bool read(const QString& file);
  // After a failed read of `file`: why, in words for the user (the reader's own when it gave any).
  QString failure(const QString& file) const;
  // The box that tells the user that `file` could not be opened, and why.
  static void reportFailure(const QString& file, const QString& reason);

  // The importer of a file kind ("CSPRO", "SPSS", "STATA") on `file`; null for any other kind.
  static std::unique_ptr<TDataImport> importerFor(const QString& kind, const QString& file);
  // True when `provider` holds the layout of `file` read as `kind`.
  static bool describes(const TVpDataProvider* provider, const QString& file, const QString& kind);

 private:
  std::unique_ptr<TDataImport> importer_;
  std::unique_ptr<TVpDataProvider> provider_;
};

// Frees what a provider filled by an importer keeps: its fields, its record tree, its CSV names.
void releaseProviderLists(TVpDataProvider* provider);
