// Result grids and display tables: number texts, regrouped keys, header layout and removed
// columns.
#include <QtTest/QtTest>

#include <memory>
#include <string>
#include <vector>

#include "gui_test_main.h"
#include "output_result.h"
#include "result_grid.h"
#include "display_texts.h"
#include "result_table_builder.h"

namespace {

// Builds a record by hand, without an engine output or a reader. The keys serve as variable labels
// too, and the type is 0, a frequency, unless one is given.
OutputResult crossResult(const std::vector<std::string>& columns, const std::vector<std::string>& keys,
                         const TextRows& cells, std::int32_t type = 0) {
  OutputResult result;
  result.setType(type);
  result.setDimensionNames(columns);
  result.setRowKeys(keys);
  result.setVariableLabels(keys);
  // A size of 2 for every key, whatever the cells hold; a test whose layout depends on the sizes
  // sets its own.
  result.setDimensionSizes(std::vector<std::int32_t>(keys.size(), 2));
  result.setCells(cells);
  return result;
}

// Writes one header row as text@column:columns x rows, so "PERSON.SEX@0:1x2" starts at column 0,
// is one column wide and two rows high. Texts, positions and spans are parallel lists read with
// the same index.
QString headerLine(const ResultTable& table, std::size_t row) {
  QStringList cells;
  for (std::size_t c = 0; c < table.headerTexts[row].size(); ++c)
    cells << QString("%1@%2:%3x%4")
                 .arg(table.headerTexts[row][c])
                 .arg(table.headerPositions[row][c].first)
                 .arg(table.headerSpans[row][c].first)
                 .arg(table.headerSpans[row][c].second);
  return cells.join(" ");
}

}  // namespace

// The tests take the steps apart: number texts, marks, row grouping and header positions are
// called directly, while the others pass a handmade record through the grid and the display table.
class ResultTableTest : public QObject {
  Q_OBJECT

