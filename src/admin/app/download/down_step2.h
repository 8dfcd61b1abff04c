#pragma once

// The download wizard's second page: the whole database or the areas of a selection file, the
// selection file itself (chosen, or made in the selection builder over the chosen dictionary) and
// a filter expression written in the expression builder. Every choice goes straight into the
// database part of the download configuration.

#include <QList>
#include <QPointer>
#include <QWizardPage>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TVpEntity;
class ThreadedWorker;
class VortabFileDialog;

class DownStep2 : public QWizardPage {
  Q_OBJECT

 public:
  DownStep2(QWidget* parent, VortabFileDialog* dialog);

  void initializePage() override;

 signals:
  void callDownloadStep2();

 private slots:
  void loadConfigDownload();
  void on_checkSelectAll_clicked(bool checked);
  void on_checkSelectFile_clicked(bool checked);
  void on_btnNameFile_clicked();
  void on_btnNew_clicked();
  void on_btnExpresion_clicked();
  void on_txtExpresion_textChanged();
  void on_ExpressionClose();
  void on_ExpressionSave(QString expression);
  void on_SelectionSave(QString expression);
  void on_SelectionClose();
  QList<TVpEntity*>* getAllEntities(TVpEntity* entidad, QList<TVpEntity*>* lstEntity);
  void refreshDictionaryStructure();
  void finishedValidation(bool valid);
  void finishedHiloError(QString msg);

 private:
  void setTexts();

  VortabFileDialog* m_fileDialog;
  QPointer<ThreadedWorker> worker_;
  QGroupBox* groupBox = nullptr;
  QRadioButton* checkSelectAll = nullptr;
  QRadioButton* checkSelectFile = nullptr;
  QGroupBox* groupSelectFile = nullptr;
  QLineEdit* txtNameFile = nullptr;
  QPushButton* btnNameFile = nullptr;
  QPushButton* btnNew = nullptr;
  QGroupBox* groupExpresion = nullptr;
  QLineEdit* weightInput = nullptr;
  QPushButton* btnExpresion = nullptr;
};
