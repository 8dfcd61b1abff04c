#include "sts_view.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QTableView>
#include <QVBoxLayout>

#include "forms/util_forms.h"
#include "tfrm_project.h"
#include "tvp_variable.h"
#include "view_level.h"

StsView::StsView(QWidget* parent) : StsAreaList(parent) {
  setWindowTitle(tr("Easy Table - View"));
  distributionGrp->setTitle(tr("View"));
  keyword = "view ";
  windowName = "View ";
  titlePrefix = tr("View of ");
  listsOnlyItsLevel = true;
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

void StsView::on_RowsInsert(const QModelIndex& parent, int first, int last) {
  TVpVariable* record = recordAt(tableView->model()->index(first, 0));
  if (record && !ViewLevel(TfrmProject::rootEntity(), outputLevelEntity()).accepts(record->getEntityName())) {
    // The list stays as it was: a new model over it leaves the refused row out.
    keepRecord(record);
    installTableModel();
    UtilForms::showErrorMessage(tr("Please, only variables belonging to the view level entity or above could be viewed"));
    return;
  }
  StsAreaList::on_RowsInsert(parent, first, last);
}
