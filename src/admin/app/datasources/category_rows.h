#pragma once

// The code and label rows of a source field's categories text: entries separated by tabs, each a
// code followed by blank-separated label words. Empty entries give no row; a code alone gives an
// empty label; the label is trimmed.

#include <QList>
#include <QPair>
#include <QString>

using CategoryRow = QPair<QString, QString>;

QList<CategoryRow> categoryRows(const QString& categories);
