#pragma once

// The value labels of a variable as the variable dialog edits them: the clipboard text, pasting
// lines of code and label, and removing one element. Removed and refused elements are freed by
// the caller (`removed`/`dropped` hand them back).
#include <QList>
#include <QString>

class ValueLabelElement;

class ValueLabelList {
 public:
  // "value\tlabel\r\n" per element, both trimmed.
  static QString clipboardText(const QList<ValueLabelElement*>& list);
  // The position of the first element with the same trimmed value and label, or -1.
  static int find(const QList<ValueLabelElement*>& list, const ValueLabelElement& element);
  // Appends the lines of `text` (tab-separated, else blank-separated: a code and a label); lines
  // with fewer than two fields and elements already present are skipped. Text starting with
  // "file:" is refused (false).
  static bool paste(QList<ValueLabelElement*>& list, const QString& text);
  // Takes out the first element equal to `element` (trimmed value and label); null when none.
  static ValueLabelElement* remove(QList<ValueLabelElement*>& list, const ValueLabelElement* element);
};
