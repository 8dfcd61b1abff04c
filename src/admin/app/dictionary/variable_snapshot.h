#pragma once

// The fields of a variable that its properties dialog may change, with deep copies of the value
// labels and ranges. Replaced lists go to the snapshot's keeping, freed with it, since the dialog's
// tables may still show them.
#include <QList>

class Range;
class TVpVariable;
class ValueLabelElement;

class VariableSnapshot {
 public:
  VariableSnapshot() = default;
  ~VariableSnapshot();
  VariableSnapshot(const VariableSnapshot&) = delete;
  VariableSnapshot& operator=(const VariableSnapshot&) = delete;

  // Copies the fields and gives `to` new value-label and range lists copied from `from`.
  void copyFields(const TVpVariable& from, TVpVariable& to);
  // True at the first field that differs (types compared trimmed and upper-cased).
  static bool isModified(const TVpVariable& variable, const TVpVariable& snapshot);
  // Keeps an element taken out of a list until the snapshot goes.
  void keep(ValueLabelElement* element) { labels_.append(element); }
  void keep(Range* range) { ranges_.append(range); }

 private:
  QList<ValueLabelElement*> labels_;
  QList<Range*> ranges_;
};
