#pragma once

// The frame of the database tool windows: an "Execution" tab with the input rows, the scheme row
// and the run row, and a "Report" tab holding the report pane. Subclasses add their input rows,
// check them, keep them in scheme files and call the engine through `runTool`.

#include <QMainWindow>

#include <functional>
#include <memory>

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

 protected:
  DatabaseToolWindow(QWidget* parent, const QString& name, const QString& title);

  // A titled input row; its layout receives the row's widgets.
  QHBoxLayout* addRow(const char* name, const QString& title, const char* layoutName, bool tightTitle = false);
  // A "..." button and a path line into `row`.
  QPushButton* addChooser(QHBoxLayout* row, const char* buttonName, QLineEdit** line, const char* lineName,
                          bool editable = false);
  // Adds the scheme row, the spacer and the run row after the input rows.
  void finishForm(bool spacerBeforeRun = true);

  // Runs `tool` with the window's buttons disabled, shows its report under `title` and `done`;
  // an exception's text alone is shown and the report tab keeps its state. `after` (the end of
  // the work's progress) runs in both cases as soon as the tool returns, before any message.
  void runTool(const std::function<std::shared_ptr<TVorDataset>()>& tool, const QString& title, const QString& done,
               const std::function<void()>& after = {});

  // A run processes events from inside the engine: the window stays open until it returns.
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  // Sets the texts the form was built with again, in the installed language; each tool adds its
  // title and its rows' titles.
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
  const int executionTabIndex = 0;
  const int reportTabIndex = 1;

 private:
  bool running = false;
};
