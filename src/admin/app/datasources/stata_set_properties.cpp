#include "stata_set_properties.h"

#include "model/stata_data_import.h"

Statasetproperties::Statasetproperties(const QString& kind, const QString& title, TVpDataProvider* provider)
    : SourceFileSetProperties(kind, title, provider, tr("Data File (from the DADA file)"),
                              tr("STATA Files (*.dta)") + ";;" + tr("All Files (*.*)")) {
  buildTabs();
}

std::unique_ptr<TDataImport> Statasetproperties::makeImporter() const { return std::make_unique<TSTATADataImport>(); }
