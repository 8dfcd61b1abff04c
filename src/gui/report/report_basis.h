#pragma once

// The base of the dictionary report windows: a tool bar of report actions, an entity list beside
// the report table, a search footer and a status bar. It owns the table mechanics, the search with
// highlighting and stepping, and the choice of export by file suffix; what a report shows and how
// it is written are the subclass's.

#include <QBrush>
#include <QFont>
#include <QList>
#include <QMainWindow>
#include <QStringList>

#include <memory>

#include "main_reporter.h"
#include "report_content.h"
#include "report_file_exporter.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSplitter;
class QTableWidget;
class QTableWidgetItem;
class QToolBar;

class ReportBasis : public QMainWindow {
  Q_OBJECT

 public:
  explicit ReportBasis(QWidget* parent = nullptr);
  ~ReportBasis() override;

  // Chooses the export by the file's last suffix, without regard to case.
  ReportExportStatus exportToFile(const QString& fileName);
  // Runs the search again with the footer's text.
  void search();

 protected:
  struct Form {
    QAction* actionSave = nullptr;
    QAction* actionHmt = nullptr;
    QAction* actionExcel = nullptr;
    QAction* actionPrint = nullptr;
    QAction* actionPrintPreview = nullptr;
    QAction* actionHideFooter = nullptr;
    QSplitter* splitter = nullptr;
    QLabel* entitiesLabel = nullptr;
    QListWidget* entitiesList = nullptr;
    QTableWidget* tableWidget = nullptr;
    QGroupBox* searchWidget = nullptr;
    QLineEdit* searchBox = nullptr;
    QPushButton* buttonNext = nullptr;
    QPushButton* buttonPrevious = nullptr;
    QPushButton* buttonHighlight = nullptr;
    QCheckBox* checkBoxMatchCase = nullptr;
    QToolBar* mainToolBar = nullptr;
  };

  virtual void setHeaderCell(const QString& text, const QFont& font, int row, int rowHeight, int column,
                             Qt::Alignment alignment, const QColor& background);
  virtual void rebuildReport() = 0;
  virtual ReportExportStatus exportXlsx(const QString& fileName) = 0;
  virtual ReportExportStatus exportTxt(const QString& fileName) = 0;
  virtual ReportExportStatus exportCsv(const QString& fileName) = 0;
  virtual ReportExportStatus exportHtml(const QString& fileName) = 0;
  virtual ReportExportStatus exportPdf(const QString& fileName) = 0;
  virtual void setLabelValueRow(const QString& label, const QString& value, const QFont& font, int row) = 0;

  void keyPressEvent(QKeyEvent* event) override;

  void prepareTable(int rows, int columns);
  void clearTable();
  void appendSeparatorRow();
  void setCell(const QString& text, int row, int column, Qt::Alignment alignment, bool bold = false);
  QString cellText(int row, int column) const;
  // Sets a row's height, never below one line of the table's text.
  void setRowHeightAtLeast(int row, int height);
  // One row of cells per visible table row.
  QList<ReportRow> createCellCommonTable() const;
  void clearHighlights();
  void goToMatch(int step);

  // Label cells, for windows with `labelCells` set: the cell's item keeps its background, a label
  // shows the text escaped inside `wrapper` (one "%1"); `whole` becomes the tool tip when it is
  // wider than the column.
  void setLabelCell(const QString& wrapper, const QString& text, const QString& whole, int row, int column,
                    Qt::Alignment alignment);
  void addTextCell(const QString& text, int row, int column, Qt::Alignment alignment);
  // The text shortened to the column with an ellipsis; the tool tip carries the whole text.
  void addElidedCell(const QString& text, int row, int column, bool bold, Qt::Alignment alignment);
  static QString paragraphHtml(const QString& text);
  // Highlights the search text in every label of a visible row; returns the occurrences.
  int highlightLabels(const QString& text, Qt::CaseSensitivity sensitivity);
  // Makes the next (step 1) or previous (step -1) highlighted label current, at most one pass.
  void walkHighlights(int step);

  // The first row below the report header; searches start there.
  static constexpr int kFirstDataRow = 5;

  Form ui;
  MainReporter reporter;
  std::unique_ptr<ReportFileExporter> exporter;
  std::unique_ptr<ReportContent> content;
  int columnCount = 7;
  int headerRowCount = 8;
  int pressedRow = 0;
  int pressedColumn = 0;
  // Cells are labels with rich text, searched in every visible row.
  bool labelCells = false;
  bool returnMovedFocus = false;
  bool highlight = true;
  int currentMatch = -1;
  QList<QTableWidgetItem*> matches;
  QList<QTableWidgetItem*> highlightedItems;
  QList<QBrush> savedBackgrounds;
  const QStringList reportKinds{"xlsx", "html", "pdf", "csv", "txt", "doc"};
  QFont titleFont;
  QFont headingFont;

 protected slots:
  virtual void on_actionSave_triggered() = 0;
  void on_actionHideFooter_triggered();
  void on_TableClicked(const QModelIndex& index);
  void on_searchBox_textChanged(const QString& text);
  void on_checkBoxMatchCase_stateChanged(int state);
  void on_buttonHighlight_clicked();
  void on_buttonNext_clicked();
  void on_buttonPrevious_clicked();
  void on_searchBox_returnPressed();

 private:
  void setUpForm();
  void searchLabels(const QString& text);
};
