#pragma once

#include <QList>
#include <QString>

// One column of a result read as integers: its position among the result's columns, its name and
// one value per area (-1 where the cell is no integer).
struct FeatureColumn {
  int column = 0;
  QString name;
  QList<int> values;
};
