#pragma once

// The window for consolidating databases: a plain window until its own issue fills it in.

#include <QWidget>

class ConsolidateWindow : public QWidget {
  Q_OBJECT

 public:
  explicit ConsolidateWindow(QWidget* parent = nullptr);
};
