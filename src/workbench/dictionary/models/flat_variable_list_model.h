#pragma once

// What the drop lists of the assistants and statistics windows share: a flat list of record
// pointers (row i carries the i-th record), drops on items and on the empty area, the payload type,
// and the steps of a drop. The model owns no record: each record a drop adds is announced by its
// own rowsInserted and belongs from then on to the window that takes it from the new row; records
// left out, refused or found twice are freed before the drop returns.

#include <QAbstractItemModel>
#include <QList>

#include "tvp_variable.h"

class FlatVariableListModel : public QAbstractItemModel {
 public:
  FlatVariableListModel(QObject* parent, const QList<TVpVariable*>* items);

  QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
  QModelIndex parent(const QModelIndex& index) const override;
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QStringList mimeTypes() const override;
  bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                    const QModelIndex& parent) override;

  // A new record from one payload item, as this list reads it; the caller owns it.
  virtual TVpVariable* loadJsonDrop(const QString& text) const = 0;

  const QList<TVpVariable*>& items() const { return items_; }

 protected:
  enum class Verdict { Keep, Skip, RefuseDrop };

  // Whether a record read from the payload goes into the list, is left out, or refuses the drop.
  virtual Verdict judge(const TVpVariable& record) = 0;
  virtual bool isDuplicate(const TVpVariable& listed, const TVpVariable& record) const = 0;

  // The record a valid index carries, or null.
  TVpVariable* recordAt(const QModelIndex& index) const;
  // A payload of `indexes`' records, each written with its own entity name and level.
  QMimeData* recordsPayload(const QModelIndexList& indexes) const;
  // Emits dataChanged for a valid index with a record and answers whether it did, storing nothing.
  bool touch(const QModelIndex& index);
  // Appends the record `parent` carries as one new row at the end (false without a record).
  bool appendAnnounced(const QModelIndex& parent);
  // Takes out the rows from `row` on, at most `count`, that exist; the records are not deleted.
  bool takeOutRows(int row, int count);

  // Same name and same entity name.
  static bool sameVariable(const TVpVariable& listed, const TVpVariable& record);
  // Entity records by full name, variable records as sameVariable.
  static bool sameVariableOrEntity(const TVpVariable& listed, const TVpVariable& record);
  // The verdict of every list that tabulates variables only on an entity record: the drop is
  // refused with the one message that says why.
  static Verdict refuseEntity(const TVpVariable& record);

  QList<TVpVariable*> items_;
};
