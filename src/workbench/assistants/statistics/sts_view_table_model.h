#pragma once

// The table of the view window: the area-list table that leaves out, with a message each, the
// variables its output level cannot list.

#include <functional>

#include "sts_area_list_table_model.h"

class StsViewTableModel : public StsAreaListTableModel {
  Q_OBJECT

 public:
  // `accepts` answers for a variable's entity name whether the output level lists it.
  StsViewTableModel(QObject* parent, QList<TVpVariable*>* items, std::function<bool(const QString&)> accepts);

 protected:
  Verdict judge(const TVpVariable& record) override;

 private:
  std::function<bool(const QString&)> accepts_;
};
