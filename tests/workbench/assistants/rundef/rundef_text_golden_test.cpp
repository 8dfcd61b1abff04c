// The RUNDEF command the assistant writes: byte for byte against golden files, compiled by the
// engine on the census, read back into the same values, and refused where a value cannot be
// written.

#include <QFile>
#include <QtTest/QtTest>

#include "command.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "rundef_fixture.h"
#include "rundef_text_reader.h"
#include "rundef_text_writer.h"
#include "scratch_dir.h"

using namespace rundeffixture;

namespace {

QString goldenPath(const QString& name) { return VOR_TEST_DATA_DIR "/workbench/assistants/rundef/" + name + ".txt"; }

// The QVERIFY and QCOMPARE macros return from this helper only, not from the test slot that called
// it, so the call belongs at the end of a slot.
void compareWithGolden(const QString& text, const QString& name) {
  if (vortest::updatingGoldens()) {
    // This inner QFile closes at the end of the block, which flushes the text before the same path
    // is opened again for reading. An updating run therefore still compares what reached the disk.
    QFile file(goldenPath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
  }
  QFile file(goldenPath(name));
  QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(goldenPath(name)));
  // The file is opened without the Text flag, so line endings are compared as they are stored.
  QCOMPARE(text, QString::fromUtf8(file.readAll()));
}

// The same form over the census: its one selectable entity and codes, and a selection file that
// exists.
RundefForm onCensus(RundefForm form, const QString& selectionFile) {
  // The first element becomes PROV 01 and a later one PROV 02: COUNTY 05 and DISTRICT 0503 turn
  // into PROV 01 and PROV 02. The number of elements stays, so the "or" between them is compiled
  // too.
  for (int i = 0; i < form.elements.size(); ++i) form.elements[i] = {"PROV", i == 0 ? "01" : "02"};
  // An empty path stays empty; filling it would give the forms without a selection file a clause
  // they are not meant to have.
  if (!form.selectionFile.isEmpty()) form.selectionFile = selectionFile;
  return form;
}

}  // namespace

// The golden, compile and read-back tests take their rows from goldenForms, so a form added there
// is checked in all three ways and needs a golden file.
class RundefTextGoldenTest : public QObject {
  Q_OBJECT

 private slots:
  void theCommandMatchesItsGolden_data() {
    QTest::addColumn<RundefForm>("form");
    for (const NamedForm& named : goldenForms()) QTest::newRow(qPrintable(named.name)) << named.form;
  }

  void theCommandMatchesItsGolden() {
    QFETCH(RundefForm, form);
    const RundefText command = buildRundefText(form);
    // Checked before the golden comparison because a refused command has an empty text, which an
    // updating run would otherwise write over the golden file.
    QCOMPARE(command.error, QString());
    compareWithGolden(command.text, QTest::currentDataTag());
  }

  void theCommandCompilesOnTheCensus_data() { theCommandMatchesItsGolden_data(); }

  void theCommandCompilesOnTheCensus() {
    QFETCH(RundefForm, form);
    ScratchDir scratch;
    const QString selection = QString::fromStdString(scratch.write(
        "capital.json", R"({"label": "Capital", "selections": [{"entity": "PROV", "codes": ["01"]}]})"));
    // The golden forms name entities and a path that the engine could not resolve here, so the
    // form is first moved onto the census and the scratch file.
    const RundefText command = buildRundefText(onCensus(form, selection));
    QCOMPARE(command.error, QString());
    const QStringList messages = vortest::gui::compileWithEngine(command.text + "\n", censusPath());
    QVERIFY2(messages.isEmpty(), qPrintable(command.text + "\n" + messages.join('\n')));
  }

