#pragma once

// The frame of the database tool windows: an "Execution" tab with the input rows, the scheme row
// and the run row, and a "Report" tab holding the report pane. The rows several tools share (the
// dictionary, the pivot entity, the output folder) are made, checked and kept in scheme files
// here; each tool adds its own rows, reads and writes its scheme and calls the engine through
// `runTool`.

#include <QMainWindow>
#include <QPointer>
#include <QProgressDialog>

#include <functional>
#include <memory>

class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class TVorDataset;
class ToolsReport;

class DatabaseToolWindow : public QMainWindow {
  Q_OBJECT

 public:
  ToolsReport* reportPane() const { return report; }
  QTabWidget* tabs() const { return tabWidget; }
  // The busy dialog of the run under way, if the tool shows one.
  QProgressDialog* currentProgressDialog() const { return progressDialog; }

 protected:
  DatabaseToolWindow(QWidget* parent, const QString& name, const QString& title);

  // A titled input row; its layout receives the row's widgets.
  QHBoxLayout* addRow(const char* name, const QString& title, const char* layoutName, bool tightTitle = false);
  // A "..." button and a path line into `row`.
  QPushButton* addChooser(QHBoxLayout* row, const char* buttonName, QLineEdit** line, const char* lineName,
                          bool editable = false);
  // What the "Dictionary" row takes and the scheme of a dictionary tool keeps: the chooser's
  // filter, the scheme's type, and the suffix a scheme's dictionary must end in (any file when
  // empty) with the message shown when it does not.
  struct DictionaryRow {
    QString filter;
    QString schemeType;
    QString suffix;
    QString suffixMessage;
  };
  void addDictionaryRow(const DictionaryRow& row);
  // The "Pivot Entity" row `name`: the entities of the tool's databases.
  void addPivotEntityRow(const char* name);
  // The "Output Folder" row `name`: a folder chosen, or typed as well when `editable`.
  void addOutputFolderRow(const char* name, const char* layoutName, bool editable = false);
  // Adds the scheme row, the spacer and the run row after the input rows; their buttons call
  // `loadScheme`, `saveScheme` and `run`.
  void finishForm(bool spacerBeforeRun = true);

  // By default the scheme of a dictionary tool: its dictionary and output folder. Loading fills
  // the rows once both are there and exist and the dictionary has the suffix asked for; saving
  // needs both given.
  virtual void loadScheme();
  virtual void saveScheme();
  virtual void run() = 0;

  // Show "Missing: " and the first empty one of the rows named; true when each is given.
  bool dictionaryAndFolderGiven();
  bool pivotAndFolderGiven();
  // Lists the entities of each database in turn, each name once, and selects the first. A
  // database whose dictionary cannot be read is reported and left out.
  void fillPivotEntities(const QStringList& databases);
  // Selects a scheme's pivot entity; "Invalid pivot entity: " when the list lacks it.
  void selectPivotEntity(const QString& pivot);
  // A busy dialog titled `label` for the run, with no Cancel button until the tool gives it one.
  void openBusyDialog(const QString& label);
  void closeBusyDialog();

  // Runs `tool` with the window's buttons disabled, shows its report under `title` and `done`;
  // an exception's text alone is shown and the report tab keeps its state. `after` (the end of
  // the work's progress) runs in both cases as soon as the tool returns, before any message.
  void runTool(const std::function<std::shared_ptr<TVorDataset>()>& tool, const QString& title, const QString& done,
               const std::function<void()>& after = {});

  // A run processes events from inside the engine: the window stays open until it returns.
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  // Sets the texts the form was built with again, in the installed language; each tool adds its
  // title and its own rows' titles.
  virtual void retranslate();
  // The title of the input row `name` made.
  void setRowTitle(const char* name, const QString& title);

  QTabWidget* tabWidget = nullptr;
  QVBoxLayout* rows = nullptr;
  QPushButton* buttonLoadScheme = nullptr;
  QPushButton* buttonSaveScheme = nullptr;
  QPushButton* buttonRun = nullptr;
  QPushButton* buttonHelp = nullptr;
  ToolsReport* report = nullptr;
  QVBoxLayout* reportLayout = nullptr;
  QLineEdit* linePathDictionary = nullptr;
  QComboBox* comboBoxPivoteEntity = nullptr;
  QLineEdit* lineOutputFolder = nullptr;
  QPointer<QProgressDialog> progressDialog;
  // Set when the user asks the run under way to stop.
  bool cancelRequested = false;
  const int executionTabIndex = 0;
  const int reportTabIndex = 1;

 private:
  bool running = false;
  DictionaryRow dictionaryRow;
  // The names of the shared rows made, for their titles.
  const char* pivotRowName = nullptr;
  const char* outputRowName = nullptr;
};
