#pragma once

// A dictionary conversion window: a plain window until its own issue fills it in.

#include <QWidget>

class ConvertDadaToJson : public QWidget {
  Q_OBJECT

 public:
  explicit ConvertDadaToJson(QWidget* parent);
};
