/*
 * Builds the sampling page, fills it from an existing command and hands the chosen method and
 * number back as text. The constructor creates the controls, presets the central form's type and
 * then lets loadFromCommand overwrite those defaults. That read-back can mark the tab invalid, a
 * state nothing here clears again. checkSample is the gate before sampleMethodText and
 * sampleNumber are used, since both return what the controls hold without testing it.
 */
#include "sample_tab.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "define_central_widget.h"
#include "define_clause_readers.h"
#include "forms/util_forms.h"
#include "util_strings.h"

namespace {

// These two values are the combo box positions, so the items must keep this order.
constexpr int kRandom = 0;
constexpr int kSystematic = 1;
// Compared with the central form's typeIndex(), so it must stay equal to the position of BOOL
// there.
constexpr int kBoolType = 3;

QString defaultNumber(int method) { return method == kRandom ? QStringLiteral("100") : QStringLiteral("10"); }

}  // namespace

// The pattern refuses signs, spaces and decimals before toInt sees them; toInt then catches
// overflow. So "007" passes as 7, while "+5", "0" and "2147483648" fail.
bool isSampleCount(const QString& text) {
  static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
  if (!digits.match(text).hasMatch()) return false;
  bool ok = false;
  const int value = text.toInt(&ok);
  return ok && value > 0;
}

SampleTab::SampleTab(const QString& commandText, DefineCentralWidget* central) : QWidget(central), central_(central) {
  setObjectName("functionTab");
  resize(400, 107);
  setWindowTitle(tr("Form"));
  auto* layout = new QVBoxLayout(this);
  auto* box = new QGroupBox(this);
  box->setObjectName("groupBox");
  auto* boxLayout = new QVBoxLayout(box);
  auto* row = new QHBoxLayout();
  row->setSpacing(45);
  cbType_ = new QComboBox(box);
  cbType_->setObjectName("cbType");
  // The empty items are placeholders: retranslate uses setItemText, which needs existing rows.
  // Filling the empty combo box also selects row 0, Random.
  cbType_->addItems({QString(), QString()});
  auto* inner = new QHBoxLayout();
  inner->setSpacing(12);
  sampleLabel_ = new QLabel(box);
  sampleLabel_->setObjectName("idLabel");
  leSample_ = new QLineEdit(box);
  leSample_->setObjectName("leSample");
  inner->addWidget(sampleLabel_, 2);
  inner->addWidget(leSample_, 2);
  row->addWidget(cbType_, 2);
  row->addLayout(inner, 1);
  boxLayout->addLayout(row);
  layout->addWidget(box);
  retranslate();
  layout->addStretch();

  leSample_->installEventFilter(this);
  cbType_->installEventFilter(this);
  // INTEGER matches the initially selected Random method. loadFromCommand has to come after this,
  // because it may switch the type to BOOL.
  if (central_ != nullptr) central_->setType("INTEGER");
  if (!commandText.isEmpty()) loadFromCommand(commandText);
}

// The method words are the lexer's, whatever the items' translations show.
QString SampleTab::sampleMethodText() const {
  return cbType_->currentIndex() == kRandom ? QStringLiteral("Random") : QStringLiteral("Systematic");
}

// An empty field is a legal answer and gives 100 for Random or 10 for Systematic.
QString SampleTab::sampleNumber() const {
  return leSample_->text().isEmpty() ? defaultNumber(cbType_->currentIndex()) : leSample_->text();
}

void SampleTab::loadFromCommand(const QString& text) {
  const int at = defineclauses::findKeyword(text, "SAMPLE");
  if (at < 0) return;
  // The 6 skips the letters of SAMPLE, so the first word is the method and the second, if there is
  // one, the number.
  const QStringList words = defineclauses::words(text.mid(at + 6).toUpper());
  const QString method = words.isEmpty() ? QString() : UtilStrings::capitalizeWords(words.first().toLower());
  // An unknown or missing method matches neither test and leaves the combo box on Random.
  if (method == "Random") cbType_->setCurrentIndex(kRandom);
  if (method == "Systematic") cbType_->setCurrentIndex(1);
  const int chosen = cbType_->currentIndex();
  const QString number = chooseNumber(words.size() > 1 ? words.at(1) : QString(), defaultNumber(chosen));
  if (central_ != nullptr) central_->setType(chosen == kRandom ? "INTEGER" : "BOOL");
  // After a refused number the field stays empty instead of showing the default as if it had been
  // read.
  if (valid_) leSample_->setText(number);
}

