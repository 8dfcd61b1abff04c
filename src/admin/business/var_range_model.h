#pragma once

// The valid ranges of one variable, minimum and maximum, edited in place
// without checks. An integer variable shows and stores whole numbers.

#include "business/business_export.h"
#include "business/flat_list_model.h"

class Range;
class TVpVariable;

class BUSINESS_VORADMIN_API VarRangeModel : public FlatListModel<Range> {
 public:
  VarRangeModel(QObject* parent, TVpVariable* variable);

  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  QVariant getItemData(Range* range, int column) const;

 private:
  bool isInteger() const;

  TVpVariable* variable_;
};
