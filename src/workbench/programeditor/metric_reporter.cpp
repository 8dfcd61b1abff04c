/*
 * Shows four caption and value pairs in one row. The update slots write numbers into the value
 * labels, and the text getters read them back from there, so the labels are the sole store and are
 * empty until a first update. Captions are set apart from the values, so a language change leaves
 * the counts alone.
 */
#include "metric_reporter.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

MetricReporter::MetricReporter(QWidget* parent)
    : QFrame(parent),
      wordLabel(new QLabel),
      charLabel(new QLabel),
      lineLabel(new QLabel),
      columnLabel(new QLabel),
      wordValue(new QLabel),
      charValue(new QLabel),
      lineValue(new QLabel),
      columnValue(new QLabel) {
  // Adding the labels to this layout makes the frame their parent, which then deletes them.
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(wordLabel);
  layout->addWidget(wordValue);
  layout->addWidget(charLabel);
  layout->addWidget(charValue);
  layout->addWidget(lineLabel);
  layout->addWidget(lineValue);
  layout->addWidget(columnLabel);
  layout->addWidget(columnValue);
  retranslate();
}

void MetricReporter::retranslate() {
  wordLabel->setText(tr("Words: "));
  charLabel->setText(tr("Chars: "));
  lineLabel->setText(tr("Line: "));
  columnLabel->setText(tr("Column: "));
}

void MetricReporter::changeEvent(QEvent* event) {
  QFrame::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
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
