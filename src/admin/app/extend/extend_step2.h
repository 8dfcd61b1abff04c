#pragma once

// The extend wizard's second page: the primary database's entity tree on the left, the secondary
// one's on the right. Entities dragged from the right tree onto an entity of the left one move
// there. A ".dicx" dictionary is checked against the dictionary schema first; a ".vxdb" database
// shows at once.

#include <QString>
#include <QWizardPage>

#include "entity_forest.h"

class QTreeView;
class TVpEntity;

class ExtendStep2 : public QWizardPage {
  Q_OBJECT

 public:
  explicit ExtendStep2(QWidget* parent);
  ~ExtendStep2() override;

  QTreeView* primaryTree() const { return treeViewDictionary1_; }
  QTreeView* secondaryTree() const { return treeViewDictionary2_; }

 signals:
  void callRefreshDictionary2Structure();
  void callLoadModelDictionary2(TVpEntity* newRoot);

 private slots:
  void refreshDictionary1Structure();
  void finishedValidation1(bool valid);
  void refreshDictionary2Structure();
  void finishedValidation2(bool valid);
  void finishedHiloError(QString message);
  void loadModelDictionary2(TVpEntity* newRoot);

 private:
  // The entity tree of the dictionary at `path`, owned by the page; the engine's exception passes
  // through.
  TVpEntity* readTree(const QString& path);
  // Shows a validated dictionary's tree, or tells that it is invalid; a failed read is told and
  // leaves the view as it was.
  void showValidated(bool valid, const QString& path, bool primary);
  void installPrimary(TVpEntity* root);
  void installSecondary(TVpEntity* root);

  QTreeView* treeViewDictionary1_ = nullptr;
  QTreeView* treeViewDictionary2_ = nullptr;
  // Every tree the page read; a moved entity belongs to both sides at once.
  EntityForest trees_;
};
