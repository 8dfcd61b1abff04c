#pragma once

// The number a result cell stands for in a chart; a text that is no number counts as 0.

#include <QString>

double chartCellValue(const QString& text);
