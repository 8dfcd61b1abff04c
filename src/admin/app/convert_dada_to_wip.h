#pragma once

// A dictionary conversion window: a plain window until its own issue fills it in.

#include <QWidget>

class ConvertDadaToWip : public QWidget {
  Q_OBJECT

 public:
  explicit ConvertDadaToWip(QWidget* parent);
};
