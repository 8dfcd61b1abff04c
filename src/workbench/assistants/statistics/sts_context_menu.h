#pragma once

// The right-click menu of a list of the frequency, cross-tabulation and function windows: the
// variable list menu, whose Cut also takes the cut items out of the window's list.

#include "list_view_context_menu.h"

class StsContextMenu : public ListViewContextMenu {
  Q_OBJECT

 public:
  StsContextMenu(QAbstractItemView* view, QList<TVpVariable*>* list, QWidget* parent = nullptr);

 protected:
  void cutFromList(const QModelIndexList& indexes, QList<TVpVariable*>* list) override;
};
