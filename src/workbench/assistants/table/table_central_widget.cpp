/*
 * Lays out the tabs over the help pane, prefills a table name and turns two kinds of events into
 * work for the rest of the assistant. A change in the method box goes out as selectedFuntion with
 * the new index, and the mouse entering the box or the name field replaces the help text. The
 * method box is created empty, so its entries have to come from outside through functionCombo, and
 * setFunction finds nothing before that. Captions and tooltips are set only in retranslate, which
 * runs once the widgets exist and again after a language change.
 */
#include "table_central_widget.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QVBoxLayout>

TableCentralWidget::TableCentralWidget(QWidget* parent) : QWidget(parent) {
  setObjectName("TableCentralWidget");
  resize(400, 242);
  auto* outer = new QVBoxLayout(this);
  outer->setObjectName("verticalLayout_2");
  tabWidget_ = new QTabWidget(this);
  tabWidget_->setObjectName("tabWidget");
  auto* tab = new QWidget();
  tab->setObjectName("tab");
  auto* tabLayout = new QVBoxLayout(tab);
  tabLayout->setObjectName("verticalLayout");
  auto* rows = new QHBoxLayout();
  rows->setObjectName("horizontalLayout_3");
  rows->setSpacing(15);
  auto* nameRow = new QHBoxLayout();
  nameRow->setObjectName("horizontalLayout");
  nameLabel_ = new QLabel(tab);
  nameLabel_->setObjectName("label_2");
  leTableName_ = new QLineEdit(tab);
  leTableName_->setObjectName("leTableName");
  nameRow->addWidget(nameLabel_);
  nameRow->addWidget(leTableName_);
  auto* methodRow = new QHBoxLayout();
  methodRow->setObjectName("horizontalLayout_2");
  methodLabel_ = new QLabel(tab);
  methodLabel_->setObjectName("label_4");
  cbFunction_ = new QComboBox(tab);
  cbFunction_->setObjectName("cbFunction");
  methodRow->addWidget(methodLabel_);
  methodRow->addWidget(cbFunction_, 1);
  rows->addLayout(nameRow);
  rows->addLayout(methodRow, 1);
  tabLayout->addLayout(rows);
  // The expanding spacer takes the spare height, which keeps the name and method row at the top of
  // the page when the form grows.
  tabLayout->addItem(new QSpacerItem(20, 200, QSizePolicy::Minimum, QSizePolicy::Expanding));
  tabWidget_->addTab(tab, QString());
  tabWidget_->setCurrentIndex(0);
  plainTextEdit_ = new QPlainTextEdit(this);
  plainTextEdit_->setObjectName("plainTextEdit");
  outer->addWidget(tabWidget_);
  outer->addWidget(plainTextEdit_);
  // Has to follow the creation of the labels, the field, the box and tab 0, because retranslate
  // uses them without a null check.
  retranslate();

  // T1 ... T999 from the process-wide generator.
  const quint64 r = QRandomGenerator::global()->generate();
  // The 32-bit random value times 999 fits in 64 bits, and the shift scales it to 0 to 998 before
  // 1 is added. For example, 2147483648 gives 499 and so "T500". Nothing checks whether the name
  // is already taken.
  leTableName_->setText("T" + QString::number(((r * 999) >> 32) + 1));

  cbFunction_->installEventFilter(this);
  leTableName_->installEventFilter(this);
  // Adding the first entry to the empty box moves its index from -1 to 0, so a listener can be
  // called while the box is still being filled.
  connect(cbFunction_, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &TableCentralWidget::on_cbFunction_currentIndexChanged);
}

// The text comes back as typed, empty included. TableListTableTab and ViewTableTab let an empty
// name pass and put any other to QuotedText::acceptName.
QString TableCentralWidget::tableName() const { return leTableName_->text(); }
// Answers -1 while the box has no current entry.
int TableCentralWidget::functionIndex() const { return cbFunction_->currentIndex(); }
QString TableCentralWidget::functionText() const { return cbFunction_->currentText(); }

