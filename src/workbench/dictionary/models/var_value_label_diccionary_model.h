#pragma once

// The categories of one variable as a code and label table. Edits change the variable's own
// elements; each edit is announced by editedItem after dataChanged.

#include <QAbstractItemModel>
#include <QList>

#include "value_label_element.h"

class TVpVariable;

class VarValueLabelDiccionaryModel : public QAbstractItemModel {
  Q_OBJECT

 public:
  VarValueLabelDiccionaryModel(QObject* parent, TVpVariable* variable);

  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
  QModelIndex parent(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

  // The first element of [first, last) whose trimmed code and trimmed label equal `element`'s;
  // `last` when there is none.
  template <class Iterator>
  static Iterator findEqualValueLabel(Iterator first, Iterator last, const ValueLabelElement& element) {
    for (; first != last; ++first)
      if ((*first)->getCode().trimmed() == element.getCode().trimmed() &&
          (*first)->getLabel().trimmed() == element.getLabel().trimmed())
        return first;
    return last;
  }

 signals:
  void editedItem(ValueLabelElement* element);

 private:
  static ValueLabelElement* elementOf(const QModelIndex& index);

  QList<ValueLabelElement*> rows_;
};
