/*
 * Removes each cut record by pointer, counting column 0 only, so a row spanning several columns
 * takes out one entry.
 */
#include "sts_context_menu.h"

StsContextMenu::StsContextMenu(QAbstractItemView* view, QList<TVpVariable*>* list, QWidget* parent)
    : ListViewContextMenu(view, list, parent) {}

void StsContextMenu::cutFromList(const QModelIndexList& indexes, QList<TVpVariable*>* list) {
  for (const QModelIndex& index : indexes)
    if (index.column() == 0) list->removeOne(static_cast<TVpVariable*>(index.internalPointer()));
}
