/*
 * Builds a form of optional clause fields, fills it from values taken out of an existing command
 * and writes the filled fields back as clause lines. The define window cuts the values with the
 * free functions near the end, passes them to setValues when the page opens, and asks clausesText
 * for the lines when it saves. The constructor has to create every row before its first
 * retranslate, which finds the labels by object name.
 */
#include "advanced_tab.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegExp>
#include <QRegExpValidator>
#include <QVBoxLayout>

#include "define_central_widget.h"
#include "define_words.h"

namespace {

// The label and the field share the row's width one to two. Both belong to the tab, and the row to
// the layout. The label is handed back only on request, because retranslate reaches the labels by
// object name.
QLineEdit* addRow(QWidget* tab, QVBoxLayout* layout, const QString& labelName, const QString& labelText,
                  const QString& editName, const QString& toolTip, QLabel** labelOut = nullptr) {
  auto* row = new QHBoxLayout();
  row->setSpacing(12);
  auto* label = new QLabel(labelText, tab);
  label->setObjectName(labelName);
  auto* edit = new QLineEdit(tab);
  edit->setObjectName(editName);
  edit->setToolTip(toolTip);
  row->addWidget(label, 1);
  row->addWidget(edit, 2);
  layout->addLayout(row);
  if (labelOut != nullptr) *labelOut = label;
  return edit;
}

// The result runs past the clause itself to the end of the text, so the caller still has to cut
// out the value. With DEFAULT, "AS AGE DEFAULT 9 MISSING 8" gives "DEFAULT 9 MISSING 8".
QString clauseFrom(const QString& text, const QString& keyword) {
  const int at = definewords::findWord(text, keyword);
  return at < 0 ? QString() : text.mid(at);
}

}  // namespace

// The cast gives null when the parent is not a DEFINE central form; the fields then work as usual
// and eventFilter shows no help.
AdvancedTab::AdvancedTab(QWidget* parent) : QWidget(parent), centralForm_(qobject_cast<DefineCentralWidget*>(parent)) {
  setObjectName("advancedTab");
  resize(400, 283);
  auto* layout = new QVBoxLayout(this);
  leLikeVariable_ = addRow(this, layout, "lbLikeVariable", QString(), "leLikeVariable", QString());
  leDefault_ = addRow(this, layout, "lbDefault", QString(), "leDefault", QString());
  leMissing_ = addRow(this, layout, "lbMissing", QString(), "leMissing", QString());
  leNotApp_ = addRow(this, layout, "lbNotApp", QString(), "leNotApp", QString());
  cbSensitive_ = new QCheckBox(this);
  cbSensitive_->setObjectName("cbSensitive");
  cbSensitive_->setStyleSheet("padding-top:10");
  layout->addWidget(cbSensitive_);
  leSensitiveLimit_ =
      addRow(this, layout, "lbSensitiveLimit", QString(), "leSensitiveLimit", QString(), &lbSensitiveLimit_);
  layout->addStretch();
  // This must follow the last addRow, since it uses the result of each label lookup without a null
  // test.
  retranslate();

  // The pattern takes digits with an optional decimal part, such as 9 or 99.5, and no sign. It
  // restrains typing; text that setValues puts in is not refused by it. The LIKE field has no
  // validator because it holds a variable name.
  auto* numbers = new QRegExpValidator(QRegExp("^[0-9]\\d*(\\.\\d+)?$"), this);
  for (QLineEdit* edit : {leDefault_, leMissing_, leNotApp_, leSensitiveLimit_}) edit->setValidator(numbers);
  for (QLineEdit* edit : {leDefault_, leLikeVariable_, leMissing_, leNotApp_}) edit->installEventFilter(this);
  // The sensitive widgets are hidden rather than left out, because retranslate still sets their
  // texts.
  cbSensitive_->hide();
  lbSensitiveLimit_->hide();
  leSensitiveLimit_->hide();
}

// An empty value leaves its field as it is instead of clearing it, so a second call cannot blank a
// field filled by the first.
void AdvancedTab::setValues(const QString& defaultValue, const QString& missing, const QString& notapp,
                            const QString&, const QString& like) {
  if (!defaultValue.isEmpty()) leDefault_->setText(defaultValue);
  if (!missing.isEmpty()) leMissing_->setText(missing);
  if (!notapp.isEmpty()) leNotApp_->setText(notapp);
  if (!like.isEmpty()) leLikeVariable_->setText(like);
}

