/*
 * Turns a table item into a report cell for export: text, background colour and boldness, where
 * demi-bold already counts as bold.
 */
#include "report_content.h"

#include <QFont>
#include <QTableWidgetItem>

namespace {

// Qt's weight scale: normal 50, demi-bold 63, bold 75.
constexpr int kBoldAbove = 57;

}  // namespace

ReportCell ReportCell::fromItem(const QTableWidgetItem& item) {
  ReportCell cell;
  cell.text = item.text();
  cell.background = item.background().color();
  cell.bold = item.font().weight() > kBoldAbove;
  return cell;
}
