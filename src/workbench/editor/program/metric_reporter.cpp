/*
 * Shows word, character, line and column counts as a row of captions and values. It counts nothing
 * itself: the update methods turn the numbers they are given into label text, and the getters read
 * that text back, which is empty until the first update.
 */
#include "metric_reporter.h"

#include <QHBoxLayout>
#include <QLabel>

MetricReporter::MetricReporter(QWidget* parent)
    : QFrame(parent), wordValue(new QLabel), charValue(new QLabel), lineValue(new QLabel), columnValue(new QLabel) {
  // The layout is installed on this frame, so addWidget makes the labels its children.
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Words: ")));
  layout->addWidget(wordValue);
  layout->addWidget(new QLabel(QStringLiteral("Chars: ")));
  layout->addWidget(charValue);
  layout->addWidget(new QLabel(QStringLiteral("Line: ")));
  layout->addWidget(lineValue);
  layout->addWidget(new QLabel(QStringLiteral("Column: ")));
  layout->addWidget(columnValue);
}

QString MetricReporter::wordText() const { return wordValue->text(); }
QString MetricReporter::charText() const { return charValue->text(); }
QString MetricReporter::lineText() const { return lineValue->text(); }
QString MetricReporter::columnText() const { return columnValue->text(); }

void MetricReporter::updateWordCount(int wordCount) { wordValue->setText(QString::number(wordCount)); }
void MetricReporter::updateCharCount(int charCount) { charValue->setText(QString::number(charCount)); }

void MetricReporter::updateLineCount(int current, int total) {
  lineValue->setText(QString::number(current) + tr("/") + QString::number(total));
}

void MetricReporter::updateColumnCount(int columnCount) { columnValue->setText(QString::number(columnCount)); }
