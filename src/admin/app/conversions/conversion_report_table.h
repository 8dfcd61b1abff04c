#pragma once

// The "Report" tab of the legacy conversion windows: a heading, the run's date, start, end and
// duration, then one row per converted entity.

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

class QTableWidget;
struct DicxConversionOutcome;

class ConversionReportTable {
  Q_DECLARE_TR_FUNCTIONS(ConversionReportTable)

 public:
  // The row of the first entity.
  static constexpr int kFirstEntityRow = 8;

  // Refills `table` under "Conversion Report" and `title` with the times of `run` and `rows`
  // (number, entity, variables, cases).
  static void fill(QTableWidget* table, const QString& title, const DicxConversionOutcome& run,
                   const QList<QStringList>& rows);
};
