#pragma once

// The expression builder's tool-bar button of the display modes: a drop-down menu of the
// exclusive entries "Name", "Label" and "Both", "Name" checked at first. Choosing an entry checks
// it alone and emits its signal, also when it was checked already.

#include <QAction>

#include <memory>

class QMenu;
class QToolButton;

class SortToolButton : public QAction {
  Q_OBJECT

 public:
  // The tool button is a child of `parent`, which places it in its tool bar.
  explicit SortToolButton(QWidget* parent);
  ~SortToolButton() override;

  QToolButton* button() const { return button_; }
  QAction* byName() const { return byName_; }
  QAction* byLabel() const { return byLabel_; }
  QAction* byBoth() const { return byBoth_; }

 signals:
  void executeByName();
  void executeByLabel();
  void executeByBoth();

 private:
  void checkOnly(QAction* entry);

  QToolButton* button_;
  std::unique_ptr<QMenu> menu_;
  QAction* byName_;
  QAction* byLabel_;
  QAction* byBoth_;
};
