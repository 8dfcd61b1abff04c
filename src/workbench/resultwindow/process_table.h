#pragma once

// The window in which the results of one run are looked at: a tree of the results on the left,
// and the chosen one on the right as a plain list ("List") and as the formatted report ("Table").

#include <QModelIndex>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "export_outcome.h"
#include "result_grid.h"
#include "result_table.h"
#include "workbench_windows.h"

class MainWindow;
class OutputResult;
class QAction;
class QFormLayout;
class QLabel;
class QTabWidget;
class QTableWidget;
class QTreeView;
class ReportWindow;
class TVorOutput;
class TVorSession;
class sortOrderForm;
class tableStyleForm;

class ProcessTable : public ResultWindowFrame {
  Q_OBJECT

 public:
  ProcessTable(MainWindow* mainWindow, std::vector<TVorOutput*> outputs, QWidget* parent = nullptr);

  // Hands the text of the program that made the results to the project's registry, which keeps
  // it for the statistics summary and the map analysis.
  static void keepProgramText(const std::string& text);

  // The outputs the last window was made for.
  static std::vector<TVorOutput*> runOutputs();
  // Entry k is the column group placed at position k: 0 totals, 1 categories, 2 not applicable,
  // 3 missing.
  static std::vector<std::int32_t> keyOrder();
  // The value of each of the first four characters; a missing or non-digit one counts as 0.
  static void setKeyOrder(const std::string& text);

  void fillResultTree(const std::vector<std::string>& names);
  void fillResultTables(const std::vector<std::string>& names, bool omitNotApplicable, bool omitMissing);
  void showResult(const std::string& name);
  void clearResultView();

  QString currentName() const { return currentName_; }
  std::vector<std::string> tableNames() const { return tableNames_; }
  const ResultTableMap& tables() const { return tables_; }
  QString copiedText() const { return copyText_; }
  tableStyleForm* styleForm() const { return styleForm_; }
  sortOrderForm* sortForm() const { return sortForm_; }
  ReportWindow* report() const { return report_; }

 public slots:
  void on_resultTree_clicked(const QModelIndex& index);
  void on_ContextMenuRequested(const QPoint& point);
  void on_selecTodo();
  void on_deselecTodo();
  void on_map();
  void on_tableWidget_itemSelectionChanged();
  void on_actionCSV_triggered();
  void on_actionCSVName_triggered();
  void on_actionExcel_triggered();
  void on_actionXML_triggered();
  void on_actionPDF_triggered();
  void on_actionJSON_triggered();
  void on_copy();
  void on_actionOrder_triggered();
  void applyTableStyle(int flag, std::vector<std::int32_t> keyVars, std::vector<bool> showedVars,
                       bool defaultReportEnabled, bool zerosEnabled);
  void applySortOrder(bool flag);

 protected:
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // The window's own texts in the current language.
  void retranslate();
  void buildForm();
  QAction* addExportAction(const QString& name, const QString& text, const QString& toolTip, const QString& icon);
  void fillListTable(const QString& name);
  void fitColumnTitles(const QStringList& titles);
  void showHeaderRows(const ResultTable& table);
  void addHeaderRow(const QString& label, const QString& value);
  void addHeaderField(const QString& label, const QString& text);
  void showReport(const QString& name);
  void showNotice(const QString& text);
  void clearTableTab();
  void removeHeaderRows();
  QModelIndex lastTreeIndex() const;
  void showOutputFileNotice(const QString& name);
  // Builds every table again from a new registration of the run.
  void rebuildTables(bool orderChanged, bool omitNotApplicable, bool omitMissing);
  // The display names of the tree's selected rows, in selection order.
  QStringList selectedNames() const;
  QString askSavePath(const QString& filter);
  // One file for the result shown, or one file per selected table into a chosen folder.
  void exportTables(const QString& filter, const QString& extension,
                    const std::function<ExportOutcome(const ResultTable&, const QString&)>& writer);

  MainWindow* mainWindow_;
  std::vector<TVorOutput*> outputs_;
  // Every output's display name, in output order.
  std::vector<std::string> displayNames_;
  // The session of the run shown: a later compile replaces the project's one.
  std::shared_ptr<TVorSession> session_;
  std::int32_t decimals_ = 2;
  // The separator chosen in the preferences; -1 while none is: the interface language's then.
  std::int32_t separator_ = -1;
  // The columns left out of the tables on show, kept for a rebuild in another language.
  bool omitNotApplicable_ = false;
  bool omitMissing_ = false;
  ResultTableMap tables_;
  std::vector<std::string> tableNames_;
  // The records and grids the tables point into, kept while the registry may forget them.
  std::vector<std::shared_ptr<OutputResult>> records_;
  std::vector<std::shared_ptr<ResultGrid>> grids_;
  // The notice of each result written to its program's file: written once per run, not on every
  // showing or refresh.
  std::map<QString, QString> outputFileNotices_;
  QString currentName_;
  QString copyText_;
  bool defaultReportEnabled_ = true;
  bool zerosEnabled_ = true;

  QTreeView* resultTree_ = nullptr;
  QTabWidget* tabWidget_ = nullptr;
  QWidget* tabVisual_ = nullptr;
  QFormLayout* formLayout_ = nullptr;
  QLabel* lblTitleText_ = nullptr;
  QLabel* lblDatabaseText_ = nullptr;
  QTableWidget* tableWidget_ = nullptr;
  QAction* actionOrder_ = nullptr;
  ReportWindow* report_ = nullptr;
  tableStyleForm* styleForm_ = nullptr;
  sortOrderForm* sortForm_ = nullptr;
};
