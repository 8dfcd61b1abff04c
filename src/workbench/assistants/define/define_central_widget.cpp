/*
 * Builds the central form of the DEFINE assistant, a tab with the entity, name, type and function
 * fields above a pane for help text, and gives the window plain accessors to it. Changes in the
 * three combo boxes leave as signals, whether the user or a setter made them, while moving the
 * mouse onto a field puts its help in the pane. When a command is read back, the setters select
 * items by text, and the guess methods derive the type from a value or an expression. Keyword
 * tests draw on the engine's reserved words, and splitting names into upper and lower entities is
 * left to definewords.
 */
#include "define_central_widget.h"

#include <QComboBox>
#include <QDoubleValidator>
#include <QEvent>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpacerItem>
#include <QTabWidget>
#include <QVBoxLayout>

#include "define_words.h"
#include "vorengine/reserved_words.h"

namespace {

// Row numbers in cbVariableType_, passed to setTypeIndex by the guess methods. Whoever fills the
// box has to add INTEGER, REAL, STRING and BOOL in this order, or a guess selects the wrong type.
enum TypeIndex { kInteger = 0, kReal = 1, kString = 2, kBool = 3 };

// The text is taken by value because validate() wants a modifiable string and may change it. Only
// a complete number counts: a lone "-" or an empty text is Intermediate to Qt and gives false.
bool acceptable(QValidator& validator, QString text) {
  int position = 0;
  return validator.validate(text, position) == QValidator::Acceptable;
}

}  // namespace

// Creates the widgets, fills in their texts and only then installs the event filter and the
// connections, so building the form sends no signals. The combo boxes are left without items here.
// The Qt parents own the widgets, and the page gets its owner in addTab.
DefineCentralWidget::DefineCentralWidget(QWidget* parent) : QWidget(parent) {
  setObjectName("DefineCentralWidget");
  resize(400, 242);
  auto* layout = new QVBoxLayout(this);
  tabWidget_ = new QTabWidget(this);
  tabWidget_->setObjectName("tabWidget");
  auto* page = new QWidget();
  page->setObjectName("tab");
  auto* grid = new QGridLayout(page);
  grid->setVerticalSpacing(10);
  entityLabel_ = new QLabel(page);
  entityLabel_->setObjectName("label");
  cbEntity_ = new QComboBox(page);
  cbEntity_->setObjectName("cbEntity");
  nameLabel_ = new QLabel(page);
  nameLabel_->setObjectName("label_2");
  leName_ = new QLineEdit(page);
  leName_->setObjectName("leName");
  typeLabel_ = new QLabel(page);
  typeLabel_->setObjectName("label_3");
  cbVariableType_ = new QComboBox(page);
  cbVariableType_->setObjectName("cbVariableType");
  asLabel_ = new QLabel(page);
  asLabel_->setObjectName("label_4");
  cbFunction_ = new QComboBox(page);
  cbFunction_->setObjectName("cbFunction");
  grid->addWidget(entityLabel_, 0, 0);
  grid->addWidget(cbEntity_, 0, 1);
  grid->addWidget(nameLabel_, 0, 2);
  grid->addWidget(leName_, 0, 3);
  grid->addWidget(typeLabel_, 1, 0);
  grid->addWidget(cbVariableType_, 1, 1);
  grid->addWidget(asLabel_, 1, 2);
  grid->addWidget(cbFunction_, 1, 3);
  // Fields get three times the stretch of their labels.
  for (int column : {1, 3}) grid->setColumnStretch(column, 3);
  for (int column : {0, 2}) grid->setColumnStretch(column, 1);
  // The expanding spacer in the row below the fields takes up spare height, keeping both rows at
  // the top of the page.
  grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);
  tabWidget_->addTab(page, QString());
  tabWidget_->setCurrentIndex(0);
  plainTextEdit_ = new QPlainTextEdit(this);
  plainTextEdit_->setObjectName("plainTextEdit");
  layout->addWidget(tabWidget_, 3);
  layout->addWidget(plainTextEdit_, 1);
  // Has to come after the labels, fields and tab 0 exist, since it writes to all of them.
  retranslate();

  // The casts give the list one element type, which a braced list in a range-for needs. Each
  // watched widget has its branch in eventFilter.
  for (QWidget* watched : {static_cast<QWidget*>(cbEntity_), static_cast<QWidget*>(cbFunction_),
                           static_cast<QWidget*>(cbVariableType_), static_cast<QWidget*>(leName_)})
    watched->installEventFilter(this);
  connect(cbVariableType_, &QComboBox::currentTextChanged, this, &DefineCentralWidget::on_variableTypeChange);
  connect(cbFunction_, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &DefineCentralWidget::on_cbFunctionIndexChanged);
  connect(cbEntity_, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &DefineCentralWidget::on_cbEntityIndexChanged);
}

