#pragma once

// The methods of a TABLE command, in the order of the assistant's method box: the keyword a page
// writes, the caption of its tab and the line ends after its clauses.

#include <QObject>
#include <QString>

class TableMethod {
  Q_GADGET

 public:
  enum eTableFunctionType {
    FREQUENCY = 0,
    AVERAGE = 1,
    MEDIAN = 2,
    SUM = 3,
    MINIMUM = 4,
    MAXIMUM = 5,
    STATS = 6,
    GINI = 7,
    AREALIST = 8,
    VIEW = 9,
    QUANTILE = 10,
    TABOP = 11,
    TABLIST = 12
  };
  Q_ENUM(eTableFunctionType)

  static constexpr int kCount = 13;

  static bool isValid(int method) { return method >= 0 && method < kCount; }
  // The enumeration key, as the method box lists it ("FREQUENCY").
  static QString key(int method);
  // The word written after the table name ("frequency"); empty for VIEW and TABOP.
  static QString keyword(int method);
  // The caption of the method's tab ("Frequency", "Gini Coefficient", "AreaList").
  static QString caption(int method);
  // The common functions: one command per combination of their lists.
  static bool isCommonFunction(int method);
};
