#pragma once

// What the dictionary report shows of a dictionary: a plain copy that each program fills from its
// own entity and variable records, so that the report window needs neither program's classes.

#include <QList>
#include <QPair>
#include <QString>

struct ReportVariableFacts {
  QString name;
  QString label;
  // "INTEGER", "REAL", "STRING" and so on.
  QString type;
  QString alias;
  QString group;
  int size = 0;
  int decimals = 0;
  int notApplicable = 0;
  int missing = 0;
  int tag = 0;
  // The smallest minimum and the largest maximum of the variable's ranges; 0 and 0 without ranges.
  double minimum = 0;
  double maximum = 0;
  // (code, label), in the dictionary's order.
  QList<QPair<QString, QString>> valueLabels;
};

struct ReportEntityFacts {
  QString name;
  QList<ReportVariableFacts> variables;
};

struct ReportDictionary {
  // Where the dictionary was read from, as shown to the user.
  QString location;
  // Depth-first, root first.
  QList<ReportEntityFacts> entities;
};
