#pragma once

// The lookup tables of a project, one column "ID-LABEL", dragged onto the dictionary as lookup
// variables.

#include <QStringList>

#include "business/business_export.h"
#include "business/flat_list_model.h"

class QMimeData;
class TVpLookup;

class BUSINESS_VORADMIN_API LookupPropertiesModel : public FlatListModel<TVpLookup> {
 public:
  LookupPropertiesModel(QObject* parent, QList<TVpLookup*>* lookups);

  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  QStringList mimeTypes() const override;
  // One object per valid index: name, label, the tag "*" and the type "LOOKUP".
  QMimeData* mimeData(const QModelIndexList& indexes) const override;
  Qt::DropActions supportedDropActions() const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  QVariant getItemData(TVpLookup* lookup, int column) const;
};
