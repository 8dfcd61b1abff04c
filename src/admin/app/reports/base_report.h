#pragma once

// A searchable table window: another window fills its grid with items and embeds it; the user
// finds a text among the items from the first row below the report header on, sees the matches
// selected and highlighted, and steps between them. It neither fills nor writes the table.

#include "report/report_basis.h"

class BaseReport : public ReportBasis {
  Q_OBJECT

 public:
  explicit BaseReport(QWidget* parent = nullptr);

  // Hides the entity panel at the left of the grid.
  void hideLeftSplit();
  QTableWidget* table() const;

 protected:
  void rebuildReport() override {}
  ReportExportStatus exportXlsx(const QString& fileName) override { return notWritten(fileName); }
  ReportExportStatus exportTxt(const QString& fileName) override { return notWritten(fileName); }
  ReportExportStatus exportCsv(const QString& fileName) override { return notWritten(fileName); }
  ReportExportStatus exportHtml(const QString& fileName) override { return notWritten(fileName); }
  ReportExportStatus exportPdf(const QString& fileName) override { return notWritten(fileName); }
  void setLabelValueRow(const QString&, const QString&, const QFont&, int) override {}

 protected slots:
  void on_actionSave_triggered() override {}

 private:
  ReportExportStatus notWritten(const QString& fileName) const;
};