// Holds the form's fixed texts in one place, so that construction and a later language change
// share them. Help already on display keeps its old language until the next hover.
void DefineCentralWidget::retranslate() {
  entityLabel_->setText(tr("Entity"));
  cbEntity_->setToolTip(tr("Choose new variable entity"));
  nameLabel_->setText(tr("Name"));
  leName_->setToolTip(tr("New variable name"));
  typeLabel_->setText(tr("Type"));
  cbVariableType_->setToolTip(tr("Choose new variable type"));
  asLabel_->setText(tr("As"));
  cbFunction_->setToolTip(tr("Define scheme"));
  tabWidget_->setTabText(0, tr("Define"));
}

void DefineCentralWidget::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}

// Joins entity and name without checks: PERSON and AGE give PERSON.AGE, and two empty fields still
// give ".", so test variableName() to find a missing name.
QString DefineCentralWidget::qualifiedName() const { return cbEntity_->currentText() + "." + leName_->text(); }
QString DefineCentralWidget::currentEntity() const { return cbEntity_->currentText(); }
// This and the other two index getters return -1 while nothing is selected.
int DefineCentralWidget::entityIndex() const { return cbEntity_->currentIndex(); }
int DefineCentralWidget::functionIndex() const { return cbFunction_->currentIndex(); }
int DefineCentralWidget::typeIndex() const { return cbVariableType_->currentIndex(); }
QString DefineCentralWidget::typeText() const { return cbVariableType_->currentText(); }
QString DefineCentralWidget::variableName() const { return leName_->text(); }

namespace {

// The search text is upper-cased but the items are not, so only items held in upper case can
// match. An unknown text leaves the current selection as it was.
void selectText(QComboBox* box, const QString& text) {
  const int index = box->findText(text.toUpper(), Qt::MatchExactly);
  if (index >= 0) box->setCurrentIndex(index);
}

}  // namespace

// Selecting through these setters emits the same signals as a choice by the user whenever the
// index really changes.
void DefineCentralWidget::setEntity(const QString& entity) { selectText(cbEntity_, entity); }
void DefineCentralWidget::setFunction(const QString& function) { selectText(cbFunction_, function); }
void DefineCentralWidget::setType(const QString& type) { selectText(cbVariableType_, type); }
// An index of -1 clears the selection, which sends selectedVariable with an empty text.
void DefineCentralWidget::setTypeIndex(int index) { cbVariableType_->setCurrentIndex(index); }
void DefineCentralWidget::setVariableName(const QString& name) { leName_->setText(name); }

void DefineCentralWidget::showHelp(const QString& text) {
  // Without the clear, each new help text would be added to the one before.
  plainTextEdit_->clear();
  plainTextEdit_->insertPlainText(text);
}

// Builds a fresh upper-cased list on each call, so a loop should fetch it once, as
// firstKeywordIndex does.
QStringList DefineCentralWidget::reservedWords() {
  QStringList words;
  for (const std::string& word : vor::reservedWords()) words.append(QString::fromStdString(word).toUpper());
  return words;
}

