#pragma once

// One entry of a CSPro value set: a value and its label, or a special code.

#include <QObject>
#include <QString>

#include "model/model_export.h"

class MODEL_VORADMIN_API TValueSetItem : public QObject {
  Q_OBJECT

 public:
  enum Type { Ordinary = 0, Missing = 1, NotApplicable = 2 };

  TValueSetItem(QString value, QString label) : name(label), value(value) {}

  // The label of the value.
  QString name;
  QString value;
  int type = Ordinary;
  bool special = false;
};
