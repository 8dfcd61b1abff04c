#pragma once

// The dictionary report: the entities of the dictionary on the left and, for every entity the user
// ticks, a block of rows in the report table: the entity, its variables with their properties and
// their value labels (shown only in the extended view).

#include <QStringList>

#include "report_basis.h"
#include "report_dictionary.h"

class QListWidgetItem;
class QRadioButton;

class ReportVariables : public ReportBasis {
  Q_OBJECT

 public:
  explicit ReportVariables(const ReportDictionary& dictionary, QWidget* parent = nullptr);

 protected:
  void setHeaderCell(const QString& text, const QFont& font, int row, int rowHeight, int column,
                     Qt::Alignment alignment, const QColor& background) override;
  void rebuildReport() override;
  ReportExportStatus exportXlsx(const QString& fileName) override;
  ReportExportStatus exportTxt(const QString& fileName) override;
  ReportExportStatus exportCsv(const QString& fileName) override;
  ReportExportStatus exportHtml(const QString& fileName) override;
  ReportExportStatus exportPdf(const QString& fileName) override;
  void setLabelValueRow(const QString& label, const QString& value, const QFont& font, int row) override;

 protected slots:
  void on_actionSave_triggered() override;

 private slots:
  void onMarkClicked();
  void on_ItemClicked(QListWidgetItem* item);
  void onSummaryToggle(bool checked);
  void onExtendedToggle(bool checked);

 private:
  void setupToolBarExtras();
  void setColumnWidths();
  void setTitleAndHeader();
  void setReportTitle(const QString& text, int row, int column);
  void fillHeader();
  QString titleText() const;
  void addEntity(const ReportEntityFacts& entity);
  void addEntityHeaderRow(const ReportEntityFacts& entity);
  void addVariableRow(const ReportVariableFacts& variable, int number);
  void addValueLabels(const ReportVariableFacts& variable);
  // The first entity row from the report's data on whose name is `name`; -1 when none.
  int findEntityRow(const QString& name) const;
  void removeEntityBlock(int row);
  void renumberFrom(int row);
  void setAllChecks(bool checked);
  void showMarkAll(bool checked);
  void filterRows(bool hideLabels);
  ReportExportStatus exportAs(int kind, const QString& fileName);
  const ReportEntityFacts* entityNamed(const QString& name) const;

  ReportDictionary dictionary;
  QAction* markAllAction = nullptr;
  int entityCounter = 1;
  QRadioButton* summaryButton = nullptr;
  QRadioButton* extendedButton = nullptr;
  QStringList columnCaptions;
};
