#pragma once

// The administration tool's one top-level window: an MDI work area under the ribbon, docks on
// either side. It rebuilds its ribbon when the interface language changes and shows the
// preferences window inside the work area.

#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "admin_host.h"
#include "prefs/config_dialog.h"
#include "recent_files.h"

class DataSetToolBar;
class ProjectObjects;
class Runcreation;
class TfrmDictionary;
class ToolsToolBar;
class ToolTipButtonMenu;
class QDockWidget;
namespace tt {
class TabToolbar;
}

class MainWindow : public AdminHost {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  // The registered window; made with `parent` when none exists yet.
  static MainWindow* instance(QWidget* parent = nullptr);
  // Makes `window` (or none) the one instance() answers.
  static void registerInstance(MainWindow* window);
  // The registered window, or null: never makes one.
  static MainWindow* registeredInstance();

  bool hasDockWidget(const QString& objectName) const override;
  void removeAllDockWidgets() override;
  DataSetToolBar* dataSetToolBar() const { return dataSetToolBar_; }
  void setConfigDialog(ConfigDialog* dialog) { configDialog_ = dialog; }
  ConfigDialog* configDialog() const { return configDialog_; }
  void buildRibbon();
  // Removes the ribbon (deleted once control is back) and builds it again.
  void rebuildRibbon();
  tt::TabToolbar* ribbon() const { return ribbon_; }
  QMdiArea* mdiArea() const { return mdiArea_; }
  RecentFiles& recentFiles() { return recentFiles_; }
  bool isProjectOpened() const { return projectOpened_; }
  ToolsToolBar* toolsToolBar() const { return toolsToolBar_; }
  // Tells the windows that show the open dictionary that it goes away (dictionaryClosing).
  void endProject() override;

  // The project commands' steps.
  void openProjectFile(const QString& path);
  // Reads the project; the current one stays when the file is no project. True when read.
  bool loadProject(const QString& path);
  void checkLookupFiles();
  void rememberProjectLocation();
  void updateDictionaryDockTitle();
  void selectRootEntity();
  // Writes the open project to `path`: true when the whole file was written.
  bool writeProjectFile(const QString& path);
  // With unsaved changes, asks whether to save them first (titled `title`): Yes saves, No drops
  // them, Cancel answers false, as do a cancelled Save As and a failed save.
  bool settleUnsavedChanges(const QString& title) override;
  // The controller of the last project command.
  TfrmDictionary* dictionaryWindow() const;
  // The create-database wizard opened last, until it closes.
  Runcreation* creationWizard() const;
  // Asks for a data file of `kind` ("CSPRO", "SPSS", "STATA") under `filter` and connects it to
  // the project; a cancelled dialog leaves the project without data source.
  void connectDataFile(const QString& filter, const QString& kind);
  // The layout of an opened project's CSPro source: published with its record types.
  void publishProjectLayout();

 public slots:
  void addDictionaryWidget(QDockWidget* dw) override;
  void changeMDIView();
  void addDataSetPropertiesWidget(QDockWidget* dw) override;
  void readingProject();
  void saveProjectJson() override;
  void saveAsProjectJson() override;
  void runCreationForm();
  void runConsistency();
  void closeRunCreationForm() override;
  void showProperties();
  void deleteJoinedVariables();
  bool doOpenDictionary(const QString& directory);
  void doOpenDictionaryFile(const QString& directory, const QString& type);
  void doOpenCsvPropertiesWidget();
  void doOpenSPSSPropertiesWidget();
  void doOpenLookupFile();
  void openRecentDictionary(int id);
  void doOpenPreferencesDlg();
  void doOpenVariablesReportDlg();
  void newProjectForm();
  void convertDicToDicx();
  void convertWpxToDicx();
  void convertDdfToDcf();
  void convertWipToDada();
  void convertDicxToDada();
  void convertDicxToDic();
  void convertDicxToWxp();
  void convertDadaToWip();
  void convertDadaToJson();
  void on_convertDicxToVxdb();
  void slotUpdateFlagSaveDictionary(bool* ischange) override;
  void onClickInPreferences();

 signals:
  // The recent project number id was asked for; the project commands answer it.
  void recentProjectRequested(int id);
  // The open dictionary is about to be replaced or closed: windows showing it close now.
  void dictionaryClosing();

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void showStatusGreeting();
  void buildRecentProjectsMenu();
  // A dictionary window controller of this window, its CSPro requests sent to the DATASET
  // DEFINITION page.
  TfrmDictionary* newDictionaryWindow();
  // Takes over the project the reader published; the empty one it read into and the project shown
  // until now go, but for the objects the read project keeps.
  void adoptReadProject(ProjectObjects* empty);
  // The opened project's layout and its selectable root entity.
  void showOpenedProject();

  QMdiArea* mdiArea_;
  RecentFiles recentFiles_;
  tt::TabToolbar* ribbon_ = nullptr;
  QString language_;
  // The status bar's greeting as last shown, so that a change of language replaces it and
  // nothing a window has written there since.
  QString statusGreeting_;
  QPointer<ConfigDialog> configDialog_;
  DataSetToolBar* dataSetToolBar_ = nullptr;
  ToolsToolBar* toolsToolBar_ = nullptr;
  bool projectOpened_ = false;
  QStringList recentProjects_;
  ToolTipButtonMenu* recentProjectsMenu_ = nullptr;
  ProjectObjects* project_ = nullptr;
  QPointer<TfrmDictionary> dictionaryWindow_;
  QPointer<Runcreation> creationWizard_;
};
