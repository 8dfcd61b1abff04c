#pragma once

// The SAMPLE function tab of the DEFINE assistant: RANDOM (a whole number from 1 to the limit,
// INTEGER) or SYSTEMATIC (true for one case in every N, BOOL), and the number. A number read back
// that is no whole number above 0 makes the tab, and so the window, invalid.

#include <QString>
#include <QWidget>

class DefineCentralWidget;
class QComboBox;
class QLabel;
class QLineEdit;

class SampleTab : public QWidget {
  Q_OBJECT

 public:
  // `commandText` is the simplified, upper-cased command the assistant was opened on, or empty.
  SampleTab(const QString& commandText, DefineCentralWidget* central);

  bool isValidSample() const { return valid_; }
  // False, after an error box, for a number that is no whole number above 0 and for SYSTEMATIC on
  // any type but BOOL.
  bool checkSample();
  QString sampleMethodText() const;
  // The number to write: the field's text, or the method's default when it is empty.
  QString sampleNumber() const;

  QComboBox* methodCombo() const { return cbType_; }
  QLineEdit* numberEdit() const { return leSample_; }

 protected:
  // The texts in the language in use.
  void retranslate();
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void loadFromCommand(const QString& text);
  // The word, the default for an empty or reserved word, or, after a message, the default with
  // the tab made invalid.
  QString chooseNumber(const QString& word, const QString& defaultNumber);

  DefineCentralWidget* central_ = nullptr;
  bool valid_ = true;
  QComboBox* cbType_ = nullptr;
  QLabel* sampleLabel_ = nullptr;
  QLineEdit* leSample_ = nullptr;
};

// A whole number above 0 without sign, the only count the SAMPLE clause takes.
bool isSampleCount(const QString& text);
