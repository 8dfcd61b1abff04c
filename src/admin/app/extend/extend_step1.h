#pragma once

// The extend wizard's first page: shows the primary database and chooses the secondary one, which
// the wizard needs before it goes on.

#include <QWizardPage>

#include <memory>

class ExtendStep2;
class QLabel;
class QLineEdit;
class VortabFileDialog;

class ExtendStep1 : public QWizardPage {
  Q_OBJECT

 public:
  ExtendStep1(QWidget* parent, ExtendStep2* step2);
  ~ExtendStep1() override;

  void initializePage() override;

 private slots:
  void on_btnSecondaryDb_clicked();

 private:
  ExtendStep2* step2_;
  std::unique_ptr<VortabFileDialog> lastDialog_;
  QLabel* lblDictionary_ = nullptr;
  QLineEdit* txtNameSecodaryDb_ = nullptr;
};