// Only the argument is upper-cased, and the entries are compared case-sensitively: "median" finds
// "MEDIAN" but would miss an entry spelled "Median". Choosing the entry that is already current
// emits no signal.
void TableCentralWidget::setFunction(const QString& name) {
  const int index = cbFunction_->findText(name.toUpper(), Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (index >= 0) cbFunction_->setCurrentIndex(index);
}

void TableCentralWidget::setHelpText(const QString& text) {
  // insertPlainText adds at the cursor, so without this the hints would pile up.
  plainTextEdit_->clear();
  plainTextEdit_->insertPlainText(text);
}

void TableCentralWidget::on_cbFunction_currentIndexChanged(int index) { emit selectedFuntion(index); }

bool TableCentralWidget::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter) {
    if (watched == cbFunction_) {
      // QT_TR_NOOP only marks the texts for extraction. The tr call in the loop translates them at
      // each entry of the mouse, so they follow the language in use.
      const char* const lines[] = {
          QT_TR_NOOP("The Table Type determines how it will be calculated.This choice is the most important part of "
                     "the definition. There are several methods to produce, the most common ones are the FREQUENCY "
                     "and the AREALIST.All the table types but the AREALIST are indeed TABLES as in a "
                     "crosstabulation, while the AREALIST is a list of cases. All the TABLEs (with the exception of "
                     "the STATS type) are multidimensional (any number of dimensions from 1 to N)."),
          QT_TR_NOOP("FREQUENCY - An absolute distribution produced by a crosstabulation of one or more variables, for "
                     "example, SEX by LITERACY."),
          QT_TR_NOOP("AREALIST - A list of cases (observations) of an entity, with a column for each variable in the "
                     "list."),
          QT_TR_NOOP("AVERAGE - The average value of a quantitative variable, controlled by any number of variables "
                     "(from 0 to N)."),
          QT_TR_NOOP("MEDIAN - Same as AVERAGE, but calculating the Median."),
          QT_TR_NOOP("SUM - Same as AVERAGE, but calculating the Sum."),
          QT_TR_NOOP("MINIMUM - Same as SUM, but calculating the Minimum."),
          QT_TR_NOOP("MAXIMUM - Same as MINIMUM, but calculates the Maximum instead."),
          QT_TR_NOOP("STATS - A single dimension table with the most used statistics of a variable."),
          QT_TR_NOOP("GINI - Calculate the concentration Gini number of a quantitative variable, controlled or not by "
                     "any other variables."),
          QT_TR_NOOP("QUANTILE - Calculate the deciles, centiles, or any division of the variable value spectrum."),
          QT_TR_NOOP("VIEW - A list of cases (observations) showing the variables of any entity (even the not "
                     "selectable), for consulting purposes, cannot be exported."),
          QT_TR_NOOP("TABOP - Operates an expression composed of table names, operators and numeric constants."),
          QT_TR_NOOP("TABLIST - A list of previous one dimension tables, with a column for each table in the list.")};
      QString help;
      for (const char* line : lines) help += tr(line) + "\n";
      setHelpText(help);
    } else if (watched == leTableName_) {
      setHelpText(
          tr("This field is optional, used to define the table name. It has to be an alphanumeric string,starting "
             "with a letter, no intervening blanks, nor special characters.It will identify the table in the output "
             "index to show the table results on the screen. It is also used if you need to refer to the table in "
             "another command."));
    }
  }
  // The event is passed on whether or not a hint was shown, so the box and the field still react
  // to it.
  return QWidget::eventFilter(watched, event);
}

void TableCentralWidget::retranslate() {
  nameLabel_->setText(tr("Table"));
  leTableName_->setToolTip(tr("New variable name"));
  methodLabel_->setText(tr("As"));
  cbFunction_->setToolTip(tr("Define scheme"));
  // Index 0 is the form's own page, so other pages have to be added after it or they would receive
  // this caption.
  tabWidget_->setTabText(0, tr("Table"));
}

void TableCentralWidget::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The help pane is left alone: a hint already shown stays in the old language until the mouse
  // enters a widget again.
  if (event->type() == QEvent::LanguageChange) retranslate();
}
