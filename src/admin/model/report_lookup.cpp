/*
 * Fills the title and captions through tr() at construction, so they keep the language that was
 * active at that moment.
 */
#include "model/report_lookup.h"

ReportLookup::ReportLookup(QObject* parent)
    : QObject(parent),
      titleReport_(tr("VorX Lookup Checking")),
      idLabel_(tr("Lookup Identification")),
      labelLabel_(tr("Lookup Label")),
      dataFileLabel_(tr("Lookup File")) {}

ReportLookup::~ReportLookup() = default;
