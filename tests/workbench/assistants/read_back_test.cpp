// Reading an existing DEFINE back into the tabs: keywords are whole words, the short and the long
// forms of NUM, DENOM and doc are both understood, and commas between ranges are dropped.

#include <QLineEdit>
#include <QTableWidget>
#include <QTextEdit>
#include <QtTest/QtTest>

#include "assistants_fixture.h"
#include "define_central_widget.h"
#include "documentation_tab.h"
#include "expression_tab.h"
#include "fraction_tab.h"
#include "gui_test_main.h"
#include "indicator_tab.h"
#include "range_tabs.h"
#include "ratio_tab.h"

using namespace assistfixture;

namespace {

// The rows of the table as "min:max", blanks kept.
QStringList rows(const RatioTab* tab) {
  // Each cell must hold an item, because item() returns null for an empty cell and text() is
  // called on it directly. A row with two blank cells reads ":".
  QStringList texts;
  for (int row = 0; row < tab->table()->rowCount(); ++row)
    texts.append(tab->table()->item(row, 0)->text() + ":" + tab->table()->item(row, 1)->text());
  return texts;
}

}  // namespace

// Qt Test pairs each slot with the slot of the same name ending in _data: the data slot lists
// named rows, and the test slot then runs once per row and fetches the columns by name. A column
// name must therefore match the variable name given to QFETCH.
class ReadBackTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs before each data row too, so a prompt recorded or an answer queued in one row cannot leak
  // into the next.
  void init() { vortest::gui::prompter().reset(); }

  // The type column is the expected index in the form's type list, worked out from the expression
  // and not from a TYPE clause: the rows without one still expect 3, 1 and 0. A lone variable
  // offers nothing to judge by and expects -1.
  void theExpressionRunsFromAsToTheFirstClause_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expression");
    QTest::addColumn<int>("type");
    QTest::newRow("whole command") << "DEFINE P.X AS P.HAS + 1 TYPE INTEGER" << "P.HAS + 1" << 0;
    QTest::newRow("from AS") << "AS AGE * 12 TYPE INTEGER" << "AGE * 12" << 0;
    // AND is no clause keyword, so it must not end the expression; with no clause behind it the
    // expression runs to the end of the text.
    QTest::newRow("connectives kept") << "AS A > 5 AND B < 3" << "A > 5 AND B < 3" << 3;
    QTest::newRow("real operand") << "DEFINE H.X AS H.INCOME / 1.5 FILTER H.ROOMS > 1" << "H.INCOME / 1.5" << 1;
    QTest::newRow("quoted text") << "DEFINE P.S AS \"ABC\" TYPE STRING" << "\"ABC\"" << 2;
    QTest::newRow("assignment symbol") << "DEFINE P.X <- P.AGE - 1" << "P.AGE - 1" << 0;
    QTest::newRow("a single word") << "DEFINE P.X AS P.AGE" << "P.AGE" << -1;
  }

  void theExpressionRunsFromAsToTheFirstClause() {
    QFETCH(QString, text);
    QFETCH(QString, expression);
    QFETCH(int, type);
    auto form = centralForm("PERSON");
    // The type is cleared before the tab is built, so an index found afterwards was set by the
    // tab, and -1 means that the tab left it alone.
    form->setTypeIndex(-1);
    ExpressionTab tab(openCensus(), text, form.get());
    QCOMPARE(tab.expression(), expression);
    QCOMPARE(form->typeIndex(), type);
  }

  // The clause comes back raw: quotes, the line break mark and a trailing "like" part are all
  // kept, and decoding is left to the tab's setValues.
  void theDocumentationIsReadUnderEitherKeyword_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clause");
    QTest::newRow("doc") << "DEFINE P.X AS P.AGE DOC \"From census\"" << "\"From census\"";
    QTest::newRow("documentation, lower case") << "define p.x as p.age documentation \"a#\\#nb\" like p.age"
                                               << "\"a#\\#nb\" like p.age";
    // DOCX begins with DOC but is part of a name, so the result is empty.
    QTest::newRow("inside a name") << "DEFINE P.X AS P.DOCX" << "";
  }

  void theDocumentationIsReadUnderEitherKeyword() {
    QFETCH(QString, text);
    QFETCH(QString, clause);
    QCOMPARE(documentationClause(text), clause);
  }

  // The entries keep their quotes, so a quoted code such as "-1" stays distinct from a bare 1. A
  // following clause keyword, here DOC, ends the list.
  void theValueLabelsAreReadBack_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("two labels") << "VALUELABELS 1 \"Male\" 2 \"Female\"" << QStringList{"1 \"Male\"", "2 \"Female\""};
    QTest::newRow("quoted codes, then a clause")
        << "VALUELABELS \"A\" \"Letter a\" \"-1\" \"Unknown\" TRUE \"yes\" DOC \"text\""
        << QStringList{"\"A\" \"Letter a\"", "\"-1\" \"Unknown\"", "TRUE \"yes\""};
    // An odd number of quotes means that a label is left open. The whole list is then given up,
    // including the complete first label.
    QTest::newRow("three quotes") << "VALUELABELS 1 \"Male\" 2 \"Fem" << QStringList{};
  }

  void theValueLabelsAreReadBack() {
    QFETCH(QString, text);
    QFETCH(QStringList, entries);
    // The reading takes two steps: valueLabelsClause cuts the list out of the command, then
    // parseValueLabels splits it into code and label pairs.
    QCOMPARE(parseValueLabels(valueLabelsClause(text)), entries);
  }

  void theDocumentationTabIsFilledFromWhatWasRead() {
    auto form = centralForm("PERSON");
    DocumentationTab tab(QString(), form.get());
    // The label loses its outer quotes and the mark #\#n becomes a real line break. The trailing
    // word without quotes makes no entry, so only two labels reach the table.
    tab.setValues("\"Age group\"", "From census#\\#nsecond line",
                  parseValueLabels("1 \"Male\" \"-1\" \"Unknown\" no-quote"));
    QCOMPARE(tab.labelEdit()->text(), QString("Age group"));
    QCOMPARE(tab.documentationEdit()->toPlainText(), QString("From census\nsecond line"));
    // The two labels follow a row that is there already, so they sit at rows 1 and 2.
    QCOMPARE(tab.table()->rowCount(), 3);
    QCOMPARE(tab.table()->item(1, 0)->text(), QString("1"));
    QCOMPARE(tab.table()->item(2, 0)->text(), QString("-1"));
    QCOMPARE(tab.table()->item(2, 1)->text(), QString("Unknown"));
    // The cell shows -1 without quotes, yet the written clause quotes it again, while the code 1
    // stays bare.
    QVERIFY(tab.clausesText().contains("\t\t1 \"Male\"\n\t\t\"-1\" \"Unknown\"\n"));
  }

  // The three texts differ only in separators, blanks and the DECIMALS clause, and must all lead
  // to the same table and the same written clause.
  void ratioRangesAreReadInEitherForm_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("blank-separated") << "DEFINE HOUSEHOLD.R AS RATIO PERSON.AGE (0 : 14) (65 : HIGHEST) DECIMALS 2";
    QTest::newRow("comma-separated") << "DEFINE HOUSEHOLD.R AS RATIO PERSON.AGE (0 : 14), (65 : HIGHEST) DECIMALS 2";
    QTest::newRow("no decimals") << "DEFINE HOUSEHOLD.R AS RATIO PERSON.AGE (0:14),(65:HIGHEST)";
  }

  void ratioRangesAreReadInEitherForm() {
    QFETCH(QString, text);
    auto form = centralForm("HOUSEHOLD");
    RatioTab tab(openCensus(), text, form.get());
    QCOMPARE(tab.variable(), QString("PERSON.AGE"));
    // Two ranges are read and one blank row is kept behind them as the current row, which gives
    // three rows with the blank one at index 2.
    QCOMPARE(rows(&tab).size(), 3);
    QCOMPARE(rows(&tab).last(), QString(":"));
    QCOMPARE(tab.table()->currentRow(), 2);
    QVERIFY(tab.check("RATIO"));
    // The clause is rebuilt with its own spacing: "(0:14),(65:HIGHEST)" also comes out as "(0 :
    // 14)" and "(65 : HIGHEST)" on separate lines. The blank row passes check() and adds nothing
    // to the clause.
    QCOMPARE(tab.rangeClause(), QString("\t(0 : 14),\n\t(65 : HIGHEST)\n"));
  }

  void fractionPartsAreReadInEitherForm_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("NUM and DENOM")
        << "DEFINE HOUSEHOLD.F AS FRACTION NUM PERSON.AGE (0 : 14), (60 : HIGHEST) DENOM PERSON.AGE (0 : 120) "
           "DECIMALS 2";
    // The two numerator ranges touch here, without comma or blank, and must still be split into
    // two rows.
    QTest::newRow("long words")
        << "DEFINE HOUSEHOLD.F AS FRACTION NUMERATOR PERSON.AGE (0 : 14)(60 : HIGHEST) DENOMINATOR PERSON.AGE "
           "(0 : 120) DECIMALS 2";
  }

  void fractionPartsAreReadInEitherForm() {
    QFETCH(QString, text);
    auto form = centralForm("HOUSEHOLD");
    FractionTab tab(openCensus(), text, form.get());
    QCOMPARE(tab.numeratorVariable(), QString("PERSON.AGE"));
    QCOMPARE(tab.denominatorVariable(), QString("PERSON.AGE"));
    // In these tables the blank row comes first, whereas the ratio tab keeps it last. The blanks
    // around the colon stay in the cells, so the minimum is "0 " and the maximum " 14".
    QCOMPARE(rows(tab.numeratorTab()), QStringList({":", "0 : 14", "60 : HIGHEST"}));
    QCOMPARE(rows(tab.denominatorTab()), QStringList({":", "0 : 120"}));
    QVERIFY(tab.check());
    QCOMPARE(tab.numeratorRanges(), QString("(0 : 14), (60 : HIGHEST)"));
    QCOMPARE(tab.denominatorRanges(), QString("(0 : 120)"));
    // The text has no TYPE clause, so REAL cannot have been read from it.
    QCOMPARE(form->typeText(), QString("REAL"));
  }

  // The numerator runs up to the DENOM keyword, and the denominator up to DECIMALS or, without
  // that clause, to the end of the text.
  void indicatorPartsAreReadInEitherForm_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("NUM and DENOM") << "DEFINE PERSON.P AS INDICATOR NUM SEX = 1 DENOM AGE > 14 DECIMALS 2";
    QTest::newRow("long words") << "DEFINE PERSON.P AS INDICATOR NUMERATOR SEX = 1 DENOMINATOR AGE > 14 DECIMALS 2";
    QTest::newRow("no decimals") << "DEFINE PERSON.P AS INDICATOR NUM SEX = 1 DENOM AGE > 14";
  }

  void indicatorPartsAreReadInEitherForm() {
    QFETCH(QString, text);
    auto form = centralForm("HOUSEHOLD");
    IndicatorTab tab(openCensus(), text, form.get());
    QCOMPARE(tab.numerator(), QString("SEX = 1"));
    QCOMPARE(tab.denominator(), QString("AGE > 14"));
  }

  // The part column is the text that rangePart cuts out, commas included; the rows column is what
  // the table holds once splitRangeList and fillRanges have run. The leading ":" is the tab's
  // blank row.
  void theRangeClauseIsFound_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("part");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("two ranges") << "DEFINE P.T AS P.AGE RANGE (0 : 14) (15 : HIGHEST)" << "(0 : 14) (15 : HIGHEST)"
                                << QStringList{":", "0 : 14", "15 : HIGHEST"};
    QTest::newRow("commas") << "DEFINE P.T AS P.AGE RANGE (LOWEST:-1), (0:9)" << "(LOWEST:-1), (0:9)"
                            << QStringList{":", "LOWEST:-1", "0:9"};
    // Without a parenthesis the part still carries the keyword RANGE, and splitting it yields no
    // range, so only the blank row is left.
    QTest::newRow("no parenthesis") << "DEFINE P.T AS P.AGE RANGE 0:9" << "RANGE 0:9" << QStringList{":"};
    // ARRANGE ends in RANGE but is a single word, so no clause is found.
    QTest::newRow("no clause") << "DEFINE P.T AS P.ARRANGE" << "" << QStringList{":"};
  }

  void theRangeClauseIsFound() {
    QFETCH(QString, text);
    QFETCH(QString, part);
    QFETCH(QStringList, rows);
    QCOMPARE(rangePart(text), part);
    auto form = centralForm("PERSON");
    RangeTab tab(openCensus(), form.get(), "INTEGER");
    fillRanges(&tab, splitRangeList(rangePart(text)));
    // The fetched variable rows hides the helper of the same name, so the helper has to be called
    // with the leading "::".
    QCOMPARE(::rows(&tab), rows);
  }
};

// The class is declared in a .cpp file, so the moc output has to be included below for its
// meta-object code to be compiled.
VORX_GUI_TEST_MAIN(ReadBackTest)
#include "read_back_test.moc"
