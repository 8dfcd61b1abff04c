#pragma once

// The create-database wizard: where the database goes, the source data file, the entities and
// variables with their creation options, and the page that runs the creation. It keeps nothing of
// its own: the pages write the application state's creation configuration and the marks on the
// open dictionary's tree, where the run finds them. Cancel and Finish clear both; any other close
// leaves them for the next wizard.

#include <QWizard>

class QMoveEvent;
class TVpEntity;

class Runcreation : public QWizard {
  Q_OBJECT

 public:
  enum PageId { ParametersPage = 0, DataSourcePage = 1, VariablesPage = 2, FinishPage = 3 };

  explicit Runcreation(QWidget* parent = nullptr);

  // Compound and sequence off, no record type, every variable level 1 and not chosen, over the
  // whole subtree. The SDC mark stays.
  static void resetMarks(TVpEntity* entity);

 public slots:
  void cancelWizard();
  void accept() override;

 protected:
  void moveEvent(QMoveEvent* event) override;

 private:
  // The creation configuration goes and the marks are reset.
  static void clearCreation();
};
