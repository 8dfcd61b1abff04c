// The programs of the basic-statistics windows: the frame around each kind of table, one row per
// run option, and every program compiled by the engine over the language census.

#include <QtTest/QtTest>

#include "gui_engine.h"
#include "gui_test_main.h"
#include "scratch_dir.h"
#include "sts_program_text.h"

using namespace stsprogram;

// Builds named tables and run options, passes them to program(), and compares the returned text
// character by character with the expected program. Two lookup functions, tablesNamed() and
// optionsNamed(), turn the strings of the data rows into tables and options, so that the text
// comparisons and the compile test share the same inputs. The last test feeds the window and
// option pairs to the engine against the census file and accepts only messages that begin with
// SW_. Refused input is checked as well: it must yield an error and an empty text.
Q_DECLARE_METATYPE(stsprogram::RunOptions)

namespace {

QString censusPath() { return VOR_TEST_DATA_DIR "/language/census.json"; }

// The option sets of the tables below, by name; the selection file is `file`.
RunOptions optionsNamed(const QString& name, const QString& file) {
  // A name that matches no branch, "none" among them, returns the default options. A misspelled
  // name therefore tests the plain program without any complaint.
  RunOptions options;
  if (name == "filter") options.filter = "PROV.PROVCODE != \"99\"";
  if (name == "file") options.selectionFile = file;
  if (name == "inline") {
    // These three fields together become one line: PROV and 01 are written as SELECTION PROV ==
    // "01".
    options.inlineSelection = true;
    options.inlineEntity = "PROV";
    options.inlineCode = "01";
  }
  if (name == "weight") {
    options.weight = Weight::Specific;
    options.weightText = "HOUSEHOLD.HHWEIGHT";
  }
  if (name == "noweight") {
    options.weight = Weight::None;
    options.weightText = "HOUSEHOLD.HHWEIGHT";  // typed, then "No weight" chosen: not written
  }
  if (name == "tally") {
    options.tally = true;
    options.tallyText = "HOUSEHOLD.ROOMS";
  }
  if (name == "title") options.title = "My own title";
  // Sets no title, tally or selection file, so the title stays the table's default and the
  // selection is the inline one. With no tally and no specific weight, this set also fits the
  // listing windows.
  if (name == "all") {
    options.filter = "PROV.PROVCODE != \"99\"";
    options.inlineSelection = true;
    options.inlineEntity = "PROV";
    options.inlineCode = "01";
    options.weight = Weight::None;
  }
  return options;
}

QStringList optionNames() { return {"none", "filter", "file", "inline", "weight", "noweight", "tally", "title", "all"}; }

// The tables of each window as the windows build them from the census names.
QList<Table> tablesNamed(const QString& window) {
  // The keyword and the title prefix end in a space because the names follow them directly: "FREQ
  // " gives FREQ PERSON.SEX, PERSON.AGE. Both variables share one table here.
  if (window == "frequency") return {listTable("FREQ ", {"PERSON.SEX", "PERSON.AGE"}, "Frequency of ")};
  if (window == "statistics") return {listTable("STATS ", {"PERSON.AGE"}, "Statistics of ")};
  // Each pairing of a row with a column becomes a table of its own, so one row and three columns
  // give three FREQ commands, each with its own title.
  if (window == "crosstab")
    return crossTables("FREQ ", {"PERSON.SEX"}, {"PERSON.AGE", "HOUSEHOLD.ROOMS", "PROV.PROVCODE"}, "Crosstab of ");
  if (window == "average") return functionTables("AVERAGE ", {"PERSON.AGE"}, {"PERSON.SEX"}, {}, "Average of ");
  // Two row variables give two tables, one by PERSON.SEX and one by PERSON.SCHOOL, where a row and
  // a column variable, as in "maximum", are chained with "by" in a single table.
  if (window == "average2")
    return functionTables("AVERAGE ", {"PERSON.AGE"}, {"PERSON.SEX", "PERSON.SCHOOL"}, {}, "Average of ");
  if (window == "median") return functionTables("MEDIAN ", {"PERSON.AGE"}, {}, {}, "Median of ");
  if (window == "maximum")
    return functionTables("MAX ", {"PERSON.AGE"}, {"PERSON.SEX"}, {"HOUSEHOLD.ROOMS"}, "Maximum of ");
  if (window == "minimum") return functionTables("MIN ", {"PERSON.AGE", "PERSON.SCHOOL"}, {}, {}, "Minimum of ");
  // The area list's output level must be selectable: PROV is the census's only one.
  if (window == "arealist")
    return {areaListTable("AREALIST ", "PROV",
                          {{"PERSON.SEX", "SEX", false}, {"HOUSEHOLD.ROOMS", "ROOMS", false}, {"DEATH.AGE", "AGE", false}},
                          "Arealist of ")};
  // The flag in each item decides how it is listed. With true the variable is named directly in
  // the AREALIST line; with false it first gets a TABLE line, and AREALIST names that table
  // instead.
  if (window == "arealistexample")
    return {areaListTable("AREALIST ", "HOUSEHOLD", {{"PERSON.AGE", "AGE", false}, {"HOUSEHOLD.ROOMS", "ROOMS", true}},
                          "Arealist of ")};
  // PERSON.AGE and DEATH.AGE share the short name AGE, so their table names would collide. The
  // second becomes T_Area_AGE_2, while PROV.PROVCODE is listed directly and needs no table.
  if (window == "arealistprov")
    return {areaListTable("AREALIST ", "PROV",
                          {{"PERSON.AGE", "AGE", false}, {"PROV.PROVCODE", "PROVCODE", true}, {"DEATH.AGE", "AGE", false}},
                          "Arealist of ")};
  if (window == "view")
    return {areaListTable("view ", "PERSON", {{"PERSON.SEX", "SEX", true}, {"HOUSEHOLD.ROOMS", "ROOMS", true}},
                          "View of ")};
  // The sort entity is one of the counted ones, since the sort line refers to its counter: PERSON
  // gives SORT DESC Count_PERSON.
  if (window == "count")
    return {countTable("AREALIST ", "HOUSEHOLD", {"PERSON", "DEATH"}, "Count of ", Sort::Descending, "PERSON")};
  if (window == "countprov")
    return {countTable("AREALIST ", "PROV", {"HOUSEHOLD", "PERSON"}, "Count of ", Sort::Ascending, "PERSON")};
  // An unknown window yields no tables, so a new window needs its branch above before a data row
  // or windowNames() may use its name.
  return {};
}

// The windows whose programs are compiled: the output levels are selectable ones.
QStringList windowNames() {
  // "arealistexample" and "count" are left out because they list by HOUSEHOLD, which is not a
  // selectable level in the census. Their text is still compared in tablesOfEachWindow.
  return {"frequency", "statistics", "crosstab", "average", "average2", "median", "maximum", "minimum",
          "arealist", "arealistprov", "view", "countprov"};
}

}  // namespace

