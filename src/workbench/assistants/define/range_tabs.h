#pragma once

// The other users of the RATIO form: the numerator and denominator pages of the FRACTION tab, and
// the Range option tab of the DEFINE assistant, which uses only the range table.

#include "ratio_tab.h"

class NumeratorTab : public RatioTab {
  Q_OBJECT

 public:
  NumeratorTab(TVorEntity* root, const QString& defineText, DefineCentralWidget* centralForm);

 protected:
  void retranslate() override;
  void showVariableHelp() override;
  void showRangeHelp() override;
};

class DenominatorTab : public RatioTab {
  Q_OBJECT

 public:
  DenominatorTab(TVorEntity* root, const QString& defineText, DefineCentralWidget* centralForm);

 protected:
  void retranslate() override;
  void showVariableHelp() override;
  void showRangeHelp() override;
};

class RangeTab : public RatioTab {
  Q_OBJECT

 public:
  // `typeText` is the central form's type, which the base's REAL must not replace.
  RangeTab(TVorEntity* root, DefineCentralWidget* centralForm, const QString& typeText);

  QString tabName() const { return objectName(); }
  // False without a message when no cell holds text; otherwise the range conversion's verdict.
  bool isValid();

 protected:
  bool acceptRangeRow(bool minimumEmpty, bool maximumEmpty, int value) override;
  void showRangeHelp() override;
};

// Appends the rows of the pieces to the Range tab.
void fillRanges(RangeTab* tab, const QStringList& pieces);
