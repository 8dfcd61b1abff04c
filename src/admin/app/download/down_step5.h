#pragma once

// The download wizard's last page: saves the choices of the earlier pages as a "configDownload"
// scheme, which the first page loads again. The download itself is not carried out: Run says so.

#include <QWizardPage>

class QGroupBox;
class QPushButton;

class DownStep5 : public QWizardPage {
  Q_OBJECT

 public:
  explicit DownStep5(QWidget* parent);

  void initializePage() override;

 private slots:
  void on_btnRun_clicked();
  void on_btnLoadFileConfigDownload_clicked();
  void on_btnSaveFileConfigDownload_clicked();

 private:
  void setTexts();

  QGroupBox* groupBox = nullptr;
  QPushButton* bthRun = nullptr;
  QPushButton* btnSaveConfig = nullptr;
};
