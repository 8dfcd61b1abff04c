#pragma once

// The report of one database creation run: its title, the run's date, times and state, the
// sources it read and wrote, and one row per entity and variable of the engine's creation report.
// The window keeps the sources of its own run, so rebuilds and exports say the same after the tool
// has moved on to a new configuration. It writes a file only when the user exports it. Its texts
// follow the interface language.

#include <QStringList>

#include <memory>

#include "creation_run_times.h"
#include "report/report_basis.h"
#include "report_creation_sources.h"

class DtoReportRunCreation;
class ReportCreateBddExporter;

class ReportCreateBdd : public ReportBasis {
  Q_OBJECT

 public:
  // Takes the run object over; the sources are the application state's at this moment.
  explicit ReportCreateBdd(DtoReportRunCreation* dto);
  ~ReportCreateBdd() override;

  // Clears and lays out the whole grid again.
  void rebuildReport() override;
  // The shown text of a cell, without markup.
  QString shownText(int row, int column) const { return cellText(row, column); }

  static constexpr int kMinimumRows = 500;
  static constexpr int kColumns = 100;
  static constexpr int kFirstSourceRow = 8;
  static constexpr int kFirstDatasetRow = 18;

 protected:
  void setHeaderCell(const QString& text, const QFont& font, int row, int rowHeight, int column,
                     Qt::Alignment alignment, const QColor& background) override;
  ReportExportStatus exportXlsx(const QString& fileName) override;
  ReportExportStatus exportTxt(const QString& fileName) override;
  ReportExportStatus exportCsv(const QString& fileName) override;
  ReportExportStatus exportHtml(const QString& fileName) override;
  ReportExportStatus exportPdf(const QString& fileName) override;
  void setLabelValueRow(const QString&, const QString&, const QFont&, int) override {}

 protected slots:
  void on_actionSave_triggered() override;

 private slots:
  void on_actionExcel_triggered();
  void on_actionHmt_triggered();

 private:
  ReportExportStatus exportAs(int kind, const QString& fileName);
  // Exports to a name the user chose; a failure is shown.
  void exportChosen(const QString& fileName);
  void writeCell(const QString& text, int row, int column, int pointSize, bool bold, const QString& background);
  void writeTimes();
  void writeSources();
  void writeDatasetRows();

  int currentRow = 0;
  DtoReportRunCreation* dto;
  ReportCreateBddExporter* creationExporter;
  const QStringList headerLabels;
  CreationSources sources;
  CreationRunTimes times;
};
