#pragma once

// Page 1 of the create-database wizard: the source data file of the creation configuration. For
// CSV, SPSS and STATA sources it is the project's data file unless the user picks another; Next
// waits until something exists at the typed path.

#include <QWizardPage>

class Preferences;
class QLineEdit;
class QPushButton;
class QShowEvent;

class RunCreateDataSourcePage : public QWizardPage {
  Q_OBJECT

 public:
  explicit RunCreateDataSourcePage(QWidget* parent = nullptr);

  void initializePage() override;
  bool isComplete() const override;
  // Next is offered exactly when a file or folder exists at `path`.
  void checkDataFile(const QString& path);

 public slots:
  void on_btnOpenDataSource_clicked();

 protected:
  void showEvent(QShowEvent* event) override;

 private slots:
  void on_txtFileDataSource_textChanged(const QString& text);

 private:
  Preferences* preferences_;
  QLineEdit* txtFileDataSource_ = nullptr;
  QPushButton* btnOpenDataSource_ = nullptr;
  bool complete_ = false;
};