// The comparison is case-sensitive against upper-cased words, so pass the word in upper case.
bool DefineCentralWidget::isReservedWord(const QString& word) { return reservedWords().contains(word); }

// Returns the position of the first reserved word that is not a connective or truth value, or -1
// if there is none. The five exceptions may stand inside a condition: for A, AND, B and then a
// keyword, with A and B not reserved, the result is 3.
int DefineCentralWidget::firstKeywordIndex(const QStringList& words) {
  static const QStringList kConnectives = {"AND", "OR", "TRUE", "FALSE", "NOT"};
  const QStringList reserved = reservedWords();
  for (int i = 0; i < words.size(); ++i) {
    const QString word = words.at(i).trimmed().toUpper();
    if (!kConnectives.contains(word) && reserved.contains(word)) return i;
  }
  return -1;
}

// Both splits hand the same two members to definewords in the same order, so their results are not
// kept apart.
void DefineCentralWidget::splitUpperEntities(const QStringList& names, const QString& entity, bool keep) {
  definewords::splitUpper(names, entity, keep, upperEntities_, lowerEntities_);
}

void DefineCentralWidget::splitLowerEntities(const QStringList& names, const QString& entity, bool keep) {
  definewords::splitLower(names, entity, keep, upperEntities_, lowerEntities_);
}

// An integer is INTEGER, any other number (C notation) REAL, a quoted text STRING, TRUE or FALSE
// BOOL; anything else leaves no type selected.
void DefineCentralWidget::guessTypeFromValue(const QString& operand) {
  // Integers must be tried first, because the real validator accepts them too. 12 becomes INTEGER,
  // while 3000000000 exceeds the int range and falls through to REAL. TRUE and FALSE match in
  // upper case only.
  QIntValidator integers;
  QDoubleValidator reals;
  if (acceptable(integers, operand))
    setTypeIndex(kInteger);
  else if (acceptable(reals, operand))
    setTypeIndex(kReal);
  else if (operand.contains('"'))
    setTypeIndex(kString);
  else if (operand == "TRUE" || operand == "FALSE")
    setTypeIndex(kBool);
  else
    setTypeIndex(-1);
}

// The first deciding word wins: a comparison makes BOOL, an arithmetic operator hands the next
// word to the value guess, a quoted text makes STRING. The scan starts after a leading AS.
void DefineCentralWidget::guessTypeFromExpression(const QString& expression) {
  static const QStringList kComparisons = {"=", "<>", ">=", ">", "<=", "<"};
  static const QStringList kArithmetic = {"+", "-", "*", "/"};
  // Upper-casing the whole text lets as, true and false be recognised however they were typed.
  QString text = expression.toUpper().trimmed();
  if (definewords::findWord(text, "AS") >= 0) text = definewords::afterWord(text, {"AS"});
  const QStringList all = definewords::words(text);
  for (int i = 0; i < all.size(); ++i) {
    const QString word = all.at(i);
    // Comes before the quote test, so NAME = "X" is settled at the = sign as BOOL and its quoted
    // text is never reached.
    if (kComparisons.contains(word)) {
      setTypeIndex(kBool);
      return;
    }
    if (kArithmetic.contains(word)) {
      // For PRICE * 2 the word 2 is judged, giving INTEGER. An operator that ends the text leaves
      // the type unchanged, as does an expression with no deciding word at all.
      if (i + 1 < all.size()) guessTypeFromValue(all.at(i + 1));
      return;
    }
    if (word.contains('"')) {
      setTypeIndex(kString);
      return;
    }
  }
}

