#pragma once

// Page 0 of the create-database wizard: where the new database goes (folder, name, project file
// name of the creation configuration), and "Run by Scheme": a scheme saved earlier replaces the
// configuration and runs from here, through a finish page of the page's own that is never shown.

#include <QWizardPage>

#include <memory>

#include "business/run_creation_business.h"

class Config;
class Preferences;
class QLineEdit;
class QPushButton;
class QShowEvent;
class RunCreateFinishPage;

class RuncreateDbParameters : public QWizardPage {
  Q_OBJECT

 public:
  explicit RuncreateDbParameters(QWidget* parent = nullptr);
  ~RuncreateDbParameters() override;

  void initializePage() override;
  // Next is offered once the page was shown or its location text changed, whatever the text.
  bool isComplete() const override;

 protected:
  void showEvent(QShowEvent* event) override;

 private slots:
  void on_btnFindLocation_clicked();
  void on_btnLoadScheme_clicked();
  void on_btnRunScheme_clicked();
  void on_txtLocation_finished();
  void on_txtLocation_textChanged(const QString& text);

 private:
  // The application state's creation configuration, made (generation type "both") when absent.
  static Config* configuration();
  void setComplete(bool complete);
  // The shell's refusal when no dictionary is open: false after its message.
  bool requireDictionary();
  // Reads the scheme file and installs its configuration; false after a message.
  bool loadScheme(const QString& path);

  Preferences* preferences_;
  RunCreationBusiness business_;
  // Never shown: Run and the check after a scheme load go through it.
  std::unique_ptr<RunCreateFinishPage> runPage_;
  QLineEdit* txtLocation_ = nullptr;
  QPushButton* btnFindLocation_ = nullptr;
  QPushButton* btnLoadScheme_ = nullptr;
  QPushButton* btnRunScheme_ = nullptr;
  bool complete_ = false;
};
