#pragma once

// The last page of the create-database wizard: the two creation options, "Save Scheme" and "Run".
// Run rebuilds the configuration's entities from the tree's marks, validates, makes sure the
// project on disk is the one being edited, creates the database under a progress dialog that can
// cancel, logs the run and opens the creation report.

#include <QPointer>
#include <QStringList>
#include <QWizardPage>

#include <memory>

class Config;
class Preferences;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class ReportCreateBdd;
class TVorDatabaseCreationInfo;
class TVorDataset;
class TVorDictionary;
class TVpEntity;

class RunCreateFinishPage : public QWizardPage {
  Q_OBJECT

 public:
  explicit RunCreateFinishPage(QWidget* parent = nullptr);
  ~RunCreateFinishPage() override;

  void initializePage() override;

  // What the last run handed to the engine, and the report window it opened (null once closed).
  std::shared_ptr<TVorDatabaseCreationInfo> creationInfo() const { return info_; }
  std::shared_ptr<TVorDictionary> runDictionary() const { return dictionary_; }
  ReportCreateBdd* lastReport() const { return report_; }
  // True while a creation runs; a second run is refused meanwhile.
  bool isRunning() const { return running_; }
  // Opens the report window of a run's report and ends the wizard; a window that cannot be made
  // is reported to the user, and the wizard then stays.
  void openReport(std::shared_ptr<TVorDataset> report);

 signals:
  void callSaveProjectJson();
  void callSaveAsProjectJson();
  // Starts the run, as "Run" does.
  void callRunShema();
  // Checks the configuration against the dictionary and the files; `show` confirms success too.
  void callValidateDictionaryConfig(bool show = false);

 private slots:
  void on_btnFinishRun_clicked();
  void on_btnSaveScheme_clicked();
  void onchkNoRange_clicked();
  void onchkNotAplicable_clicked();
  QStringList validateDictionaryConfig(bool show);

 private:
  void setUpForm();
  void runCreation();
  // Saves the project when it has no name or pending changes; true when it then has neither.
  bool settleProject();
  QWidget* progressParent();

  Preferences* preferences_;
  std::shared_ptr<TVorDatabaseCreationInfo> info_;
  std::shared_ptr<TVorDictionary> dictionary_;
  std::shared_ptr<TVorDataset> result_;
  QPointer<ReportCreateBdd> report_;
  bool running_ = false;

  QGroupBox* groupBox = nullptr;
  QCheckBox* chkNotAplicable = nullptr;
  QCheckBox* chkNoRange = nullptr;
  QLabel* lblDatabaseFile = nullptr;
  QPushButton* btnFinalSaveScheme = nullptr;
  QPushButton* btnFinishRun = nullptr;
};
