#pragma once

// A dictionary conversion window: a plain window until its own issue fills it in.

#include <QWidget>

class ConvertDicxToDada : public QWidget {
  Q_OBJECT

 public:
  explicit ConvertDicxToDada(QWidget* parent);
};
