#pragma once

// A drop-down menu whose entries show their tool tips, the base of the programs' menus of recently
// used files. The program gives the largest number of entries such a menu lists.

#include <QMenu>
#include <QString>
#include <QStringList>

class QAction;
class QEvent;

class ToolTipButtonMenu : public QMenu {
  Q_OBJECT

 public:
  ToolTipButtonMenu(QWidget* parent, int entryLimit);

  int entryLimit() const { return entryLimit_; }
  // The paths the menu lists, in menu order; none in this base.
  virtual QStringList fileList() const;

  // An entry for `path`: its text shortened from the middle to 200 pixels of the sans font of
  // size 10, the whole path as its tool tip.
  QAction* addPathEntry(const QString& path);

 protected:
  bool event(QEvent* event) override;

 private:
  int entryLimit_;
};
