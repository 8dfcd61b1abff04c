/*
 * Builds three variants on the shared RatioTab. The two fraction pages differ from each other only
 * in wording: tool tip and help texts name the numerator or the denominator. The third variant
 * hides the variable field, keeps the ranges alone, and takes its type text from the caller. Help
 * goes to the central form and is skipped when there is none.
 */
#include "range_tabs.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

#include "define_central_widget.h"
#include "forms/util_forms.h"

namespace {

// A free function has no tr() of its own, so the context is named explicitly. It must match the
// context in the translation files, or Qt falls back to the English source text.
QString fractionVariableHelp(const QString& part) {
  return QCoreApplication::translate("RatioTab",
             "To define a new variable as a FRACTION indicator you need to inform the source variable name to filter "
             "its categories for the %1.You can type the variable name directly in this field, or drag and drop the "
             "variable name from the dictionary.If the source variable is a previously defined variable in the "
             "program, you can drag and drop its name from the program, or copy (Ctrl-C) and paste (Ctrl-V) it.")
      .arg(part);
}

QString fractionRangeHelp(const QString& part) {
  return QCoreApplication::translate("RatioTab",
             "The FRACTION indicator needs a range to define the scope of the elements to be counted in the %1.It can "
             "be a single range, say, 0-9, or you can use a multiple range definition (as many as you need).Each line "
             "in the grid is a range element. You can add, remove or clear the entire range grid.Range values can be "
             "inclusive (using the parenthesis () as separators) or exclusive (using the brackets [] as "
             "separators).These separators can be set directly in the appropriate begin and end grid columns, or you "
             "can use the Combobox to define them.")
      .arg(part);
}

}  // namespace

NumeratorTab::NumeratorTab(TVorEntity* root, const QString& defineText, DefineCentralWidget* centralForm)
    : RatioTab(root, defineText, centralForm) {
  // The qualified call sets this page's tool tip now, since virtual calls made while the base
  // constructor runs do not reach this class.
  NumeratorTab::retranslate();
  setMargins(9, 9, 9, 5);
}

void NumeratorTab::showVariableHelp() {
  if (centralForm_ != nullptr) centralForm_->showHelp(fractionVariableHelp(tr("numerator")));
}

void NumeratorTab::showRangeHelp() {
  if (centralForm_ != nullptr) centralForm_->showHelp(fractionRangeHelp(tr("numerator")));
}

DenominatorTab::DenominatorTab(TVorEntity* root, const QString& defineText, DefineCentralWidget* centralForm)
    : RatioTab(root, defineText, centralForm) {
  DenominatorTab::retranslate();
  setMargins(9, 9, 9, 5);
}

void DenominatorTab::showVariableHelp() {
  if (centralForm_ != nullptr) centralForm_->showHelp(fractionVariableHelp(tr("denominator")));
}

void DenominatorTab::showRangeHelp() {
  if (centralForm_ != nullptr) centralForm_->showHelp(fractionRangeHelp(tr("denominator")));
}

// The base gets an empty command text, so ranges have to be supplied afterwards, for example
// through fillRanges.
RangeTab::RangeTab(TVorEntity* root, DefineCentralWidget* centralForm, const QString& typeText)
    : RatioTab(root, QString(), centralForm) {
  setObjectName("rangeTab");
  setEnabled(true);
  // Only the value ranges matter here, so the source variable's label and field are hidden.
  lbRecode_->hide();
  leVariable_->hide();
  if (centralForm_ != nullptr) centralForm_->setType(typeText);
}

// An empty grid fails at once, without convertRanges being run.
bool RangeTab::isValid() { return hasRanges() && convertRanges(); }

// Both bounds are required. With both present, a value of 3 is appended to acceptedRows_ and the
// result is true. With a bound missing nothing is appended and one message is reported; the
// maximum is tested first, so a row lacking both gets the MAX message.
bool RangeTab::acceptRangeRow(bool minimumEmpty, bool maximumEmpty, int value) {
  if (!minimumEmpty && !maximumEmpty) {
    acceptedRows_.append(value);
    return true;
  }
  reportError(maximumEmpty ? tr("Invalid MAX value in the ranges") : tr("Invalid MIN value in the ranges"));
  return false;
}

void RangeTab::showRangeHelp() {
  if (centralForm_ == nullptr) return;
  centralForm_->showHelp(
      tr("Numeric variables need a range to define the scope of its values.It can be a single range, say, 0-9, or "
         "you can use a multiple range definition (as many as you need).Each line in the grid is a range element. You "
         "can add, remove or clear the entire range grid."));
}

// Passes the pieces on unchanged; the tab must not be null.
void fillRanges(RangeTab* tab, const QStringList& pieces) { tab->loadRanges(pieces); }

void NumeratorTab::retranslate() {
  // The base texts go first, so that the tool tip set next is the one that stays.
  RatioTab::retranslate();
  setVariableToolTip(tr("Variable to be recoded for the NUMERATOR part of the FRACTION"));
}

void DenominatorTab::retranslate() {
  RatioTab::retranslate();
  setVariableToolTip(tr("Variable to be recoded for the DENOMINATOR part of the FRACTION"));
}
