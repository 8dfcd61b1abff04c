#pragma once

// The eight project panels as the pages of a step-by-step wizard, a window of its own. Finish
// writes the project and keeps the wizard open; it goes away through its close button, Cancel or
// the switch to the tabs.

#include <QWizard>

#include "project_panels.h"

class ProjectCreationWizard : public QWizard {
  Q_OBJECT

 public:
  // Whether the project is new changes nothing in the wizard; the ribbon keeps that flag.
  ProjectCreationWizard(QWidget* parent, VorProjectModel* model, bool isNewProject);

  VorProjectModel* model() const { return panels_.model.get(); }
  const ProjectPanels& panels() const { return panels_; }
  bool validateCurrentPage() override;
  void accept() override;

 signals:
  void closeWizard(bool isFinish, QString path, bool changeView);
  void viewAsTabs(VorProjectModel* model);

 public slots:
  void cancelWizard();
  void nextWizardPage();
  void backWizardPage();
  void viewProjectTabs();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void retranslate();
  bool quitConfirmed();
  QString dictionaryLocation() const { return panels_.general->data()->dictionaryLocation; }

  ProjectPanels panels_;
  bool switchingToTabs = false;
  bool saved = false;
  QString errorText_;
  // The title before a language change: the file's path once there is one.
  QString pathTitle_;
};
