/*
 * Paints the standard item first and the frame over it, so the item's own background cannot cover
 * the lines; an item with any other mark gets no frame.
 */
#include "res_table_delegate.h"

#include <QPainter>
#include <QPen>

void ResTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QItemDelegate::paint(painter, option, index);
  const QVariant mark = index.data(Qt::DecorationRole);
  if (mark == QVariant(QString("data"))) {
    painter->setPen(QPen(Qt::black, 1));
    painter->drawRect(option.rect);
  }
  if (mark == QVariant(QString("header"))) {
    QPen pen(Qt::black);
    pen.setWidth(3);
    painter->setPen(pen);
    painter->drawRect(option.rect);
  }
}
