#pragma once

// A dictionary conversion window: a plain window until its own issue fills it in.

#include <QWidget>

class ConvertDicxToVxdb : public QWidget {
  Q_OBJECT

 public:
  explicit ConvertDicxToVxdb(QWidget* parent);
};
