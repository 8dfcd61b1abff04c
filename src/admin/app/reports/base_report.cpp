/*
 * Connects presses on the grid to the click handler, hands the grid out to other windows and
 * answers export attempts with a failure naming the file.
 */
#include "base_report.h"

#include <QTableWidget>

BaseReport::BaseReport(QWidget* parent) : ReportBasis(parent) {
  setObjectName("BaseReport");
  connect(ui.tableWidget, &QTableWidget::pressed, this, &BaseReport::on_TableClicked);
}

void BaseReport::hideLeftSplit() {
  // A form without this panel is left as it is.
  if (QWidget* left = findChild<QWidget*>("leftSplit")) left->hide();
}

QTableWidget* BaseReport::table() const { return ui.tableWidget; }

ReportExportStatus BaseReport::notWritten(const QString& fileName) const {
  return ReportExportStatus::failure(tr("This window writes no report: %1").arg(fileName));
}
