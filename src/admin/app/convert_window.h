#pragma once

// The window for converting a database: a plain window until its own issue fills it in.

#include <QWidget>

class ConvertWindow : public QWidget {
  Q_OBJECT

 public:
  explicit ConvertWindow(QWidget* parent = nullptr);
};
