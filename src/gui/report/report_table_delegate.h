#pragma once

// The item delegate of report tables: cells whose decoration data reads "entity" or "entity#" are
// drawn on grey, the first in bold.

#include <QItemDelegate>

class ReportTableDelegate : public QItemDelegate {
  Q_OBJECT

 public:
  explicit ReportTableDelegate(QObject* parent) : QItemDelegate(parent) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
