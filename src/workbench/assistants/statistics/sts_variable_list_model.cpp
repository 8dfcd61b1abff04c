#include "sts_variable_list_model.h"

#include "drag_payload.h"
#include "forms/util_forms.h"

StsVariableListModel::StsVariableListModel(QObject* parent, QList<TVpVariable*>* items)
    : VariablesEasySpecModel(parent, items, false) {}

StsVariableListModel::Verdict StsVariableListModel::judge(const TVpVariable& record) {
  if (!DragPayloadReader::isEntityRecord(record)) return Verdict::Keep;
  UtilForms::showErrorMessage(
      tr("The entity [ %1 ] cannot be tabulated; drop one of its variables instead").arg(record.getFullName()));
  return Verdict::RefuseDrop;
}
