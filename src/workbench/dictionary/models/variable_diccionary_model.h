#pragma once

// The variables of one entity as a five-column table (name, alias, group, label, tag) with type
// icons. Names, aliases and groups are checked against the whole dictionary before they are
// stored; labels are free text. Rows drag as variable items with the entity's name and level.

#include <QAbstractItemModel>
#include <QList>

#include "names/validate.h"

class TVpEntity;
class TVpVariable;

class VariableDiccionaryModel : public QAbstractItemModel {
  Q_OBJECT

 public:
  enum Column { NameColumn = 0, AliasColumn, GroupColumn, LabelColumn, TagColumn };

  // Shows `entity`'s variable records as they are now; `root` is the dictionary's root record.
  VariableDiccionaryModel(QObject* parent, TVpEntity* entity, TVpEntity* root);

  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
  QModelIndex parent(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  QStringList mimeTypes() const override;
  QMimeData* mimeData(const QModelIndexList& indexes) const override;

  // The number of digits tags are padded to with "0".
  void setTagWidth(int digits) { tagWidth_ = digits; }
  // The digits of the number of variables of the whole dictionary under `root`.
  static int tagWidthOf(TVpEntity* root);

 private:
  static TVpVariable* recordOf(const QModelIndex& index);
  // True when `text` may become `variable`'s name, alias or group; otherwise a message was shown.
  bool acceptsName(const TVpVariable* variable, int column, const QString& text);
  QString iconPath(const TVpVariable& variable) const;

  TVpEntity* entity_;
  TVpEntity* root_;
  QList<TVpVariable*> rows_;
  Validate validate_;
  int tagWidth_ = 0;
};
