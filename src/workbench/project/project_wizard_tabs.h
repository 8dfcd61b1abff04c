#pragma once

// The eight project panels as tabs of one form, shown in a sub-window of the work area. Edits a
// new project, one handed over by the wizard, or the project that is open.

#include <QPushButton>
#include <QTabWidget>
#include <QWidget>

#include "project_panels.h"

class ProjectWizardTabs : public QWidget {
  Q_OBJECT

 public:
  // Mode 0 a custom project, 1 a standard project. A given model's records are shown and shared.
  ProjectWizardTabs(int mode, QWidget* parent, VorProjectModel* model, bool isNewProject);
  // The form of the project that is open.
  explicit ProjectWizardTabs(QWidget* parent);

  VorProjectModel* model() const { return panels_.model.get(); }
  const ProjectPanels& panels() const { return panels_; }
  // The ribbon puts the loaded dictionary into a new project.
  Q_INVOKABLE void setDictionaryLocation(const QString& path);

 signals:
  void closeWizardTabs(bool isNew, QString dictionaryLocation);
  void viewAsWizard(VorProjectModel* model);
  void savedProject(bool saved);
  void projectChanges();

 public slots:
  void onSavePressed();
  void onOkPressed();
  void onCancelPressed();
  void onTabClicked(int index);
  void onProjectTabChanged();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void buildForm();
  void retranslate();
  void connectPanels();
  void updateTitle();
  void closeHost();
  void makeStandardFolders() const;

  ProjectPanels panels_;
  QTabWidget* projectWizard;
  QWidget* wdBtns;
  QPushButton* btnOk;
  QPushButton* btnSaveAs;
  QPushButton* btnCancel;
  bool standardProject = false;
  bool handingOver = false;
  bool isNewProject = false;
  // Empty until the project has a file: the title is then the kind of new project.
  QString projectPath_;
  bool pathTitle_ = false;
  bool starred_ = false;
};
