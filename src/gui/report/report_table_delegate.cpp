/*
 * Paints a cell in the usual way first, then covers it with a grey box and redrawn text when its
 * decoration data is one of two marker strings.
 */
#include "report_table_delegate.h"

#include <QPainter>

namespace {

void paintOnGrey(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index, bool bold,
                 int indent) {
  painter->fillRect(option.rect, QBrush(QColor("#C0C0C0")));
  QFont font;
  if (bold) font.setWeight(QFont::Bold);
  painter->setFont(font);
  // The point is the text's baseline, 15 pixels below the cell's top, whatever the row height.
  painter->drawText(QPoint(option.rect.left() + indent, option.rect.top() + 15), index.data(Qt::DisplayRole).toString());
}

}  // namespace

void ReportTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QItemDelegate::paint(painter, option, index);
  const QVariant decoration = index.data(Qt::DecorationRole);
  // An icon or a colour as decoration is left to the base class.
  if (decoration.type() != QVariant::String) return;
  if (decoration.toString() == "entity") paintOnGrey(painter, option, index, true, 0);
  if (decoration.toString() == "entity#") paintOnGrey(painter, option, index, false, 3);
}
