#pragma once

// The values of one element-directory panel, shared like the General record.

#include <QList>
#include <QString>

// One table row: the "Reference" and "Location" columns.
struct ElementDirectory {
  QString label;
  QString location;
};

struct ProjectFeatureData {
  QList<ElementDirectory> directories;
  bool useDefault = false;
  bool loadLastProgram = false;
  // The default selection, style or filter.
  QString defaultValue;
  bool modified = false;
};
