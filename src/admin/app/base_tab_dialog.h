#pragma once

// The base of the tabbed property dialogs: a dialog that keeps itself inside the main window.
#include <QDialog>

class BaseTabDialog : public QDialog {
  Q_OBJECT

 public:
  explicit BaseTabDialog(QWidget* parent = nullptr);

 protected:
  void moveEvent(QMoveEvent* event) override;
};
