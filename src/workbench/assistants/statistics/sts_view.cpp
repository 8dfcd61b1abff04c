/*
 * Adapts the area-list window to the view command by replacing its keyword and texts and by
 * supplying a table model that checks variables against the output level.
 */
#include "sts_view.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QTableView>
#include <QVBoxLayout>

#include "sts_view_table_model.h"
#include "tfrm_project.h"
#include "view_level.h"

StsView::StsView(QWidget* parent) : StsAreaList(parent) {
  StsView::retranslate();
  keyword = "view ";
  windowName = "View ";
  listsOnlyItsLevel = true;
}

void StsView::retranslate() {
  StsAreaList::retranslate();
  setWindowTitle(tr("Easy Table - View"));
  distributionGrp->setTitle(tr("View"));
  titlePrefix = tr("View of ");
}

void StsView::closeEvent(QCloseEvent* event) {
  emit closeStsViewWindow();
  event->accept();
}

void StsView::setupOutputLevelBox(QVBoxLayout* box) {
  auto* inner = new QVBoxLayout();
  StsAreaList::setupOutputLevelBox(inner);
  box->addLayout(inner);
}

QAbstractItemModel* StsView::newTableModel() {
  // The output level is read on each call, not when the model is made, so a later change of level
  // applies to the same model.
  return new StsViewTableModel(this, variables, [this](const QString& entity) {
    return ViewLevel(TfrmProject::rootEntity(), outputLevelEntity()).accepts(entity);
  });
}
