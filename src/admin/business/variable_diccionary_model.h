#pragma once

// The variables of one entity in the dictionary window: five columns, four
// texts and the tag edited in place under the dictionary's naming rules, and
// variables dropped from the data-source and lookup panels added to the table
// and to the entity. Each accepted edit signals dataChanged and each added
// variable one row insertion; the window turns these into its changed flag.

#include <QStringList>

#include "business/business_export.h"
#include "business/flat_list_model.h"

class DictionaryUtil;
class QMimeData;
class TVpEntity;
class TVpVariable;
class Validate;
class ValueLabelElement;

class BUSINESS_VORADMIN_API VariableDiccionaryModel : public FlatListModel<TVpVariable> {
 public:
  VariableDiccionaryModel(QObject* parent, TVpEntity* entity, TVpEntity* root);
  ~VariableDiccionaryModel() override;

  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  QStringList mimeTypes() const override;
  // A drag from this table carries nothing.
  QMimeData* mimeData(const QModelIndexList& indexes) const override;
  bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                    const QModelIndex& parent) override;
  Qt::DropActions supportedDropActions() const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  QVariant getItemData(TVpVariable* variable, int column) const;
  // The resource path of the icon that marks the variable in column 0.
  QString iconPath(TVpVariable* variable) const;
  // Appends to the entity and the table each variable that the table does not
  // hold yet (same name, label and group); the model takes the variables, and
  // frees those it skips.
  void laodDataPrincipal(QList<TVpVariable*>* variables);
  // A new variable built from one payload text; the caller owns it.
  TVpVariable* loadJsonDrop(const QString& text);

 private:
  QList<ValueLabelElement*>* loadJsonDropCategties(const QVariant& value);
  bool refuseEdit(const QModelIndex& index, const QString& text);

  Validate* validate_;
  DictionaryUtil* dictionaryUtil_;
  TVpEntity* entity_;
  TVpEntity* root_;
};
