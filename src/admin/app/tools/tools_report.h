#pragma once

// The report pane of the database tool windows: a title, the run's date, times, duration and state,
// the report's properties in key order (times as dates), then its columns and rows. The search footer, its
// highlighting and its stepping are the shared report window's.

#include <QColor>
#include <QDateTime>

#include <memory>

#include "report/report_basis.h"

class TVorDataset;

class ToolsReport : public ReportBasis {
  Q_OBJECT

 public:
  explicit ToolsReport(QWidget* parent = nullptr);

  // Replaces the sheet with the report under `title`. The run's date, times and duration are the
  // report's own when it carries them, else those of the tool's clock (`started`, `ended`). The
  // engine's exceptions pass through.
  void showReport(const std::shared_ptr<TVorDataset>& report, const QString& title, const QDateTime& started = {},
                  const QDateTime& ended = {});

 protected:
  void rebuildReport() override {}
  ReportExportStatus exportXlsx(const QString& fileName) override;
  ReportExportStatus exportTxt(const QString& fileName) override;
  ReportExportStatus exportCsv(const QString& fileName) override;
  ReportExportStatus exportHtml(const QString& fileName) override;
  ReportExportStatus exportPdf(const QString& fileName) override;
  void setLabelValueRow(const QString&, const QString&, const QFont&, int) override {}

 protected slots:
  // Saving the sheet is not offered yet.
  void on_actionSave_triggered() override {}

 private:
  void setReportCell(int row, int column, const QString& text, int pointSize, bool bold, int columnSpan = 1,
                     const QColor& colour = Qt::black);

  const QColor headerColor{169, 169, 169};
  const QColor successColor{0, 255, 0};
};
