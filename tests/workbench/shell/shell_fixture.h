#pragma once

// What the main window's tests share: the workbench's start-up inside a test program, recording
// stand-ins for the windows of other subsystems, a project or a dictionary opened the quick way,
// and the ribbon read back as text.

#include <QMainWindow>
#include <QStringList>
#include <QWidget>

#include "workbench_windows.h"

class MainWindow;
class QToolButton;

namespace vortest::gui {

// Names, settings extension points, translations, icons and the engine, as main has them.
void startShell();

// What the stand-ins did, one line each ("statistics Frequencies", "root PROVINCE", ...).
QStringList& windowLog();

class StubStatisticsWindow : public StatisticsWindowFrame {
  Q_OBJECT

 public:
  StubStatisticsWindow(StatisticsKind kind, QWidget* parent);
  void setRootEntity(std::shared_ptr<TVorEntity> root) override;
  void completeLayout() override;

 signals:
  void closeStsFrequenciesWindow();
  void closeStsCrossTabWindow();
  void closeStsCountTabWindow();
  void closeAreaListWindow();
  void closeStsViewWindow();
  void closeStsStatisticsTabWindow();
  void closeStsAverageTabWindow();
  void closeStsMedianTabWindow();
  void closeStsMaximumTabWindow();
  void closeStsMinimumTabWindow();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  StatisticsKind kind_;
};

class StubResultWindow : public ResultWindowFrame {
  Q_OBJECT

 public:
  explicit StubResultWindow(int outputs);

 protected:
  void closeEvent(QCloseEvent* event) override;
};

// A program window with unsaved work whose user answers Cancel: it refuses every close.
class RefusingWindow : public QWidget {
  Q_OBJECT

 protected:
  void closeEvent(QCloseEvent* event) override;
};

// The current result of a registry over one named output, as a finished run leaves it.
void makeCurrentResult(const std::string& outputName);
// No run on display.
void forgetResults();

// Project tabs that record what the page asks of them and emit what the test tells them to.
class StubProjectTabs : public QWidget {
  Q_OBJECT

 public:
  Q_INVOKABLE void setDictionaryLocation(const QString& path);
  Q_INVOKABLE void onSavePressed();

 signals:
  void closeWizardTabs(bool flag, QString path);
  void viewAsWizard(VorProjectModel* model);
  void savedProject(bool saved);
  void projectChanges();
};

// Fills every factory with the stand-ins above and empties the log.
void installStubWindows();

// A JSON project with recent lists, its dictionary the fixture census, as opening leaves it.
void openFixtureProject(MainWindow& window);
// Nothing open, the project state cleared.
void closeEverything(MainWindow& window);

// The ribbon page's buttons, one line each: text, "on" or "off", "plain", "split" or "menu", and
// the menu's entries ("-" for a separator) in brackets.
QStringList pageButtons(MainWindow& window, int page);
QToolButton* ribbonButton(MainWindow& window, int page, const QString& text);

}  // namespace vortest::gui
