#pragma once

// The report of one lookup check: a title, the three lines that name the lookup table and,
// by kind of check, the problems found in its file, the frequencies of its values or both. It
// is a top-level window that owns the check result, its messages and a copy of its counts.

#include <QStringList>

#include <memory>

#include "model/vp_lookup.h"
#include "report/report_basis.h"
#include "report_lookups_exporter.h"

class ReportLookup;

class ReportLookups : public ReportBasis {
  Q_OBJECT

 public:
  // Takes `data` and its message list; the counts stay the caller's, the window keeps copies and
  // points `data` at them. `parent` is not used: the window is always top-level.
  ReportLookups(QWidget* parent, ReportLookup* data);
  ~ReportLookups() override;

  QTableWidget* table() const { return ui.tableWidget; }
  // The text of a cell, without markup.
  using ReportBasis::cellText;
  const ReportLookup* checkResult() const { return data_.get(); }
  // Builds the table again from the check result.
  void rebuildReport() override;
  // What an export of kind 0 to 4 hands to the writer: the visible table as it stands.
  ReportContent reportContent() const;

 public slots:
  // Writes a workbook whatever the chosen name's suffix.
  void on_actionExcel_triggered();

 protected:
  ReportExportStatus exportXlsx(const QString& fileName) override;
  ReportExportStatus exportTxt(const QString& fileName) override;
  ReportExportStatus exportCsv(const QString& fileName) override;
  ReportExportStatus exportHtml(const QString& fileName) override;
  ReportExportStatus exportPdf(const QString& fileName) override;
  void setLabelValueRow(const QString& label, const QString& value, const QFont& font, int row) override;

 protected slots:
  void on_actionSave_triggered() override;

 private:
  ReportExportStatus exportReport(int kind, const QString& fileName);
  void initLookupTable();
  void setLookupColumnWidths();
  void fillReport();
  void addLookupHeader();
  void addErrorsHeader();
  void addFrequenciesHeader();
  // A row of empty cells at `row`, `height` pixels high (0: the table's default).
  void insertEmptyRow(int row, int height);
  void showFailure(const ReportExportStatus& status);

  std::unique_ptr<ReportLookup> data_;
  std::unique_ptr<QStringList> messages_;
  LookupFrequencies frequencies_;
  QString idValue_;
  QString labelValue_;
  QString dataFileValue_;
  QStringList columnTitles_;
  std::unique_ptr<ReportLookupsExporter> lookupsExporter_;
  int fillRow_ = 0;
};
