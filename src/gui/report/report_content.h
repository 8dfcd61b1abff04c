#pragma once

// What a report window hands to its exporter for one export: a copy of the visible table.

#include <QColor>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QTableWidgetItem;

struct ReportCell {
  QString name;
  QString text;
  // Black when the item has no background brush.
  QColor background;
  QString tip;
  bool bold = false;

  static ReportCell fromItem(const QTableWidgetItem& item);
};

using ReportRow = QList<ReportCell>;

struct ReportContent {
  ReportContent() = default;
  ReportContent(const QString& heading, const QString& title) : title(title), heading(heading) {}

  // Leading rows that no export writes.
  int skipRows = 0;
  // The report's kind; the workbook's sheet name.
  QString title;
  QString heading;
  QStringList headers;
  // Descriptive (label, value) lines above the table.
  QList<QPair<QString, QString>> info;
  QList<ReportRow> rows;

  QString infoLabel(int index) const { return info.value(index).first; }
  QString infoValue(int index) const { return info.value(index).second; }
};

// Whether an export wrote its whole file, and if not, why.
struct ReportExportStatus {
  bool success = true;
  QString error;

  static ReportExportStatus failure(const QString& text) { return {false, text}; }
};