 private slots:
  // Separators: 0 space, 1 apostrophe, 2 comma, each with a decimal point; 3 a full stop with a
  // decimal comma, 4 a narrow no-break space with a decimal comma, as Spanish and French write them.
  void formatNumberText_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("separator");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("text");
    QTest::addColumn<bool>("total");
    QTest::newRow("space") << "1234567.891" << 2 << 0 << "1 234 567.89" << false << false;
    QTest::newRow("comma") << "1234567.891" << 2 << 2 << "1,234,567.89" << false << false;
    QTest::newRow("apostrophe") << "1234567.891" << 2 << 1 << "1'234'567.89" << false << false;
    // The sign is set apart by a space and does not count as a digit when grouping. The number of
    // decimals is an upper limit, so .5 is not padded to .50.
    QTest::newRow("negative, no zero appended") << "-1234.5" << 2 << 0 << "- 1 234.5" << false << false;
    // A fraction of zeros goes together with its point.
    QTest::newRow("zero fraction") << "12.000" << 2 << 0 << "12" << false << false;
    QTest::newRow("raised") << "0.05" << 1 << 0 << "0.1" << false << false;
    // 1.96 rounds to 2.0, and the fraction, now zero, is dropped like one that was delivered as
    // zeros.
    QTest::newRow("carry into integer") << "1.96" << 1 << 0 << "2" << false << false;
    QTest::newRow("carry past nine") << "0.96" << 0 << 0 << "1" << false << false;
    QTest::newRow("carry adds a digit") << "9.96" << 1 << 0 << "10" << false << false;
    // The carry makes a seventh digit, so the groups have to be cut after rounding; cut before,
    // they would give 1000,000.
    QTest::newRow("carry adds a group") << "999999.5" << 0 << 2 << "1,000,000" << false << false;
    // Rounding turns 19 into 20 and the last zero stays: a fraction is dropped when all of it is
    // zero, not trimmed digit by digit.
    QTest::newRow("carry inside fraction") << "1.195" << 2 << 0 << "1.20" << false << false;
    QTest::newRow("no decimals up") << "12.7" << 0 << 0 << "13" << false << false;
    QTest::newRow("no decimals down") << "12.3" << 0 << 0 << "12" << false << false;
    QTest::newRow("engine real") << "2184.560818" << 2 << 0 << "2 184.56" << false << false;
    QTest::newRow("three digits") << "123" << 2 << 0 << "123" << false << false;
    QTest::newRow("four digits") << "1234" << 2 << 0 << "1 234" << false << false;
    QTest::newRow("six digits") << "123456" << 2 << 0 << "123 456" << false << false;
    // An empty cell stays empty and does not count as a text.
    QTest::newRow("empty") << "" << 2 << 0 << "" << false << false;
    // The total marker sets both flags and comes back unchanged; its display text "Total" is put
    // in when the table is built.
    QTest::newRow("total") << "__tot__" << 2 << 0 << "__tot__" << true << true;
    QTest::newRow("negative label") << "-abc" << 2 << 0 << "-abc" << true << false;
    // Not a number that can be formatted, so it comes back as it is, yet it is not flagged as a
    // text either.
    QTest::newRow("two points") << "1.2.3" << 2 << 0 << "1.2.3" << false << false;
    QTest::newRow("label with code") << "1. Male" << 2 << 0 << "1. Male" << true << false;
    // The value arrives with a decimal point whatever the marks are; the point in the result is
    // the group mark.
    QTest::newRow("decimal comma") << "1234567.891" << 2 << 3 << "1.234.567,89" << false << false;
    QTest::newRow("decimal comma, negative") << "-1234.5" << 2 << 3 << "- 1.234,5" << false << false;
    QTest::newRow("decimal comma, carried") << "0.96" << 1 << 3 << "1" << false << false;
    QTest::newRow("narrow space") << "50666.666" << 2 << 4 << QString::fromUtf8("50\u202f666,67") << false << false;
    // The marks apply to numbers alone: a label's own point must not turn into a comma.
    QTest::newRow("label keeps its point") << "1. Male" << 2 << 3 << "1. Male" << true << false;
  }
  void formatNumberText() {
    QFETCH(QString, value);
    QFETCH(int, decimals);
    QFETCH(int, separator);
    QFETCH(QString, shown);
    QFETCH(bool, text);
    QFETCH(bool, total);
    // Indexed by the separator column of the data, in the order 0 to 4 described above the rows:
    // group mark first, then decimal sign.
    const NumberMarks marks[] = {{" ", "."}, {"'", "."}, {",", "."}, {".", ","}, {QString(QChar(0x202f)), ","}};
    // Both flags are filled by the call. They start as false, so a row that expects true proves
    // that the function set them.
    bool isText = false;
    bool isTotal = false;
    // The leading :: is needed because this slot has the same name as the function and would hide
    // it inside the class.
    QCOMPARE(::formatNumberText(value.toStdString(), decimals, marks[separator], isText, isTotal), shown);
    QCOMPARE(isText, text);
    QCOMPARE(isTotal, total);
  }

  // The interface language's marks, and a separator chosen in the preferences in place of its group
  // mark unless the language writes its decimals after that sign.
  void numberMarksFollowTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("separator");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("point");
    const QString narrow(QChar(0x202f));
    // -1 means that no separator was chosen, so both marks come from the language.
    QTest::newRow("English") << "en_US" << -1 << "," << ".";
    QTest::newRow("Spanish") << "es" << -1 << "." << ",";
    QTest::newRow("French") << "fr" << -1 << narrow << ",";
    QTest::newRow("Portuguese") << "pt" << -1 << "." << ",";
    QTest::newRow("English, space chosen") << "en_US" << 0 << " " << ".";
    QTest::newRow("Spanish, apostrophe chosen") << "es" << 1 << "'" << ",";
    // The ordinary space takes the place of the narrow one that French has by itself; the decimal
    // comma stays.
    QTest::newRow("French, space chosen") << "fr" << 0 << " " << ",";
    QTest::newRow("English, comma chosen") << "en_US" << 2 << "," << ".";
    // Taking the comma for the groups as well would make 1,234 ambiguous, so the choice is ignored
    // and the point stays.
    QTest::newRow("Spanish, comma chosen is its decimal sign") << "es" << 2 << "." << ",";
    // A code that stands for no separator falls back to the language's own marks.
    QTest::newRow("Portuguese, unknown code") << "pt" << 7 << "." << ",";
  }
  void numberMarksFollowTheLanguage() {
    QFETCH(QString, language);
    QFETCH(int, separator);
    QFETCH(QString, group);
    QFETCH(QString, point);
    const NumberMarks marks = numberMarks(QLocale(language), separator);
    QCOMPARE(marks.group, group);
    QCOMPARE(marks.point, point);
  }

  void groupKeyRowsInsertsHeadingRows() {
    const TextRows rows{{"A", "x", "p", "1"}, {"A", "y", "q", "2"}, {"B", "x", "p", "3"}};
    // Each outer key moves to a heading row of its own, and the innermost key stays beside the
    // values. The second row shares A with the first, so only "y" gets a heading; when A gives way
    // to B, an empty row comes between them.
    const TextRows expected{{"A", "", "", ""}, {"", "x", "", ""}, {"", "", "p", "1"},
                            {"", "y", "", ""}, {"", "", "q", "2"}, {"", "", "", ""},
                            {"B", "", "", ""}, {"", "x", "", ""}, {"", "", "p", "3"}};
    QVERIFY(groupKeyRows(rows, 4) == expected);
    // Two dimensions leave a single row key, so there is nothing to nest and the rows come back
    // unchanged.
    QVERIFY(groupKeyRows(rows, 2) == rows);
  }

  void rowsWithoutValuesLeaveOnlyTheSecondBody() {
    // "1 Male" has no values at all, and "22" is there to be the longest text of its column.
    const OutputResult result = crossResult({"PERSON.SEX", "__tot__", "1 Young", "2 Old"}, {"PERSON.SEX", "PERSON.AGE"},
                                            {{"__tot__", "5", "2", "3"}, {"1 Male", "", "", ""}, {"2 Female", "5", "22", "3"}});
    std::unique_ptr<ResultGrid> grid(ResultGridBuilder().build(&result));
    const ResultTable table = buildResultTable(2, 0, &result, grid->getHeaderRows(), false, false);
    QCOMPARE(table.cells.size(), std::size_t{3});
    // The second body drops the row of "1 Male", and its list of total rows below shrinks with it;
    // the two lists must keep matching their own body row by row.
    QCOMPARE(table.cellsNoZeros.size(), std::size_t{2});
    QCOMPARE(table.totalRows, (std::vector<bool>{true, false, false}));
    QCOMPARE(table.totalRowsNoZeros, (std::vector<bool>{true, false}));
    QVERIFY(table.isCrosstab && !table.isAreaList);
    // The first key is the variable of the table, and the rest are those it is crossed by.
    QCOMPARE(table.byVariables, QStringList{"PERSON.AGE"});
    // Longest texts: "2 Female" in column 0, then the first row reaching the widest width.
    QCOMPARE(table.widestCellRows, (std::vector<std::int32_t>{2, 0, 2, 0}));
    QCOMPARE(table.stringCells[2], (std::vector<bool>{true, false, false, false}));
  }

  void notApplicableColumnIsRemovedWithItsHeaderSpanShrinking_data() {
    QTest::addColumn<bool>("omit");
    QTest::newRow("kept") << false;
    QTest::newRow("omitted") << true;
  }
  void notApplicableColumnIsRemovedWithItsHeaderSpanShrinking() {
    QFETCH(bool, omit);
    const OutputResult result = crossResult({"PERSON.SEX", "__tot__", "1 Young", "__na__", "__mv__"},
                                            {"PERSON.SEX", "PERSON.AGE"}, {{"1 Male", "5", "3", "2", ""}});
    std::unique_ptr<ResultGrid> grid(ResultGridBuilder().build(&result));
    // The flag removes the column "__na__" and no other: "__mv__" stays although its only cell is
    // empty.
    const ResultTable table = buildResultTable(2, 0, &result, grid->getHeaderRows(), omit, false);
    if (!omit) {
      QCOMPARE(headerLine(table, 0), QString("PERSON.SEX@0:1x2 PERSON.AGE@1:4x1"));
      QCOMPARE(table.columnNames.size(), 5);
      // The checks below hold for the shortened table alone.
      return;
    }
    // The spanning title has to shrink from 4 columns to 3, or it would reach past the last
    // column.
    QCOMPARE(headerLine(table, 0), QString("PERSON.SEX@0:1x2 PERSON.AGE@1:3x1"));
    // MV moves from column 4 to column 3 to close the gap.
    QCOMPARE(headerLine(table, 1), QString("Total@1:1x1 Young@2:1x1 MV@3:1x1"));
    QCOMPARE(table.columnNames, QStringList({"PERSON.SEX", "Total", "Young", "MV"}));
    QCOMPARE(table.cells, TextRows({{"1 Male", "5", "3", ""}}));
    // The formatted texts and the widest rows are lists parallel to the columns, so they must lose
    // the same entry.
    QCOMPARE(table.cellTexts[0].size(), std::size_t{4});
    QCOMPARE(table.widestCellRows.size(), std::size_t{4});
  }

  void categoryTitlesAreTheLabelOrTheCodeOnce_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("title");
    QTest::newRow("labelled") << "1 Male" << "Male";
    // Code and label are equal here, so the text is shown once and not as "2 2".
    QTest::newRow("code without label") << "2 2" << "2";
    QTest::newRow("real code") << "1.500000 1.5" << "1.5";
    // Cutting at the first blank would give "York New York"; a key made of the same text twice has
    // to be recognised as a whole.
    QTest::newRow("code with blanks") << "New York New York" << "New York";
    QTest::newRow("label with blanks") << "3 Living together" << "Living together";
    QTest::newRow("total") << "__tot__" << "Total";
    QTest::newRow("not applicable") << "__na__" << "NA";
    QTest::newRow("missing") << "__mv__" << "MV";
  }
  void categoryTitlesAreTheLabelOrTheCodeOnce() {
    QFETCH(QString, key);
    QFETCH(QString, title);
    const OutputResult result = crossResult({"PROVINCE.PROV", "__tot__", key.toStdString()}, {"PROVINCE.PROV", "PERSON.X"},
                                            {{"__tot__", "3", "3"}});
    std::unique_ptr<ResultGrid> grid(ResultGridBuilder().build(&result));
    const ResultTable table = buildResultTable(2, 0, &result, grid->getHeaderRows(), false, false);
    QCOMPARE(table.columnNames, QStringList({"PROVINCE.PROV", "Total", title}));
    // The titles exist twice, as column names and as header cells, and both must be cleaned in the
    // same way.
    QCOMPARE(headerLine(table, 1), QString("Total@1:1x1 %1@2:1x1").arg(title));
  }

  // The engine's names never reach the display table, and keys are texts as they are: codes are
  // not numbers to group or to write as such; the values still are.
  void specialNamesShowAsDisplayTextsAndKeysStayTexts() {
    // The keys "01" and "1001" look like numbers on purpose: formatted as such they would read "1"
    // and "1 001".
    const OutputResult cross = crossResult({"PROVINCE.PROV", "__tot__", "1 1", "__na__", "__mv__"},
                                           {"PROVINCE.PROV", "PERSON.SEX"},
                                           {{"__tot__", "1500", "1500", "", "2"}, {"01", "1200", "1200", "", ""},
                                            {"1001", "300", "300", "", "2"}});
    std::unique_ptr<ResultGrid> grid(ResultGridBuilder().build(&cross));
    const ResultTable table = buildResultTable(2, 0, &cross, grid->getHeaderRows(), false, false);
    QCOMPARE(table.columnNames, QStringList({"PROVINCE.PROV", "Total", "1", "NA", "MV"}));
    QCOMPARE(headerLine(table, 1), QString("Total@1:1x1 1@2:1x1 NA@3:1x1 MV@4:1x1"));
    // These cells keep the plain values, 1500 without a group mark. The special names are already
    // replaced here, not just in the formatted texts.
    QCOMPARE(table.cells, TextRows({{"Total", "1500", "1500", "", "2"}, {"01", "1200", "1200", "", ""},
                                    {"1001", "300", "300", "", "2"}}));
    QCOMPARE(table.cellTexts[0], (std::vector<QString>{"Total", "1 500", "1 500", "", "2"}));
    QCOMPARE(table.cellTexts[2][0], QString("1001"));
    QCOMPARE(table.totalRows, (std::vector<bool>{true, false, false}));
    // In every row the key counts as a text and the values do not, the empty ones included.
    for (std::size_t row = 0; row < table.stringCells.size(); ++row)
      QCOMPARE(table.stringCells[row], (std::vector<bool>{true, false, false, false, false}));
    QCOMPARE(table.cellsNoZeros.front().front(), std::string("Total"));

    // One dimension: the special rows; three: the heading rows of the outer key.
    const OutputResult count = crossResult({"PERSON.ROOMS", "count", "%", "Cumul%"}, {"PERSON.ROOMS"},
                                           {{"1", "4", "40.000000", "40.000000"}, {"__tot__", "10", "100.000000", "100.000000"},
                                            {"__na__", "2", "16.666667", ""}, {"__mv__", "0", "0.000000", ""}});
    // No header rows are passed: the column names come from the record itself and do not need a
    // grid.
    const ResultTable counts = buildResultTable(2, 0, &count, {}, false, false);
    // The readers' method names read as English words; the record keeps them as they are.
    QCOMPARE(counts.columnNames, QStringList({"PERSON.ROOMS", "Count", "%", "Cumulative %"}));
    QCOMPARE(count.getDimensionNames()[1], std::string("count"));
    QCOMPARE(counts.cellTexts[1][0], QString("Total"));
    QCOMPARE(counts.cellTexts[2], (std::vector<QString>{"NA", "2", "16.67", ""}));
    QCOMPARE(counts.cells[3][0], std::string("MV"));
    // The total is found by its marker and not by its position; the NA and MV rows are not totals.
    QCOMPARE(counts.totalRows, (std::vector<bool>{false, true, false, false}));
    const OutputResult three = crossResult({"A", "B", "__tot__", "1 x"}, {"A", "B", "C"},
                                           {{"__tot__", "__tot__", "4", "4"}, {"1", "__na__", "1", "1"}});
    const ResultTable layered = buildResultTable(2, 0, &three, {}, false, false);
    // Three dimensions give heading rows for the outer key, but no empty row between "Total" and
    // "1", unlike the four dimensions of the grouping test.
    QCOMPARE(layered.cells, TextRows({{"Total", "", "", ""}, {"", "Total", "4", "4"}, {"1", "", "", ""}, {"", "NA", "1", "1"}}));
    QCOMPARE(layered.columnNames, QStringList({"A", "B", "Total", "x"}));
  }

  // A row-spanning cell reserves its columns in the rows below.
  void headerPositionsFollowRowSpans() {
    const std::vector<std::vector<QString>> texts{{"a", "b", "G"}, {"1", "2", "3"}};
    const SpanRows spans{{{1, 2}, {1, 2}, {3, 1}}, {{1, 1}, {1, 1}, {1, 1}}};
    // a and b are two rows high and fill columns 0 and 1 of the second row as well, so "1" starts
    // at column 2, below G.
    const SpanRows positions = headerCellPositions(texts, spans);
    QVERIFY(positions == SpanRows({{{0, 0}, {1, 0}, {2, 0}}, {{2, 1}, {3, 1}, {4, 1}}}));
  }

  void gridHeadersOfEachKind() {
    // Writes each header cell as text:columns x rows, so that a whole layout can be compared as a
    // few strings.
    auto header = [](const OutputResult& result) {
      std::unique_ptr<ResultGrid> grid(ResultGridBuilder().build(&result));
      QStringList rows;
      for (const auto& row : grid->getHeaderRows()) {
        QStringList cells;
        for (const ResultCell& cell : row)
          cells << QString("%1:%2x%3").arg(QString::fromStdString(cell.getText())).arg(cell.getSpan().first).arg(cell.getSpan().second);
        rows << cells.join(" ");
      }
      return rows;
    };
    // One dimension needs no spanning title, so there is a single row. The grid keeps the record's
    // names; "count" becomes "Count" in the display table.
    QCOMPARE(header(crossResult({"PERSON.SEX", "count", "%", "Cumul%"}, {"PERSON.SEX"}, {})),
             QStringList{"PERSON.SEX:1x1 count:1x1 %:1x1 Cumul%:1x1"});
    // The spanning title is the last key, B, while the corner cell takes its text from the first
    // column name.
    QCOMPARE(header(crossResult({"r", "1", "2", "__na__"}, {"A", "B"}, {})), QStringList({"r:1x2 B:3x1", "1:1x1 2:1x1 __na__:1x1"}));
    OutputResult area = crossResult({"code", "name", "a", "b", "c"}, {"x", "G"}, {}, 5);
    // Replaces the helper's sizes, because an area list cuts its columns by them: after the code
    // come one column that keeps its own title and three columns under G.
    area.setDimensionSizes({1, 3});
    QCOMPARE(header(area), QStringList({"code:1x2 name:1x2 G:3x1", "a:1x1 b:1x1 c:1x1"}));
    // The measured variable of an average has no column: one row key, one spanning variable.
    OutputResult average = crossResult({"PERSON.SEX", "__tot__", "1 Young"}, {"PERSON.INCOME", "PERSON.SEX", "PERSON.AGE"}, {}, 1);
    QCOMPARE(header(average), QStringList({"PERSON.SEX:1x2 PERSON.AGE:2x1", "__tot__:1x1 1 Young:1x1"}));
  }

  void totalRowsTurnGreyFromTheirTotalCell() {
    auto colours = [](const OutputResult& result) {
      std::unique_ptr<ResultGrid> grid(ResultGridBuilder().build(&result));
      QStringList rows;
      for (const auto& row : grid->getBodyRows()) {
        QString marks;
        for (const ResultCell& cell : row) marks += cell.getColour() == "#C0C0C0" ? 'g' : 'w';
        rows << marks;
      }
      return rows;
    };
    // A total in the only row key colours the whole row.
    QCOMPARE(colours(crossResult({"A", "t", "1"}, {"A", "B"}, {{"__tot__", "3", "1"}, {"1", "2", "1"}})),
             QStringList({"ggg", "www"}));
    // With two row keys the colour starts at the total of the inner key. A total in the outer key
    // alone leaves the row white.
    QCOMPARE(colours(crossResult({"A", "B", "t"}, {"A", "B", "C"}, {{"__tot__", "1", "3"}, {"1", "__tot__", "2"}})),
             QStringList({"www", "wgg"}));
  }

  void valueKindsAndAlignments() {
    // An empty text and a fraction of zeros count as kind 1, like a whole number; 12.5 has a real
    // fraction and is kind 2.
    const std::pair<const char*, int> kinds[] = {{"", 1},    {"12", 1},    {"12.0", 1},  {"12.5", 2},
                                                 {"-3", 3},  {"1.2.3", 3}, {"true", 4},  {"Total", 3}};
    for (const auto& [text, kind] : kinds) QCOMPARE(ResultGridBuilder::valueKind(text), kind);
    // The alignment follows the value: 2 for a number, 1 for a text. With both flags set, as in
    // the last check, it is 0 even for a number.
    QCOMPARE(ResultGridBuilder::makeCell("12", "#FFFFFF", 1, false, false).getAlignment(), 2);
    QCOMPARE(ResultGridBuilder::makeCell("abc", "#FFFFFF", 1, false, false).getAlignment(), 1);
    QCOMPARE(ResultGridBuilder::makeCell("12", "#808080", 0, true, true).getAlignment(), 0);
  }

  void typeNames() {
    // The position in the list is the type code. The spellings are names that the code looks up,
    // so they have to match exactly; the readable titles come from resultTypeTitle.
    const char* names[] = {"Frecuency", "Average", "Maximum", "Minimum", "Mediam", "Arealist", "Tabop", "Tablist"};
    for (int type = 0; type < 8; ++type) QCOMPARE(resultTypeName(type), QString(names[type]));
    // A code on either side of 0 to 7 gets a fixed name instead of reading past the list.
    QCOMPARE(resultTypeName(-1), QString("No type"));
    QCOMPARE(resultTypeName(8), QString("No type"));
    // What the names read as, in English while no catalogue is installed.
    QCOMPARE(vor::results::resultTypeTitle(resultTypeName(0)), QString("Frequency"));
    QCOMPARE(vor::results::resultTypeTitle(resultTypeName(4)), QString("Median"));
    QCOMPARE(vor::results::universeTitle("All Database"), QString("Whole database"));
    QCOMPARE(vor::results::sortOrderTitle("Descending"), QString("Descending"));
    // A scalar table's only row, and a table of a median without dimensions.
    const OutputResult median = crossResult({"PERSON.AGE", "Mediam"}, {"PERSON.AGE"}, {{"Value", "27.280000"}}, 4);
    // -1 chooses no separator, as in the test of the language's marks. The column named "Mediam"
    // must read "Median", and 27.280000 loses the zeros beyond two decimals.
    const ResultTable scalar = buildResultTable(2, -1, &median, {}, false, false);
    QCOMPARE(scalar.columnNames, QStringList({"PERSON.AGE", "Median"}));
    QCOMPARE(scalar.cellTexts.front(), (std::vector<QString>{"Value", "27.28"}));
  }

  void copiesAreIndependent() {
    const OutputResult result = crossResult({"A", "count"}, {"A"}, {{"1", "2"}});
    ResultTable first = buildResultTable(2, 0, &result, {}, false, false);
    ResultTable second = first;
    // Changes the copy alone: the cells belong to each table, while both still refer to the same
    // source.
    second.cells[0] = {"1", "9"};
    QCOMPARE(first.cells[0][1], std::string("2"));
    QCOMPARE(second.source, first.source);
  }
};

VORX_GUI_TEST_MAIN(ResultTableTest)
#include "result_table_test.moc"
