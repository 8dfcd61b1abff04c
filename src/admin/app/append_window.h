#pragma once

// The window for appending databases: a plain window until its own issue fills it in.

#include <QWidget>

class AppendWindow : public QWidget {
  Q_OBJECT

 public:
  explicit AppendWindow(QWidget* parent = nullptr);
};
