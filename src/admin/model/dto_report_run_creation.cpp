/*
 * Fills the captions through tr() at construction, so a later change of language leaves them as
 * they are.
 */
#include "model/dto_report_run_creation.h"

DtoReportRunCreation::DtoReportRunCreation(QObject* parent)
    : QObject(parent),
      titleReport_(tr("VorX Lookup Checking")),
      idLabel_(tr("Lookup Identification")),
      labelLabel_(tr("Lookup Label")),
      dataFileLabel_(tr("Lookup File")) {}

DtoReportRunCreation::~DtoReportRunCreation() = default;
