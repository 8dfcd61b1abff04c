#pragma once

// The properties dialog of one entity: General and Documentation tabs that write into the entity
// at once; Ok keeps the edits and marks the dictionary changed, Cancel asks and may give the
// entity its snapshot back. It makes itself application-modal and frees itself when closed.
#include "base_tab_dialog.h"

class QTabWidget;
class TVpEntity;

class TabDialogEntityProperties : public BaseTabDialog {
  Q_OBJECT

 public:
  TabDialogEntityProperties(QWidget* parent, TVpEntity* entity);
  ~TabDialogEntityProperties() override;

  bool isModified() const;

 public slots:
  void accept() override;
  void reject() override;

 signals:
  void signalChangeFlagSaveDictionary(bool* changed);

 private:
  void unselectListed();
  void markChanged();

  QTabWidget* tabWidget_;
  TVpEntity* entityBackup_;
  TVpEntity* entity_;
};
