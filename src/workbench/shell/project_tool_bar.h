#pragma once

// The Project page: new projects (custom, standard, through the wizard), opening one, saving the
// project being edited and showing the open one as tabs. One project window is current at a time.

#include <QPointer>
#include <QString>
#include <QWidget>

class MainWindow;
class NewProjectButtonMenu;
class QAction;
class ToolTipButtonMenu;
class VorProjectModel;
namespace tt {
class Page;
}

class ProjectToolBar : public QWidget {
  Q_OBJECT

 public:
  ProjectToolBar(tt::Page* page, ToolTipButtonMenu* recentProjects, bool projectLoaded, MainWindow* mainWindow);

 signals:
  void dictionaryFile(QString path);

 public slots:
  void on_enableSaveButton(bool enabled);

 private slots:
  void readProject();
  void newProject();
  void save();
  void saveAs();
  void show();
  void onCreateCustomProject();
  void onCreateStandardProject();
  void onWizardCreateProject();
  void onCloseNewProjectWizard(bool isFinish, QString path, bool changeView);
  void onCloseNewProjectWizardTabs(bool flag, QString path);
  void changeToTabs(VorProjectModel* model);
  void changeToWizard(VorProjectModel* model);
  void onSavedProject(bool saved);
  void onProjectChanges();

 private:
  // Runs `slot` of the page, once the open project, when there is one, has been closed; nothing
  // when the user keeps it.
  void afterClosingTheProject(const char* slot);
  void createProject(int mode);
  void openInWorkArea(QWidget* tabs);
  void connectWizard(QWidget* wizard);

  MainWindow* mainWindow_;
  NewProjectButtonMenu* newMenu_;
  QAction* new_;
  QAction* open_;
  QAction* save_;
  QAction* saveAs_;
  QAction* show_;
  bool projectLoaded_;
  bool newProjectMode_ = true;
  bool changesPending_ = false;
  QPointer<QWidget> tabsWindow_;
  QPointer<QWidget> projectWindow_;
};
