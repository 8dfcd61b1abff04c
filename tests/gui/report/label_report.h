#pragma once

// A minimal report window with label cells, shared by the label-cell tests and their screenshot.

#include <QTableWidget>

#include "report/report_basis.h"

// A grid of six rows by four columns: a title, text cells, one elided cell and one item cell.
class LabelReport : public ReportBasis {
 public:
  LabelReport() {
    labelCells = true;
    rebuildReport();
  }

  void rebuildReport() override {
    clearTable();
    prepareTable(6, 4);
    for (int column = 0; column < 4; ++column) ui.tableWidget->setColumnWidth(column, 120);
    setHeaderCell("Check <report>", QFont("Helvetica", 12), 0, 30, 0, Qt::AlignLeft, QColor("#C0C0C0"));
    setHeaderCell("Lookups", QFont("Helvetica", 10), 1, 20, 0, Qt::AlignLeft, QColor("#C0C0C0"));
    addTextCell("a.c abc", 2, 0, Qt::AlignLeft);
    addTextCell("xAB yab", 2, 1, Qt::AlignLeft);
    addTextCell("width 12 px & more", 3, 1, Qt::AlignLeft);
    addTextCell("abc", 3, 2, Qt::AlignLeft);
    addTextCell("ABC", 4, 3, Qt::AlignLeft);
    addElidedCell("A very long label that no column of this width can show whole", 5, 0, true, Qt::AlignLeft);
    setCell("plain item", 5, 3, Qt::AlignLeft);
  }
  ReportExportStatus exportXlsx(const QString&) override { return {}; }
  ReportExportStatus exportTxt(const QString&) override { return {}; }
  ReportExportStatus exportCsv(const QString&) override { return {}; }
  ReportExportStatus exportHtml(const QString&) override { return {}; }
  ReportExportStatus exportPdf(const QString&) override { return {}; }
  void setLabelValueRow(const QString&, const QString&, const QFont&, int) override {}
  void on_actionSave_triggered() override {}

  using ReportBasis::createCellCommonTable;
  using ReportBasis::on_TableClicked;
  using ReportBasis::paragraphHtml;
  using ReportBasis::pressedColumn;
  using ReportBasis::pressedRow;
  using ReportBasis::ui;
};
