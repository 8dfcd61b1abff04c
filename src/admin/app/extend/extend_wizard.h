#pragma once

// The wizard that grafts entities of a secondary database's dictionary onto the entity tree of a
// primary one: choose the secondary database, drag entities between the two trees, mark the
// variables of the extended tree. Finishing writes nothing yet; it says the step is in
// construction.

#include <QString>
#include <QWizard>

class ExtendStep1;
class ExtendStep2;
class ExtendStep3;
class VortabFileDialog;

class ExtendWizard : public QWizard {
  Q_OBJECT

 public:
  // `primary` holds the chosen primary database. The pages read it while they are built; the
  // engine's exception passes through, and then no wizard exists.
  ExtendWizard(QWidget* parent, VortabFileDialog& primary);
  ~ExtendWizard() override;

  QString dictionaryPath() const { return primaryPath_; }
  ExtendStep1* step1() const { return step1_; }
  ExtendStep2* step2() const { return step2_; }
  ExtendStep3* step3() const { return step3_; }

  void accept() override;

 public slots:
  void cancelWizard();

 protected:
  void moveEvent(QMoveEvent* event) override;

 private:
  QString primaryPath_;
  ExtendStep3* step3_ = nullptr;
  ExtendStep2* step2_ = nullptr;
  ExtendStep1* step1_ = nullptr;
};
