#pragma once

// Categories as the clipboard carries them: one line per category, the code, a tab and the label.

#include <QList>
#include <QString>

#include "value_label_element.h"

// Every category as its trimmed code, a tab, its trimmed label and CR LF.
QString categoriesText(const QList<ValueLabelElement*>& categories);

// True for text that a file manager copied (it begins with "file:"), which is never pasted.
bool isFileListText(const QString& text);

// The categories of pasted text: each non-blank line split at tabs, or at blanks when it holds no
// tab; the first part is the code and the other non-empty parts, trimmed and joined by one blank,
// the label. Lines of fewer than two parts are skipped.
QList<ValueLabelElement> categoriesFromText(const QString& text);

// Appends to `list` the pasted categories whose trimmed code and label it does not hold yet;
// answers how many were added.
int addMissingCategories(QList<ValueLabelElement*>& list, const QList<ValueLabelElement>& pasted);
