#pragma once

// The window for merging databases: a plain window until its own issue fills it in.

#include <QWidget>

class MergeWindow : public QWidget {
  Q_OBJECT

 public:
  explicit MergeWindow(QWidget* parent = nullptr);
};