  // The forms the corrected writer replaced: the compiler refuses each of them.
  void theReplacedFormsDoNotCompile_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("code");
    QTest::newRow("filter label without quotes") << "rundef r\n\tfilterlabel Adults\n" << "SE_";
    QTest::newRow("inline condition as a filter") << "rundef r\n\tfilter\n\t(prov == \"01\") and person.sex == 1\n"
                                                  << "SE_0100";
    QTest::newRow("dictionary clause") << "rundef r\n\tdictionary \"\"\n" << "SE_";
    QTest::newRow("selection label") << "rundef r\n\tselectionlabel Capital\n" << "SE_";
  }

  void theReplacedFormsDoNotCompile() {
    QFETCH(QString, text);
    QFETCH(QString, code);
    const QStringList messages = vortest::gui::compileWithEngine(text, censusPath());
    // Only the first message counts, and the code is matched as a prefix: "SE_" accepts any
    // message that starts so, while "SE_0100" asks for that one.
    QVERIFY2(!messages.isEmpty() && messages.first().startsWith(code), qPrintable(messages.join('\n')));
  }

  void theCommandReadsBackIntoTheSameValues_data() { theCommandMatchesItsGolden_data(); }

  void theCommandReadsBackIntoTheSameValues() {
    QFETCH(RundefForm, form);
    const RundefForm read = RundefTextReader::read(buildRundefText(form).text + "\n");
    QCOMPARE(read.name, form.name);
    QCOMPARE(read.title, form.title);
    QCOMPARE(read.filter, form.filter);
    QCOMPARE(read.elements.size(), form.elements.size());
    // The comparisons above show which field differs when the test fails; this one compares the
    // forms as a whole.
    QVERIFY(read == form);
  }

  void incompleteElementRowsAreLeftOut() {
    RundefForm form;
    form.name = "r";
    form.inlineSelection = true;
    // The second row has only blanks for its code and the third has no entity, so both drop out.
    // The fourth is trimmed to PROV, which leaves 01 and 04 joined by "or".
    form.elements = {{"PROV", "01"}, {"PROV", "  "}, {"", "03"}, {" PROV ", "04"}};
    QCOMPARE(buildRundefText(form).text, QString("rundef r\n\tselection PROV = \"01\" or PROV = \"04\"\n"));
    // A first row without its code writes no selection at all; the filter keeps its own clause.
    form.elements = {{"PROV", ""}, {"PROV", "02"}};
    form.filter = "PERSON.AGE > 1";
    QCOMPARE(buildRundefText(form).text, QString("rundef r\n\tfilter PERSON.AGE > 1\n"));
  }

  void everyStyleIsWrittenInItsOrder() {
    RundefForm form;
    form.name = "r";
    form.tableStyle = "/st/table.json";
    form.graphStyle = "/st/graph.json";
    form.mapStyle = "/st/map.json";
    QCOMPARE(buildRundefText(form).text, QString("rundef r\n\tgraphstyle \"/st/graph.json\"\n\tmapstyle "
                                                 "\"/st/map.json\"\n\ttablestyle \"/st/table.json\"\n"));
  }

  void aValueTheLanguageCannotCarryRefusesTheCommand_data() {
    QTest::addColumn<RundefForm>("form");
    QTest::addColumn<QString>("message");
    RundefForm name;
    name.name = "my run";
    QTest::newRow("name with a blank") << name << "The name \"my run\" cannot be used";
    name.name = "table";
    QTest::newRow("reserved name") << name << "The name \"table\" cannot be used";
    RundefForm title;
    title.title = "the \"best\" run";
    QTest::newRow("quote in the title") << title << "[ the \"best\" run ]";
    RundefForm label;
    label.filterLabel = "ends in \\";
    QTest::newRow("final backslash") << label << "[ ends in \\ ]";
    RundefForm entity;
    entity.inlineSelection = true;
    // The faulty entity stands in the second row behind a good one, so a check of the first row
    // alone would not pass.
    entity.elements = {{"PROV", "01"}, {"MY AREA", "02"}};
    QTest::newRow("entity with a blank") << entity << "The name \"MY AREA\" cannot be used";
    RundefForm code = entity;
    // One row with a good entity replaces the copied ones, so the quote inside the code is the
    // only thing left to refuse.
    code.elements = {{"PROV", "0\"1"}};
    QTest::newRow("quote in a code") << code << "[ 0\"1 ]";
  }

  void aValueTheLanguageCannotCarryRefusesTheCommand() {
    QFETCH(RundefForm, form);
    QFETCH(QString, message);
    const RundefText command = buildRundefText(form);
    QVERIFY2(command.error.contains(message), qPrintable(command.error));
    // A refusal must leave the text empty: a caller gets either a whole command or an error, not a
    // part of a command.
    QCOMPARE(command.text, QString());
  }
};

VORX_GUI_TEST_MAIN(RundefTextGoldenTest)
#include "rundef_text_golden_test.moc"
