#pragma once

// The status bar's counters of the current editor: words, characters, line of lines and column.

#include <QFrame>

class QLabel;

class MetricReporter : public QFrame {
  Q_OBJECT

 public:
  explicit MetricReporter(QWidget* parent = nullptr);

  QString wordText() const;
  QString charText() const;
  QString lineText() const;
  QString columnText() const;

 public slots:
  void updateWordCount(int wordCount);
  void updateCharCount(int charCount);
  void updateLineCount(int current, int total);
  void updateColumnCount(int columnCount);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void retranslate();

  QLabel* wordLabel;
  QLabel* charLabel;
  QLabel* lineLabel;
  QLabel* columnLabel;
  QLabel* wordValue;
  QLabel* charValue;
  QLabel* lineValue;
  QLabel* columnValue;
};
