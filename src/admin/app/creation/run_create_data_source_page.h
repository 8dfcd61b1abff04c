#pragma once

// Page 1 of the create-database wizard: the source data file of the creation configuration, shown
// and edited in the field. For CSV, SPSS and STATA sources it starts as the project's data file;
// "..." lists the files of the project's kind of source. Next waits until the field names a file.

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
  // Next is offered exactly when a file exists at `path`.
  void checkDataFile(const QString& path);

 public slots:
  void on_btnOpenDataSource_clicked();

 protected:
  void showEvent(QShowEvent* event) override;

 private slots:
  void on_txtFileDataSource_textChanged(const QString& text);

 private:
  // The data files of the project's kind of source, for "...".
  static QString kindFilter(const QString& type);

  Preferences* preferences_;
  QLineEdit* txtFileDataSource_ = nullptr;
  QPushButton* btnOpenDataSource_ = nullptr;
  bool complete_ = false;
};
