#pragma once

// The windows of other workbench subsystems as the shell meets them. Each subsystem fills its
// factory when it lands; until then the shell's own plain stand-ins are made, and tests fill the
// factories with recording stubs. A window's contract is its base class below.

#include <QDockWidget>
#include <QMainWindow>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class DictionaryController;
class QAction;
class QMdiArea;
class MainWindow;
class TVorEntity;
class TVorOutput;
class TVpVariable;
class VorProjectModel;

// The variable and entity information dock, object name "VarProperties". It keeps what it is
// given; the dictionary views' panel shows it.
class InformationPanel : public QDockWidget {
  Q_OBJECT

 public:
  explicit InformationPanel(const QString& title, QWidget* parent = nullptr);

  virtual void setTitleText(const QString& title);
  virtual void setVariable(TVpVariable* variable);
  // "Variable" or "Entity"; the kept title text becomes the window title.
  virtual void setKind(const QString& kind);

  QString titleText() const { return titleText_; }
  TVpVariable* variable() const { return variable_; }
  QString kind() const { return kind_; }

 signals:
  void closeAppProperties();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QString titleText_;
  TVpVariable* variable_ = nullptr;
  QString kind_;
};

// The statistics assistants. Each kind also emits its own close signal, named in the Basic
// Statistics page's table of kinds.
enum class StatisticsKind { Frequencies, CrossTab, Count, AreaList, View, Statistics, Average, Median, Maximum, Minimum };

class StatisticsWindowFrame : public QMainWindow {
  Q_OBJECT

 public:
  using QMainWindow::QMainWindow;

  virtual void setRootEntity(std::shared_ptr<TVorEntity> root) = 0;
  // The extra layout of the area-list kinds; nothing for the others.
  virtual void completeLayout() {}

 signals:
  void stsQuickViewVariable(TVpVariable* variable);
};

// The one result table window.
class ResultWindowFrame : public QMainWindow {
  Q_OBJECT

 public:
  using QMainWindow::QMainWindow;

 signals:
  void closeWindow();
};

// A program editor or an execute-set window: announces the file of each tab it closes.
class ProgramWindowFrame : public QMainWindow {
  Q_OBJECT

 public:
  using QMainWindow::QMainWindow;

  // Replaces the current document's text, which counts as modified; a window without one ignores it.
  virtual void setProgramText(const QString& text) { Q_UNUSED(text) }

 signals:
  void savedTabToClose(QString path);
};

// The area-selection window: announces its file when it closes.
class SelectionWindowFrame : public QMainWindow {
  Q_OBJECT

 public:
  using QMainWindow::QMainWindow;

  // True when the open dictionary could not be made a selection tree: the window is not shown.
  virtual bool hasDictionaryError() const { return false; }

 signals:
  void savedWinToClose(QString path);
};

// The map-composition viewer, object name "ShapeFileViewer".
class MapViewerFrame : public QMainWindow {
  Q_OBJECT

 public:
  using QMainWindow::QMainWindow;

  // Empties the layers of the map data the viewers share.
  virtual void clearSharedLayers() {}

 signals:
  void newmap();
};

// The command assistants the program window opens on text its editor hands over.
enum class AssistantKind { Define, Execute, Rundef, Table };

class AssistantWindowFrame : public QMainWindow {
  Q_OBJECT

 public:
  using QMainWindow::QMainWindow;

  // False when the text it was opened with could not be read.
  virtual bool isValid() const { return true; }

 signals:
  // The command text the assistant made.
  void saveAssistant(QString text);
};

struct WorkbenchWindows {
  // The controller of the dictionary file at `path`, parented to the main window.
  std::function<DictionaryController*(MainWindow* mainWindow, const QString& path)> dictionaryController;
  std::function<InformationPanel*(const QString& title)> informationPanel;
  // From the main window, the run's outputs and its program text.
  std::function<ResultWindowFrame*(MainWindow* mainWindow, const std::vector<TVorOutput*>& outputs,
                                   const QString& programText)>
      resultTable;
  // The report of the open dictionary's entities and variables.
  std::function<QWidget*(QWidget* parent)> dictionaryReport;
  std::function<StatisticsWindowFrame*(StatisticsKind kind, QWidget* parent)> statistics;
  // The File page's chart button over the work area: the action added to the page, with its own
  // menu of chart kinds.
  std::function<QAction*(QMdiArea* area, QObject* owner)> graphicsButton;
  // The project tabs (mode 0 custom, 1 standard) and the creation wizard. The tabs emit
  // closeWizardTabs(bool, QString), viewAsWizard(VorProjectModel*), savedProject(bool) and
  // projectChanges(), and answer the invokable setDictionaryLocation(QString) and onSavePressed();
  // the wizard emits closeWizard(bool, QString, bool) and viewAsTabs(VorProjectModel*).
  std::function<QWidget*(int mode, MainWindow* mainWindow, VorProjectModel* model, bool isNewProject)> projectTabs;
  std::function<QWidget*(MainWindow* mainWindow, VorProjectModel* model, bool isNewProject)> projectWizard;
  // The File page's windows over a file; an empty path makes a new program, execute set,
  // selection (its path in native separators) or map composition.
  std::function<ProgramWindowFrame*(const QString& path)> programEditor;
  std::function<ProgramWindowFrame*(const QString& path)> executeSet;
  std::function<SelectionWindowFrame*(const QString& path)> selectionBuilder;
  std::function<MapViewerFrame*(const QString& path)> mapViewer;
  // An assistant over the command text (may be empty), parented to the program window.
  std::function<AssistantWindowFrame*(AssistantKind kind, const QString& text, QWidget* parent)> assistant;
};

// The process-wide factories. A factory left empty makes nothing, except the information panel and
// the dictionary controller, whose empty factories make the shell's plain ones.
WorkbenchWindows& workbenchWindows();
