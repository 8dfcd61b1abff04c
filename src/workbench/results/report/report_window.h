#pragma once

// One display table shown as a printed-report-like grid: the descriptive texts as full-width
// rows, the column-header grid with its spans and colours, then the body with grey total rows.
// A three-dimension table may instead show its layers side by side.

#include <QMainWindow>
#include <QString>

#include "result_table.h"

class QTableWidget;
class QTableWidgetItem;

class ReportWindow : public QMainWindow {
  Q_OBJECT

 public:
  ReportWindow(QWidget* parent, const QString& name, const ResultTable& table, bool defaultReport, bool showZeros);

  QTableWidget* table() const { return tableWidget; }
  QString copiedText() const { return copyText; }

 public slots:
  void on_tableWidget_itemSelectionChanged();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The number of descriptive rows.
  static int descriptiveRowCount(const ResultTable& table);
  // Heading and value rows from row 1, each spanning `columns` columns.
  void writeDescriptiveRows(const ResultTable& table, int columns);
  void writeHeading(int row, const QString& text, int columns, bool bold);
  // From the current row; the row counter advances by one per header row.
  void writeHeaderGrid(const ResultTable& table, int offset, bool log);
  void writeBodyCell(int row, int column, const QString& text, bool isText, bool total);
  void showDefault(const ResultTable& table);
  void showLayered(const ResultTable& table);
  QTableWidgetItem* markedItem(const QString& text);

  QTableWidget* tableWidget = nullptr;
  QString copyText;
  bool defaultReport;
  bool showZeros;
  int firstBodyRow = 0;
  int currentRow = 0;
};
