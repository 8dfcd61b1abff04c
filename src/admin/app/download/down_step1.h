#pragma once

// The download wizard's first page: the dictionary the download starts from, the folder that
// receives the downloaded database, and the loading of a saved download scheme, which replaces
// the whole download configuration and is put onto the entity tree at once.

#include <QString>
#include <QWizardPage>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class DownStep1 : public QWizardPage {
  Q_OBJECT

 public:
  DownStep1(QWidget* parent, QString dictionaryPath);

  void initializePage() override;

 private slots:
  void on_btnName_clicked();
  void on_btnLoadScheme_clicked();

 private:
  void setTexts();
  // Checks the configured paths, shows the folder and puts the entity choices onto the tree.
  void refreshConfiguration();

  QString dictionaryPath_;
  QLabel* lblDictionary = nullptr;
  QLineEdit* txtName = nullptr;
  QPushButton* btnName = nullptr;
  QPushButton* btnLoadSchema = nullptr;
  QGroupBox* groupBox = nullptr;
  QGroupBox* groupBox_2 = nullptr;
  QGroupBox* groupBox_3 = nullptr;
};