// The order of the lines is fixed here, whatever order the command had. A default of 0 and a
// missing of 99 give a "default 0" line and then a "missing 99" line; with no field filled the
// result is empty.
QString AdvancedTab::clausesText() const {
  QString text;
  if (!leDefault_->text().isEmpty()) text += "\tdefault " + leDefault_->text() + "\n";
  if (!leMissing_->text().isEmpty()) text += "\tmissing " + leMissing_->text() + "\n";
  if (!leNotApp_->text().isEmpty()) text += "\tnotapp " + leNotApp_->text() + "\n";
  if (!leLikeVariable_->text().isEmpty()) text += "\tlike " + leLikeVariable_->text() + "\n";
  return text;
}

// The four watched fields send their events here first. The event is passed on after the help is
// shown, so the field still handles the mouse entering it.
bool AdvancedTab::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter && centralForm_ != nullptr) {
    if (watched == leDefault_)
      centralForm_->showHelp(
          tr("This field should be used to define a default value in case the calculation does not provide a valid "
             "value for the variable.\nFor example, if the define has a filter and no observation satisfies the "
             "filter, the variable will receive the default value.\nFor numeric variables, if no default value is "
             "defined, the default is zero.  "));
    else if (watched == leLikeVariable_)
      centralForm_->showHelp(
          tr("You can copy the characteristics from a variable in the dictionary or a previously defined variable "
             "instead of having to define them one by one.\nJust define the characteristics that are different from "
             "the liked variable.\nYou can write the name of the liked variable or drag and drop it from the "
             "dictionary or the Command Editor. "));
    else if (watched == leMissing_)
      centralForm_->showHelp(
          tr("This field is used to assign to the variable when the expression that calculates it returns a "
             "MISSING value.\nFor example, the expression is PERSON.AGE + 30 and AGE has a missing value for a "
             "particular observation (the person did not inform the age).\nThe expression result will be a missing "
             "concept, thus, the defined variable will receive the value informed on this field.  "));
    else if (watched == leNotApp_)
      centralForm_->showHelp(
          tr("This field is used to assign to the variable when the expression that calculates it returns a "
             "NOTAPPLICABLE value.\nFor example, the expression is something like PERSON.TOTCHILD > 1 and TOTCHILD "
             "for a particular observation does nor apply (it is not a female).\nThe expression result will be a "
             "not applicable concept, thus, the defined variable will receive the value informed on this field."));
  }
  return QWidget::eventFilter(watched, event);
}

QString defaultClause(const QString& text) { return clauseFrom(text, "DEFAULT"); }
QString likeClause(const QString& text) { return clauseFrom(text, "LIKE"); }
QString missingClause(const QString& text) { return clauseFrom(text, "MISSING"); }
QString notappClause(const QString& text) { return clauseFrom(text, "NOTAPP"); }

void AdvancedTab::retranslate() {
  const struct {
    const char* label;
    QString text;
    QLineEdit* edit;
    QString toolTip;
  } rows[] = {
      {"lbLikeVariable", tr("Like variable"), leLikeVariable_, tr("Copy all the attributes from the liked variable")},
      {"lbDefault", tr("Default value"), leDefault_,
       tr("Value to be assumed if definition were not finalized for the case")},
      {"lbMissing", tr("Assign Missing"), leMissing_, tr("Value to be assumed if defined value is missing")},
      {"lbNotApp", tr("Assign Not Applicable"), leNotApp_, tr("Value assumed if defined value is not applicable")},
      {"lbSensitiveLimit", tr("Sensitive limit"), leSensitiveLimit_, QString()},
  };
  for (const auto& row : rows) {
    findChild<QLabel*>(row.label)->setText(row.text);
    row.edit->setToolTip(row.toolTip);
  }
  cbSensitive_->setText(tr("Sensitive"));
  cbSensitive_->setToolTip(
      tr("Sensitives variables are shown in the results only when they have more than a "
         "predefined number of cases"));
}

// Qt sends LanguageChange when a translator is installed or removed, which is how an open tab gets
// its new texts.
void AdvancedTab::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}
