/*
 * Adds an output-level check to the verdict of the area-list table.
 */
#include "sts_view_table_model.h"

#include "forms/util_forms.h"
#include "tvp_variable.h"

StsViewTableModel::StsViewTableModel(QObject* parent, QList<TVpVariable*>* items,
                                     std::function<bool(const QString&)> accepts)
    : StsAreaListTableModel(parent, items), accepts_(std::move(accepts)) {}

StsViewTableModel::Verdict StsViewTableModel::judge(const TVpVariable& record) {
  const Verdict verdict = StsAreaListTableModel::judge(record);
  // The base verdict comes first, so a record it already turns down brings no second message from
  // here. An empty `accepts_` must not be called and lets the record pass.
  if (verdict != Verdict::Keep || !accepts_ || accepts_(record.getEntityName())) return verdict;
  UtilForms::showErrorMessage(tr("Please, only variables belonging to the view level entity or above could be viewed"));
  return Verdict::Skip;
}