// Qt Test runs a slot once for each row filled by the slot of the same name ending in _data. The
// column names and types declared there must match the QFETCH calls in the test.
class StsProgramTextTest : public QObject {
  Q_OBJECT

 private slots:
  // The frequency table under each run option: the RUNDEF section comes first and only when a
  // filter, a selection or "No weight" asks for it; weight, tally and title follow the table.
  void frequencyFrame_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("expected");
    // The rows below join these pieces with +, which binds tighter than <<, so each row still
    // receives one complete expected string.
    const QString table = "FREQ PERSON.SEX, PERSON.AGE\n";
    const QString title = "TITLE \"Frequency of PERSON.SEX, PERSON.AGE\"\n";
    QTest::newRow("none") << "none" << table + title;
    // The section is a line "RUNDEF " with its trailing space, then its clauses, then one blank
    // line before the first table. The comparison is exact, so these blanks count.
    QTest::newRow("filter") << "filter" << "RUNDEF \nFILTER PROV.PROVCODE != \"99\"\n\n" + table + title;
    // A selection file is written after two spaces and in quotes, whereas the inline form in the
    // next row has a single space and a comparison.
    QTest::newRow("file") << "file" << "RUNDEF \nSELECTION  \"/data/sel-prov.json\"\n\n" + table + title;
    QTest::newRow("inline") << "inline" << "RUNDEF \nSELECTION PROV == \"01\"\n\n" + table + title;
    QTest::newRow("weight") << "weight" << table + "WEIGHT HOUSEHOLD.HHWEIGHT\n" + title;
    // The weight text is filled in this option set too, yet no WEIGHT line may appear: the chosen
    // weight kind decides, not the text.
    QTest::newRow("noweight") << "noweight" << "RUNDEF \nNOWEIGHT \n\n" + table + title;
    QTest::newRow("tally") << "tally" << table + "TALLY HOUSEHOLD.ROOMS\n" + title;
    QTest::newRow("title") << "title" << table + "TITLE \"My own title\"\n";
    // Fixes the order inside the section: filter, then selection, then NOWEIGHT, under a single
    // RUNDEF.
    QTest::newRow("all") << "all"
                         << "RUNDEF \nFILTER PROV.PROVCODE != \"99\"\nSELECTION PROV == \"01\"\nNOWEIGHT \n\n" + table + title;
  }
  void frequencyFrame() {
    QFETCH(QString, option);
    QFETCH(QString, expected);
    // The path only has to come back unchanged in the expected text, so a fixed one serves here.
    // The compile test passes the path of a file it has written.
    const Text text = program(tablesNamed("frequency"), optionsNamed(option, "/data/sel-prov.json"));
    QVERIFY2(text.ok(), qPrintable(text.error));
    QCOMPARE(text.text, expected);
  }

  // Each window's tables with no option, and the two-table windows with a filter and a selection:
  // one RUNDEF section at the start, every table keeping its own weight, tally and title.
  void tablesOfEachWindow_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("expected");
    QTest::newRow("statistics") << "statistics" << "none" << "STATS PERSON.AGE\nTITLE \"Statistics of PERSON.AGE\"\n";
    QTest::newRow("crosstab 1x3") << "crosstab" << "none"
                                  << "FREQ PERSON.SEX by PERSON.AGE\nTITLE \"Crosstab of PERSON.SEX by PERSON.AGE\"\n"
                                     "FREQ PERSON.SEX by HOUSEHOLD.ROOMS\nTITLE \"Crosstab of PERSON.SEX by HOUSEHOLD.ROOMS\"\n"
                                     "FREQ PERSON.SEX by PROV.PROVCODE\nTITLE \"Crosstab of PERSON.SEX by PROV.PROVCODE\"\n";
    // TALLY comes before TITLE although the option name lists them the other way round, and both
    // are repeated for each of the three tables.
    QTest::newRow("crosstab 1x3 titled, tallied") << "crosstab" << "title+tally"
                                  << "FREQ PERSON.SEX by PERSON.AGE\nTALLY HOUSEHOLD.ROOMS\nTITLE \"Mine\"\n"
                                     "FREQ PERSON.SEX by HOUSEHOLD.ROOMS\nTALLY HOUSEHOLD.ROOMS\nTITLE \"Mine\"\n"
                                     "FREQ PERSON.SEX by PROV.PROVCODE\nTALLY HOUSEHOLD.ROOMS\nTITLE \"Mine\"\n";
    QTest::newRow("average") << "average" << "none"
                             << "AVERAGE PERSON.AGE by PERSON.SEX\nTITLE \"Average of PERSON.AGE by PERSON.SEX\"\n";
    QTest::newRow("average, two tables, filter and file")
        << "average2" << "filter+file"
        << "RUNDEF \nFILTER PROV.PROVCODE != \"99\"\nSELECTION  \"/data/sel-prov.json\"\n\n"
           "AVERAGE PERSON.AGE by PERSON.SEX\nTITLE \"Average of PERSON.AGE by PERSON.SEX\"\n"
           "AVERAGE PERSON.AGE by PERSON.SCHOOL\nTITLE \"Average of PERSON.AGE by PERSON.SCHOOL\"\n";
    QTest::newRow("median") << "median" << "none" << "MEDIAN PERSON.AGE\nTITLE \"Median of PERSON.AGE\"\n";
    QTest::newRow("maximum") << "maximum" << "none"
                             << "MAX PERSON.AGE by PERSON.SEX by HOUSEHOLD.ROOMS\n"
                                "TITLE \"Maximum of PERSON.AGE by PERSON.SEX by HOUSEHOLD.ROOMS\"\n";
    QTest::newRow("minimum") << "minimum" << "none"
                             << "MIN PERSON.AGE\nTITLE \"Minimum of PERSON.AGE\"\nMIN PERSON.SCHOOL\nTITLE \"Minimum of PERSON.SCHOOL\"\n";
    // The TABLE lines must precede the AREALIST line that names their tables. The title keeps the
    // full variable names and does not show the T_Area_ names.
    QTest::newRow("arealist example") << "arealistexample" << "none"
                              << "TABLE T_Area_AGE FREQ PERSON.AGE\n"
                                 "AREALIST  HOUSEHOLD, T_Area_AGE, HOUSEHOLD.ROOMS\n"
                                 "TITLE \"Arealist of PERSON.AGE, HOUSEHOLD.ROOMS\"\n";
    QTest::newRow("arealist") << "arealist" << "none"
                              << "TABLE T_Area_SEX FREQ PERSON.SEX\nTABLE T_Area_ROOMS FREQ HOUSEHOLD.ROOMS\n"
                                 "TABLE T_Area_AGE FREQ DEATH.AGE\n"
                                 "AREALIST  PROV, T_Area_SEX, T_Area_ROOMS, T_Area_AGE\n"
                                 "TITLE \"Arealist of PERSON.SEX, HOUSEHOLD.ROOMS, DEATH.AGE\"\n";
    QTest::newRow("arealist, two tables of one name") << "arealistprov" << "none"
                              << "TABLE T_Area_AGE FREQ PERSON.AGE\nTABLE T_Area_AGE_2 FREQ DEATH.AGE\n"
                                 "AREALIST  PROV, T_Area_AGE, PROV.PROVCODE, T_Area_AGE_2\n"
                                 "TITLE \"Arealist of PERSON.AGE, PROV.PROVCODE, DEATH.AGE\"\n";
    QTest::newRow("view") << "view" << "none"
                          << "view  PERSON, PERSON.SEX, HOUSEHOLD.ROOMS\nTITLE \"View of PERSON.SEX, HOUSEHOLD.ROOMS\"\n";
    // Each counted entity gets a DEFINE line that adds a counter to the output level. AREALIST
    // names the counter with its entity, but SORT, which follows the title, uses the bare
    // Count_PERSON.
    QTest::newRow("count") << "count" << "none"
                           << "DEFINE HOUSEHOLD.Count_PERSON as count PERSON\n"
                              "DEFINE HOUSEHOLD.Count_DEATH as count DEATH\n"
                              "AREALIST  HOUSEHOLD, HOUSEHOLD.Count_PERSON, HOUSEHOLD.Count_DEATH\n"
                              "TITLE \"Count of PERSON, DEATH\"\nSORT DESC Count_PERSON\n";
    QTest::newRow("count, no weight") << "count" << "noweight"
                           << "RUNDEF \nNOWEIGHT \n\n"
                              "DEFINE HOUSEHOLD.Count_PERSON as count PERSON\n"
                              "DEFINE HOUSEHOLD.Count_DEATH as count DEATH\n"
                              "AREALIST  HOUSEHOLD, HOUSEHOLD.Count_PERSON, HOUSEHOLD.Count_DEATH\n"
                              "TITLE \"Count of PERSON, DEATH\"\nSORT DESC Count_PERSON\n";
  }
  void tablesOfEachWindow() {
    QFETCH(QString, window);
    QFETCH(QString, option);
    QFETCH(QString, expected);
    RunOptions options;
    // Options are found as substrings, so one row can combine several, as in "filter+file". A new
    // option name must not contain another one; "filter" does not contain "file".
    if (option.contains("filter")) options.filter = "PROV.PROVCODE != \"99\"";
    if (option.contains("file")) options.selectionFile = "/data/sel-prov.json";
    if (option.contains("title")) options.title = "Mine";
    if (option.contains("tally")) {
      options.tally = true;
      options.tallyText = "HOUSEHOLD.ROOMS";
    }
    if (option == "noweight") options.weight = Weight::None;
    const Text text = program(tablesNamed(window), options);
    QVERIFY2(text.ok(), qPrintable(text.error));
    QCOMPARE(text.text, expected);
  }

  // Pieces that are left out: a tally typed while unchecked, a specific weight without text, a
  // blank title used as typed, and the function tables' empty cases.
  void optionsLeftOut() {
    // The tally box stays unchecked and the weight is specific but has no text, so the program
    // below has neither a TALLY nor a WEIGHT line.
    RunOptions options;
    options.tallyText = "HOUSEHOLD.ROOMS";
    options.weight = Weight::Specific;
    QCOMPARE(program(tablesNamed("median"), options).text, QString("MEDIAN PERSON.AGE\nTITLE \"Median of PERSON.AGE\"\n"));
    // Only an empty title falls back to the default given as second argument. Two spaces count as
    // a title and are written untrimmed.
    options.title = "  ";
    QCOMPARE(titleClause(options, "unused").text, QString("TITLE \"  \"\n"));
    // Without a variable to calculate there is no table, and in the next check a column variable
    // without a row variable gives none either.
    QVERIFY(functionTables("AVERAGE ", {}, {"PERSON.SEX"}, {}, "Average of ").isEmpty());
    QVERIFY(functionTables("AVERAGE ", {"PERSON.AGE"}, {}, {"PERSON.SEX"}, "Average of ").isEmpty());
    // Ascending order is written without a direction word, unlike SORT DESC for descending.
    QCOMPARE(countTable("AREALIST ", "PROV", {"PERSON"}, "Count of ", Sort::Ascending, "PERSON").trailer,
             QString("SORT Count_PERSON\n"));
    // Each name is trimmed, but an empty one is not dropped: its separator remains, which leaves
    // the trailing ", ".
    QCOMPARE(joinTrimmed({" A ", "B", ""}), QString("A, B, "));
  }

  // Texts the language cannot carry and names that are not plain are refused, never written.
  void refusals_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::newRow("title with a quote") << "title" << "say \"hi\"";
    QTest::newRow("title with a line break") << "title" << "one\ntwo";
    QTest::newRow("file with a quote") << "file" << "/tmp/a\"b.json";
    // The code is written between double quotes, so a final backslash would stand directly before
    // the closing quote.
    QTest::newRow("code ending in a backslash") << "code" << "01\\";
    QTest::newRow("inline entity not plain") << "entity" << "PROV X";
  }
  void refusals() {
    QFETCH(QString, field);
    QFETCH(QString, value);
    RunOptions options;
    if (field == "title") options.title = value;
    if (field == "file") options.selectionFile = value;
    if (field == "code" || field == "entity") {
      // Only the field under test receives the bad value; the other keeps a valid one, so the
      // refusal can come from nothing else.
      options.inlineSelection = true;
      options.inlineEntity = field == "entity" ? value : "PROV";
      options.inlineCode = field == "code" ? value : "01";
    }
    const Text text = program(tablesNamed("frequency"), options);
    QVERIFY(!text.ok());
    // A refusal must not leave a partly built program behind for a caller to use.
    QVERIFY(text.text.isEmpty());
  }
  void namesMustBePlain() {
    // An empty result means that all names passed, with a dot or without one.
    QVERIFY(refusedName({"PERSON.AGE", "PERSON", "HOUSEHOLD"}).isEmpty());
    // The first name is valid, so this passes only if the names after it are checked too.
    QVERIFY(!refusedName({"PERSON.AGE", "PERSON.MY AGE"}).isEmpty());
    QVERIFY(!refusedName({"PERSON.value"}).isEmpty());  // a reserved word
    QVERIFY(!refusedName({"PERSON.@X"}).isEmpty());
  }

  // Every program of the tables above, under every option, compiles without an error.
  void everyProgramCompiles() {
    ScratchDir scratch;
    const QString file = QString::fromStdString(scratch.path()) + "/sel-prov.json";
    // One selection file serves all programs with the "file" option. It selects the same province,
    // PROV 01, as the inline option does.
    QFile selection(file);
    QVERIFY(selection.open(QIODevice::WriteOnly));
    selection.write(R"({"label": "one province", "selections": [{"entity": "PROV", "codes": ["01"]}], "typeFile": "selection"})");
    // QFile buffers what is written, so the file is closed before a program that names it is
    // compiled.
    selection.close();
    for (const QString& window : windowNames())
      for (const QString& option : optionNames()) {
        // The area-list, view and count windows offer neither a specific weight nor a tally.
        const bool listing = window.startsWith("arealist") || window == "view" || window.startsWith("count");
        // Of 12 windows times 9 options, the four listing windows skip two options each, which
        // leaves 100 programs to compile.
        if (listing && (option == "weight" || option == "tally")) continue;
        const Text text = program(tablesNamed(window), optionsNamed(option, file));
        QVERIFY2(text.ok(), qPrintable(text.error));
        const QStringList messages = vortest::gui::compileWithEngine(text.text, censusPath());
        QStringList errors;
        // Messages that begin with SW_ are tolerated; whatever else the engine reports counts as
        // an error.
        for (const QString& message : messages)
          if (!message.startsWith("SW_")) errors << message;
        // A failed check leaves the test at once, so the message carries the window, the option
        // and the whole program to identify the one that failed.
        QVERIFY2(errors.isEmpty(), qPrintable(window + " / " + option + ":\n" + text.text + "\n" + errors.join("\n")));
      }
  }
};

// The class uses Q_OBJECT inside a .cpp, so the moc output has to be included after the class
// definition, as done below.
VORX_GUI_TEST_MAIN(StsProgramTextTest)
#include "sts_program_text_test.moc"
