#pragma once

// The fields of a CSV source, one column, dragged onto the dictionary as new
// variables.

#include <QStringList>

#include "business/business_export.h"
#include "business/flat_list_model.h"

class QMimeData;
class TVpSourceField;

class BUSINESS_VORADMIN_API CsvPropertiesModel : public FlatListModel<TVpSourceField> {
 public:
  CsvPropertiesModel(QObject* parent, QList<TVpSourceField*>* fields);

  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  QStringList mimeTypes() const override;
  // One object per valid index: the name and the tag -1.
  QMimeData* mimeData(const QModelIndexList& indexes) const override;
  Qt::DropActions supportedDropActions() const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  QVariant getItemData(TVpSourceField* field, int column) const;
};
