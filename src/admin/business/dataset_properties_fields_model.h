#pragma once

// The fields of a data set, with label and tag, filtered to one record; dragged
// onto the dictionary as new variables. The tag is the field's place in the
// whole field list, which the model writes into every field it is given.

#include <QJsonArray>
#include <QStringList>

#include "business/business_export.h"
#include "business/flat_list_model.h"

class QMimeData;
class TVpSourceField;

class BUSINESS_VORADMIN_API DatasetPropertiesFieldsModel : public FlatListModel<TVpSourceField> {
 public:
  // `record` "*" keeps every field; any other text keeps the fields of that
  // record (case counts).
  DatasetPropertiesFieldsModel(QObject* parent = nullptr, QList<TVpSourceField*>* fields = nullptr,
                               const QString& record = QStringLiteral("*"));

  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  QStringList mimeTypes() const override;
  // One object per valid index, describing the field in full.
  QMimeData* mimeData(const QModelIndexList& indexes) const override;
  Qt::DropActions supportedDropActions() const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  QVariant getItemData(TVpSourceField* field, int column) const;
  // The categories text (tab-separated entries of a code, a blank and a label)
  // as objects.
  QJsonArray laodDataCategories(TVpSourceField* field) const;

 private:
  int tagWidth_ = 1;
};
