#pragma once

// The FRACTION function tab of the DEFINE assistant: a numerator and a denominator page, each a
// source variable with its value ranges.

#include <QString>
#include <QWidget>

class DefineCentralWidget;
class DenominatorTab;
class NumeratorTab;
class QTabWidget;
class TVorEntity;

class FractionTab : public QWidget {
  Q_OBJECT

 public:
  FractionTab(TVorEntity* root, const QString& defineText, DefineCentralWidget* centralForm);

  // The numerator page's check, then, only when it passes, the denominator page's.
  bool check();
  QString numeratorVariable() const;
  QString denominatorVariable() const;
  // The accepted ranges of the last check, joined by ", ".
  QString numeratorRanges() const;
  QString denominatorRanges() const;
  // Reads the NUM (or NUMERATOR) part into the numerator page and the DENOM (or DENOMINATOR) part,
  // up to DECIMALS, into the denominator page.
  void loadFromDefine(const QString& defineText);

  NumeratorTab* numeratorTab() const { return numeratorTab_; }
  DenominatorTab* denominatorTab() const { return denominatorTab_; }

 protected:
  // The texts in the language in use.
  void retranslate();
  void changeEvent(QEvent* event) override;

 private:
  QTabWidget* tabWidget_ = nullptr;
  NumeratorTab* numeratorTab_ = nullptr;
  DenominatorTab* denominatorTab_ = nullptr;
};
