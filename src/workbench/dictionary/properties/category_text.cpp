/*
 * Turns categories into clipboard text and back, and merges pasted ones into an existing list.
 * Reading is more lenient than writing, as it also takes lines separated by blanks. Parsed
 * categories are plain values until addMissingCategories copies the new ones to the heap.
 */
#include "category_text.h"

#include <QStringList>

#include "var_value_label_diccionary_model.h"

QString categoriesText(const QList<ValueLabelElement*>& categories) {
  QString text;
  for (const ValueLabelElement* category : categories)
    text += QString("%1\t%2\r\n").arg(category->getCode().trimmed(), category->getLabel().trimmed());
  return text;
}

bool isFileListText(const QString& text) { return text.trimmed().startsWith("file:"); }

QList<ValueLabelElement> categoriesFromText(const QString& text) {
  QList<ValueLabelElement> categories;
  for (const QString& line : text.split('\n')) {
    // Trimming also removes the CR left by splitting CR LF at LF. It strips a trailing tab too, so
    // a code with an empty label ends up as one part and is skipped.
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty()) continue;
    QStringList parts = trimmed.split('\t');
    if (parts.size() < 2) parts = trimmed.split(' ');
    if (parts.size() < 2) continue;
    // Without a tab, "2 Not  at all" gives code "2" and label "Not at all"; the empty part between
    // the two blanks is dropped.
    QStringList words;
    for (int i = 1; i < parts.size(); ++i)
      if (!parts[i].trimmed().isEmpty()) words << parts[i].trimmed();
    categories.append(ValueLabelElement(parts.first().trimmed(), words.join(' ')));
  }
  return categories;
}

int addMissingCategories(QList<ValueLabelElement*>& list, const QList<ValueLabelElement>& pasted) {
  int added = 0;
  for (const ValueLabelElement& category : pasted) {
    // The search covers entries appended by earlier rounds, so a category pasted twice is added
    // once.
    if (VarValueLabelDiccionaryModel::findEqualValueLabel(list.begin(), list.end(), category) != list.end()) continue;
    list.append(new ValueLabelElement(category));
    ++added;
  }
  return added;
}
