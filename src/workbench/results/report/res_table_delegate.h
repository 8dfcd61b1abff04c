#pragma once

// Paints report items as the standard delegate does, then frames the marked ones: a thin black
// frame for "data" items, a thick one for "header" items. The mark is the item's text in
// Qt::DecorationRole.

#include <QItemDelegate>

class ResTableDelegate : public QItemDelegate {
  Q_OBJECT

 public:
  explicit ResTableDelegate(QObject* parent = nullptr) : QItemDelegate(parent) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
