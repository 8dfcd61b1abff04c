/*
 * Fits the shared source dock to STATA with a .dta filter and its own importer.
 */
#include "stata_set_properties.h"

#include "model/stata_data_import.h"

Statasetproperties::Statasetproperties(const QString& kind, const QString& title, TVpDataProvider* provider)
    : SourceFileSetProperties(
          kind, title, provider, QT_TRANSLATE_NOOP("SourceFileSetProperties", "Data File (from the DADA file)"),
          QT_TRANSLATE_NOOP("SourceFileSetProperties", "STATA Files (*.dta)")) {
  // Virtual calls made in the base constructor would not reach this class's overrides.
  buildTabs();
}

std::unique_ptr<TDataImport> Statasetproperties::makeImporter() const { return std::make_unique<TSTATADataImport>(); }
