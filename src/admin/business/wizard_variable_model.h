#pragma once

// The variable lists of the wizards: name, label, alias (and group), each row
// with the mark that chooses the variable. The mark lives in the variable, so
// every model over the same variables shows the same marks; setting the check
// state toggles it, whatever the value given.

#include "business/business_export.h"
#include "business/flat_list_model.h"

class TVpEntity;
class TVpVariable;

class BUSINESS_VORADMIN_API WizardVariableModel : public FlatListModel<TVpVariable> {
 public:
  struct Shape {
    // Leaves out the entity's code, label and weight variables (names compared
    // exactly).
    bool withoutSpecial = true;
    // Name, label, alias, and with four columns the group.
    int columns = 3;
    // Only variables of level 1 carry a mark, which the view may toggle.
    bool levelOneOnly = false;
  };

  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  QVariant getItemData(TVpVariable* variable, int column) const;

 protected:
  WizardVariableModel(QObject* parent, TVpEntity* entity, QList<TVpVariable*>* variables, Shape shape);

 private:
  bool hasMark(const TVpVariable* variable) const;

  Shape shape_;
};
