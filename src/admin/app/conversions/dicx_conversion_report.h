#pragma once

// The text report of a legacy database conversion, read from the engine's report: the two
// databases, the engine's start, end and duration, then one tab-separated line per entity.

#include <QList>
#include <QString>
#include <QStringList>

class TVorDataset;

struct DicxConversionReport {
  QString text;
  QString source;
  QString target;
  // "%H:%M:%S" in local time; empty when the time could not be written.
  QString engineStart;
  QString engineEnd;
  // "hh:mm:ss zzz".
  QString engineDuration;
  // Per entity: number, name, variables, cases.
  QList<QStringList> rows;
};

// Reads every row of `report`; a missing property reads as 0. The report's values go to the
// debug log as well.
DicxConversionReport buildDicxConversionReport(TVorDataset& report);
