#pragma once

// The one main window of the workbench: a work area of sub-windows in the middle, docks at its
// sides, the ribbon on top and a status bar with a message area, the open project's file and a
// busy indicator. Every other window reaches it through MainWindow::instance.

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <vector>

#include "prefs/config_dialog.h"
#include "workbench_windows.h"

class LanguageManager;
class LanguagesDialog;
class QAction;
class QDockWidget;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QProgressBar;
class ToolTipButtonMenu;
class TVorOutput;
class TVpVariable;
namespace tt {
class TabToolbar;
}

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  // The registered window; one is made and registered when none is.
  static MainWindow* instance(QWidget* parent = nullptr);
  static void registerInstance(MainWindow* window);

  // Busy: a wait cursor, an endless busy display and the message until the next one. Not busy:
  // the arrow back, one override cursor popped and the message for two seconds.
  void setBusy(const QString& message, bool busy);

  void addLeftDockWidget(QDockWidget* dock);
  void addRightDockWidget(QDockWidget* dock);
  void placeLeftDockWidget(QDockWidget* dock);
  bool hasDockWidget(const QString& objectName) const;
  void removeDockWidgets(const QString& objectName);

  // Replaces the result table window by one for a run's outputs and program text.
  void showResultTable(const std::vector<TVorOutput*>& outputs, const QString& programText);
  ResultWindowFrame* resultWindow() const { return resultWindow_; }

  void rebuildRibbon();
  void showPreferences();
  void toggleViewMode();
  // Closes the docks and sub-windows of the open project or dictionary and forgets it.
  void closeWorkspace();
  void setPreferencesWindow(ConfigDialog* window);
  ConfigDialog* preferencesWindow() const { return preferencesWindow_; }
  void setLanguageManager(LanguageManager* manager);

  // Opens a project or a dictionary as readingDictionary does; true when it is loaded.
  bool openFile(const QString& path);
  // The Open Project dialog; the chosen file goes to readingDictionary.
  void openProjectDialog();
  // A new dictionary controller reads the dictionary at `path`; true when it did.
  bool openProjectDictionary(const QString& path);

  QMdiArea* mdiArea() const { return mdiArea_; }
  InformationPanel* infoPanel() const { return infoPanel_; }
  QString interfaceLanguage() const { return language_; }
  QAction* graphicsButton() const { return graphicsButton_; }
  tt::TabToolbar* ribbon() const { return ribbon_; }
  ToolTipButtonMenu* recentProjectsMenu() const { return recentProjectsMenu_; }
  QLabel* statusLabel() const { return statusLabel_; }
  QProgressBar* busyIndicator() const { return busyIndicator_; }

 signals:
  void saveClick();
  void saveAsClick();
  void signalDictIsDirty(bool dirty);
  void signalProjecIsDirty(bool dirty);

 public slots:
  void on_dictIsDirtyReceived(bool dirty);
  void on_projectIsDirtyReceived(bool dirty);

 private slots:
  // By value: closing the open file rebuilds the ribbon and its recent lists, which may hold the
  // very texts a caller passed.
  void readingDictionary(QString path, QString extension);
  void saveOpenDictionary();
  void saveAsOpenDictionary();
  void openRecentProcessFile(const QString& pathFile);
  void on_openRecentDictionary(const QString& path);
  void openRecentProject(int id);
  void handle_window_title_change(const QString& title);
  void onQuickViewVariable(TVpVariable* variable);
  void onCloseInfoAppProperties();
  void onClickInPreferences();
  void on_printDictionary();
  void on_openedFile();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void buildRibbon();
  // Fills the recent-project menu anew from the stored list, pruned of files that are gone.
  void buildRecentProjectsMenu();
  void makeInformationPanel();
  // Every work-area sub-window asked to close; true when none is left.
  bool closeSubWindows();
  // The closing question about unsaved dictionary changes; false when a save failed.
  bool askSaveDictionary();
  // The closing preferences: the first other sub-window takes over when they were active, their
  // sub-window leaves the work area, the window forgets them and rebuilds the ribbon.
  void closePreferencesWindow();
  QMdiSubWindow* subWindowOf(const QWidget* widget) const;

  QMdiArea* mdiArea_;
  InformationPanel* infoPanel_ = nullptr;
  tt::TabToolbar* ribbon_ = nullptr;
  QString language_;
  LanguagesDialog* settingsAccessor_;
  QPointer<ConfigDialog> preferencesWindow_;
  LanguageManager* languageManager_ = nullptr;
  QPointer<ResultWindowFrame> resultWindow_;
  int ribbonPage_ = 1;
  QAction* graphicsButton_ = nullptr;
  QAction* viewModeAction_ = nullptr;
  QAction* preferencesAction_ = nullptr;
  ToolTipButtonMenu* recentProjectsMenu_ = nullptr;
  QStringList recentProjects_;
  QProgressBar* busyIndicator_;
  QLabel* statusLabel_;
  QPointer<QWidget> dictionaryReport_;
  bool titleConnected_ = false;
  // Set once a close was accepted: the engine is stopped only then.
  bool closed_ = false;
};