// Assembled on each call, so tr() uses the language in force at that moment.
QString DefineCentralWidget::functionHelp() const {
  QString text = tr("The AS determines how the variable will be derived. This choice is the most important part of a "
                    "DEFINE. There are several methods to create a variable, the most common ones are the RECODE, the "
                    "COUNT, the EXPRESSION and the SWITCH.") +
                 "\n";
  // The entries follow the order of eDefineFunctionType, though nothing looks them up by index.
  const QStringList lines = {
      tr("EXPRESSION - calculate an expression and assign its value to the new variable, for example, divide the "
         "number of persons in the household by the number of rooms."),
      tr("COUNT - count elements from a lower entity, for example, couting persons at the district level."),
      tr("SUM - sum the values of a variable from a lower entity, for example, the total income for all persons in "
         "the household."),
      tr("RECODE - group values from the source variable, for example, define an age group."),
      tr("SWITCH - when there is a need to use more than one source variable, for example, define number of years "
         "of study based on last education level and grade."),
      tr("NUMBER - numerate the elements of a lower entity, such as to give a sequential number to the persons in "
         "a household, or number the households in the county."),
      tr("MINIMUM - calculate the minimum value of a variable and store it in a higher entity, such as the minimum "
         "age of the persons in each household."),
      tr("MAXIMUM - same as MINIMUM, but calculates the maximum instead."),
      tr("AVERAGE - calculate the average of a variable and store it in a higher entity, such as the average "
         "income of the persons in each county."),
      tr("MEDIAN - same as AVERAGE, but calculates the median instead."),
      tr("SAMPLE - calculate a variable to be used as a sampling filter. The selection can be RANDOM (by chance) "
         "or SYSTEMATIC (one of every X cases)."),
      tr("RATIO - calculate an indicator at a higher entity level, with the percentage of the cases satisfying "
         "specific ranges of a variable."),
      tr("FRACTION - calculate an indicator at a higher entity level, with the number of cases selected using the "
         "ranges of the numerator variable divided by the number of cases selected using the ranges of the "
         "denominator variable."),
      tr("INDICATOR - calculate an indicator at a higher entity level, with the number of cases selected using the "
         "numerator expression divided by the number of cases selected using the denominator expression."),
  };
  for (const QString& line : lines) text += line + "\n";
  return text;
}

// Reacts to the mouse entering a watched field and has no case for leaving, so the last help stays
// on display.
bool DefineCentralWidget::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter) {
    if (watched == cbFunction_) {
      showHelp(functionHelp());
    } else if (watched == cbEntity_) {
      showHelp(tr("When defining a new variable in the database, the very first thing you have to do is to decide to "
                  "which entity this variable will belong to.Use the down arrow in the combobox to show all "
                  "database entities, and then click the mouse on the name of the entity you want the new variable "
                  "to be appended to."));
    } else if (watched == cbVariableType_) {
      showHelp(tr("Variables have to have a TYPE, which defines their behaviour.By default, variables are INTEGER "
                  "(numeric), but you can change it using the down arrow at the right side of the combobox.REAL "
                  "variables are also numeric, and they are needed to store a value with a decimal point. STRING "
                  "variables are used to store alphanumeric values. BOOL variables are used when only the logical "
                  "values TRUE or FALSE can be assigned to them. "));
    } else if (watched == leName_) {
      showHelp(tr("Every variable has to have a name, which will be its identifier throughout the program.The name "
                  "is composed of alphanumeric characters (numbers and lower or upper case letters), it has to start "
                  "with a letter, and cannot hve intervening blanks.The name should be unique in the entity, that "
                  "is, no other variable can have the same name (or alias).The name cannot be a system reserved "
                  "word. "));
    }
  }
  // Passing the event to the base class lets the field go on handling it; returning true here
  // would swallow it.
  return QWidget::eventFilter(watched, event);
}

// The three slots pass combo box changes on to the form's own signals, so listeners need not know
// the boxes. The index is -1 when a selection is cleared.
void DefineCentralWidget::on_variableTypeChange(const QString& text) { emit selectedVariable(text); }
void DefineCentralWidget::on_cbFunctionIndexChanged(int index) { emit selectedFuntion(index); }
void DefineCentralWidget::on_cbEntityIndexChanged(int index) { emit selectedEntity(index); }
