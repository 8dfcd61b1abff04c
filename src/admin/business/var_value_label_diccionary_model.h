/*
 * Declares an editable table over the label elements of a variable, where an edit changes the
 * element itself and no separate save step follows.
 */
#pragma once

// The value labels of one variable, code and label, edited in place without
// checks.

#include "business/business_export.h"
#include "business/flat_list_model.h"

class TVpVariable;
class ValueLabelElement;

class BUSINESS_VORADMIN_API VarValueLabelDiccionaryModel : public FlatListModel<ValueLabelElement> {
 public:
  VarValueLabelDiccionaryModel(QObject* parent, TVpVariable* variable);

  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // Column 0 gives the code, column 1 the label; a null element or another column gives an invalid
  // QVariant.
  QVariant getItemData(ValueLabelElement* element, int column) const;
};
