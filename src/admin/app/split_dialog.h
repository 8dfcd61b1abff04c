#pragma once

// The window for splitting a database: a plain window until its own issue fills it in.

#include <QDialog>

class SplitDialog : public QDialog {
  Q_OBJECT

 public:
  explicit SplitDialog(QWidget* parent = nullptr);
};