QString SampleTab::chooseNumber(const QString& word, const QString& fallback) {
  // The number is optional, so the next word may already open another clause. Testing for reserved
  // words first keeps such a word from being reported as a bad number.
  if (word.isEmpty() || DefineCentralWidget::isReservedWord(word.toUpper())) return fallback;
  if (isSampleCount(word)) return word;
  UtilForms::showErrorMessage(tr("Sample field should be numeric"));
  valid_ = false;
  return fallback;
}

bool SampleTab::checkSample() {
  // The tab itself sets the type only while it is being built, so method and type can differ by
  // now. Without a central form the type is unknown and Systematic is refused.
  if (cbType_->currentIndex() != kRandom && (central_ == nullptr || central_->typeIndex() != kBoolType)) {
    UtilForms::showErrorMessage(tr("Sample Systematic needs a variable of type BOOL"));
    return false;
  }
  if (!leSample_->text().isEmpty() && !isSampleCount(leSample_->text())) {
    UtilForms::showErrorMessage(tr("Sample field should be numeric"));
    return false;
  }
  return true;
}

bool SampleTab::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter && central_ != nullptr) {
    if (watched == leSample_)
      central_->showHelp(
          tr("For the RANDOM selection, this number is the upper limit for the system to generate the random "
             "number.For example, RANDOM 30, and the variable is defined at the person level, the system will "
             "generate a random number between 1 and 30 (inclusive both) for every person in the database, and then "
             "you can use it to process or not the persons. The SYSTEMATIC selection uses this number as a counter, "
             "and every time the counter is reached the case is selected.For example, SYSTEMATIC 5, and the "
             "variable is defined at the household level, the system will set this variable as true for every 5th "
             "household.If this number is not stated, the default is defined in Preferences. Examples:define "
             "PERSON.SELECT as SAMPLE RANDOM 100 type INTEGERfrequency PERSON.SEX for PERSON.SELECT <= 80\t//"
             "selecting randomly 80% of the personsdefine HOUSIN.SELECT as SAMPLE SYSTEMATIC 3 type BOOL frequency "
             "HOUSIN.CARS for HOUSIN.SELECT = TRUE\t//selecting systematically one of every third household"));
    else if (watched == cbType_)
      central_->showHelp(
          tr("Sampling variables are used to help in selecting cases to be processed. For example, you want to "
             "process 10% of the persons in the database.You can do that by generating a random number for every "
             "person, and everytime this number is below or equal to 10 the person will be processed (RANDOM "
             "method), or you select every 10th person to process (SYSTEMATIC method).The calculation of a "
             "sampling variable has two types, RANDOM and SYSTEMATIC.RANDOM is used to pick a case by chance, "
             "selecting a number between 1 and the sample limit. A sample RANDOM variable should be of type "
             "INTEGER.SYSTEMATIC is used to pick one of every xth case, for example, one of every 5th person. A "
             "SYSTEMATIC variable should be of type BOOL."));
  }
  // Passing the event on keeps the normal hover behaviour; the filter only adds the help text.
  return QWidget::eventFilter(watched, event);
}

// Runs from the constructor and again on each language change. It touches only texts, so the
// selected method and the typed number survive.
void SampleTab::retranslate() {
  cbType_->setItemText(kRandom, tr("Random"));
  cbType_->setItemText(kSystematic, tr("Systematic"));
  cbType_->setToolTip(tr("Sampling type (Random o Systematic)"));
  sampleLabel_->setText(tr("Sample Number"));
  leSample_->setToolTip(tr("One of every X cases or random number between 1 to X"));
}

void SampleTab::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}
