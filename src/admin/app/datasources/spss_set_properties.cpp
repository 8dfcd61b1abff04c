/*
 * Fits the shared source dock to SPSS with a .sav filter and its own importer.
 */
#include "spss_set_properties.h"

#include "model/spss_data_import.h"

SPSSsetproperties::SPSSsetproperties(const QString& kind, const QString& title, TVpDataProvider* provider)
    : SourceFileSetProperties(
          kind, title, provider, QT_TRANSLATE_NOOP("SourceFileSetProperties", "Data File (from the DADA file)"),
          QT_TRANSLATE_NOOP("SourceFileSetProperties", "SPSS Files (*.sav)")) {
  // Virtual calls made in the base constructor would not reach this class's overrides.
  buildTabs();
}

std::unique_ptr<TDataImport> SPSSsetproperties::makeImporter() const { return std::make_unique<TSPSSDataImport>(); }
