#pragma once

// The download wizard's third page: the chosen dictionary as the entity tree the other pages work
// on (built once the dictionary passed its check), with a context menu that makes each entity
// selectable or not and marks it to be dropped from the downloaded database or not.

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWizardPage>

class QGroupBox;
class QMenu;
class QTreeView;
class ThreadedWorker;
class dictionaryTreeModelDownload;

class DownStep3 : public QWizardPage {
  Q_OBJECT

 public:
  DownStep3(QWidget* parent, QString dictionaryPath);

  void initializePage() override;

  QTreeView* treeView() const { return treeViewSelectFilters; }
  // The context menu for the current entity (owned by the page), or null without a selection.
  QMenu* buildEntityMenu();

 signals:
  void callDownloadStep3();

 private slots:
  void refreshDictionaryStructure();
  void finishedValidation(bool valid);
  void finishedHiloError(QString msg);
  void on_btnSelectable_clicked();
  void on_btnNotSelectable_clicked();
  void on_btnDelete_clicked();
  void on_btnNotDelete_clicked();
  void slotCustomMenuEntityRequested(QPoint selected);
  void loadConfigDownload();

 private:
  // Sets one flag on the entity of the current index, with the view's updates held meanwhile.
  template <typename Set>
  void setOnCurrentEntity(Set set);

  QString dictionaryPath_;
  QPointer<ThreadedWorker> worker_;
  dictionaryTreeModelDownload* model_ = nullptr;
  QGroupBox* groupBox = nullptr;
  QTreeView* treeViewSelectFilters = nullptr;
};
