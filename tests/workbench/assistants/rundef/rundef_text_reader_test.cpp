// Reading a RUNDEF text back without a parser: each clause from its keyword to the next clause,
// quoted values whole, the old and the new inline selections, and texts typed by hand.

#include <QtTest/QtTest>

#include "gui_test_main.h"
#include "rundef_fixture.h"
#include "rundef_text_reader.h"

namespace {

RundefForm named(const QString& name) {
  RundefForm form;
  form.name = name;
  return form;
}

// The flag is set even for an empty list. The row with unpaired quotes relies on this: it expects
// an inline selection that has no rows.
RundefForm withInline(RundefForm form, const QList<RundefElement>& elements) {
  form.inlineSelection = true;
  form.elements = elements;
  return form;
}

}  // namespace

// Each row pairs a command text with the whole form expected from it. Fields a row leaves unset
// must come back empty, so the rows also check that nothing is read into the wrong clause.
class RundefTextReaderTest : public QObject {
  Q_OBJECT

 private slots:
  void everyClauseIsRead_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<RundefForm>("expected");

    RundefForm census = named("census");
    census.title = "Households 2010";
    // The doubled backslashes are C++ escapes; the text holds C:\sel\capital.json, and the reader
    // must return its backslashes unchanged.
    census.selectionFile = "C:\\sel\\capital.json";
    census.decimals = "1";
    QTest::newRow("name, title, file, decimals")
        << "rundef census title \"Households 2010\" selection \"C:\\sel\\capital.json\" decimals 1" << census;

    // Keywords are matched in either case, but the entity keeps the case it was typed in: the
    // third row stays "prov". Its text prov="03" has no blanks around the sign and must still
    // split into entity and code.
    RundefForm elements = withInline(named("r"), {{"PROV", "01"}, {"PROV", "02"}, {"prov", "03"}});
    elements.filter = "PERSON.AGE > 5";
    QTest::newRow("inline elements, = and ==, glued")
        << "RUNDEF r SELECTION PROV = \"01\" OR PROV == \"02\" or prov=\"03\" FILTER PERSON.AGE > 5" << elements;
    // The old form puts the quoted code straight after the entity, with no sign between them.
    QTest::newRow("old inline form") << "rundef r selection county \"05\"" << withInline(named("r"), {{"county", "05"}});
    QTest::newRow("unpaired quotes give no rows") << "rundef r selection PROV = \"01" << withInline(named("r"), {});

    // The filter comes back as typed and ends only at DECIMALS, the next clause keyword; NOT and
    // "and" inside it do not end it.
    RundefForm notIn = named("r");
    notIn.filter = "NOT (P.AGE > 5) and P.SEX = 1";
    notIn.decimals = "2";
    QTest::newRow("filter keeps NOT, parentheses and AND")
        << "rundef r filter NOT (P.AGE > 5) and P.SEX = 1 decimals 2" << notIn;
    RundefForm functions = named("r");
    functions.filter = "P.SEX IN (1, 2) or ABS (P.AGE) < 3";
    functions.filterLabel = "Some";
    QTest::newRow("filter keeps IN and functions, ends at FILTERLABEL")
        << "rundef r filter P.SEX IN (1, 2) or ABS (P.AGE) < 3 filterlabel \"Some\"" << functions;
    RundefForm nextCommand = named("r");
    nextCommand.filter = "P.AGE > 5";
    QTest::newRow("filter ends at the next command") << "rundef r filter P.AGE > 5 table t1 = P.SEX" << nextCommand;

    // The filter and the second title belong to table t1, so the title stays "x" and the filter
    // stays empty.
    RundefForm before = named("r");
    before.title = "x";
    QTest::newRow("clauses of the next command are not read")
        << "rundef r title \"x\" table t1 = P.SEX filter P.AGE > 1 title \"T\"" << before;

    // The word "filter" inside the quotes must not open a clause; the real filter starts after the
    // closing quote.
    RundefForm andTitle = named("r");
    andTitle.title = "Men AND women filter";
    andTitle.filter = "P.SEX = 1";
    QTest::newRow("reserved words inside a title")
        << "rundef r title \"Men AND women filter\" filter P.SEX = 1" << andTitle;
    // TITLE stands where a name would, and is taken as the clause it opens, so the name stays
    // empty.
    RundefForm noName;
    noName.title = "x";
    QTest::newRow("no name before a clause") << "RUNDEF TITLE \"x\"" << noName;
    QTest::newRow("reserved word as name") << "rundef and" << RundefForm();
    QTest::newRow("name only") << "rundef census" << named("census");

    RundefForm bare = named("r");
    bare.title = "Census";
    bare.decimals = "3";
    bare.tableStyle = "t.json";
    QTest::newRow("values without quotes are one word")
        << "rundef r title Census decimals 3 tablestyle t.json" << bare;
    RundefForm blanks = named("r");
    blanks.selectionFile = "my areas.json";
    blanks.graphStyle = "/st/my graph.json";
    blanks.mapStyle = "/st/map.json";
    QTest::newRow("quoted file with blanks")
        << "rundef r selection \"my areas.json\" graphstyle \"/st/my graph.json\" mapstyle \"/st/map.json\"" << blanks;
    // The form has no expected value for either older clause; they matter here because the filter
    // must stop before them.
    RundefForm older = named("r");
    older.filter = "P.AGE > 1";
    QTest::newRow("older assistants' clauses end the filter")
        << "rundef r filter P.AGE > 1 dictionary \"/d/census.vxdb\" selectionlabel Capital" << older;
    // "decimals" follows "title" directly and must not be taken as the title's value. It has no
    // value of its own either, so both fields stay empty.
    RundefForm missing = named("r");
    missing.title = QString();
    QTest::newRow("keyword without a value") << "rundef r title decimals" << missing;
  }

  void everyClauseIsRead() {
    QFETCH(QString, text);
    QFETCH(RundefForm, expected);
    const RundefForm read = RundefTextReader::read(text);
    QCOMPARE(read.name, expected.name);
    QCOMPARE(read.title, expected.title);
    QCOMPARE(read.decimals, expected.decimals);
    QCOMPARE(read.selectionFile, expected.selectionFile);
    QCOMPARE(read.inlineSelection, expected.inlineSelection);
    // The sizes are compared first because the loop below indexes both lists by the length of the
    // one read.
    QCOMPARE(read.elements.size(), expected.elements.size());
    for (int i = 0; i < read.elements.size(); ++i) {
      QCOMPARE(read.elements[i].entity, expected.elements[i].entity);
      QCOMPARE(read.elements[i].code, expected.elements[i].code);
    }
    QCOMPARE(read.filter, expected.filter);
    QCOMPARE(read.filterLabel, expected.filterLabel);
    QCOMPARE(read.tableStyle, expected.tableStyle);
    QCOMPARE(read.graphStyle, expected.graphStyle);
    QCOMPARE(read.mapStyle, expected.mapStyle);
  }

  void wordsKeepQuotedBlanksAndSplitAtAnyWhiteSpace() {
    // The quoted word keeps its quotes and both inner blanks. The tabs, the newline and the double
    // blank before x only separate, and yield no empty words.
    QCOMPARE(RundefTextReader::words("rundef\tr\n\ttitle \"a  b\"  x"),
             QStringList({"rundef", "r", "title", "\"a  b\"", "x"}));
  }
};

VORX_GUI_TEST_MAIN(RundefTextReaderTest)
#include "rundef_text_reader_test.moc"
