// The EXECUTE command text: parameters written with the batch language's comma, refused where its
// lexer could not read them, read back from the assistant's own texts and hand-written ones, and
// compiled by the engine's batch reader with the called program's placeholders filled.

#include <QtTest/QtTest>

#include <memory>

#include "collecting_listener.h"
#include "execute_fixture.h"
#include "gui_test_main.h"
#include "scratch_dir.h"
#include "vorengine/dictionary_io.h"
#include "vorengine/exception.h"
#include "vorengine/execute.h"

using namespace executefixture;

namespace {

// Keeps the batch reader's messages when each called program's compilation starts afresh.
struct KeepingListener : vortest::CollectingListener {
  void reset() override {}
};

// The messages of the batch reader and of the called programs for `script`, compiled over the
// census.
std::vector<std::string> compileBatch(const QString& script) {
  // The first call also starts the engine. The batch then compiles over its own reading of the
  // census, not over the project's dictionary.
  openCensus();
  auto batch = vor::makeExecute(vor::readDictionary(censusPath().toStdString(), nullptr, true));
  auto listener = std::make_shared<KeepingListener>();
  batch->setErrorsListener(listener);
  // A compiler exception is expected for a faulty script and is dropped, because the listener
  // already holds the messages to compare. Other exceptions pass through and fail the test.
  try {
    batch->compileText(script.toStdString());
  } catch (const vor::compiler_exception&) {
  }
  return listener->briefs();
}

// No messages give an empty string, so a silent compilation compares equal to QString(), and
// startsWith() looks at the first message.
QString joined(const std::vector<std::string>& lines) {
  QStringList texts;
  for (const std::string& line : lines) texts.append(QString::fromStdString(line));
  return texts.join('\n');
}

}  // namespace

// Exercises ExecuteCommandText without a window, in both directions: parameters to text, text to
// program and rows, and one round trip. One test hands the written text to the real batch reader,
// which ties the format to what the engine accepts.
class ExecuteCommandTextTest : public QObject {
  Q_OBJECT

 private slots:
  void parametersAreJoinedByCommas_data() {
    // A column of this type works because execute_fixture.h declares the list to Qt's meta-type
    // system.
    QTest::addColumn<QList<ExecuteParameter>>("parameters");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << QList<ExecuteParameter>() << "";
    QTest::newRow("only the empty row") << QList<ExecuteParameter>{{"", ""}} << "";
    QTest::newRow("one") << QList<ExecuteParameter>{{"AREA", "1"}, {"", ""}} << " AREA = {1}";
    // A row without a name is dropped even when it has a value, as "ignored" shows, while a named
    // row without a value is written as {}. The text starts with a blank because it follows the
    // program's closing quote directly.
    QTest::newRow("three, blanks and an empty value")
        << QList<ExecuteParameter>{{"A", "1"}, {"", "ignored"}, {"B", "two words"}, {"C", ""}}
        << " A = {1}, B = {two words}, C = {}";
  }

  void parametersAreJoinedByCommas() {
    QFETCH(QList<ExecuteParameter>, parameters);
    QFETCH(QString, text);
    const ExecuteText written = ExecuteCommandText::parametersText(parameters);
    QCOMPARE(written.error, QString());
    QCOMPARE(written.text, text);
  }

  // Each case spoils either the name or the value and keeps the other valid, so the refusal has a
  // single cause.
  void aParameterTheBatchLanguageCannotReadIsRefused_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::newRow("name with a blank") << "MY AREA" << "1";
    QTest::newRow("name starting with a digit") << "1AREA" << "1";
    // The keyword is written here in mixed case and must still be refused as a name.
    QTest::newRow("the keyword") << "Execute" << "1";
    QTest::newRow("opening brace") << "A" << "a{b";
    QTest::newRow("closing brace") << "A" << "a}b";
    QTest::newRow("double quote") << "A" << "say \"hi\"";
    QTest::newRow("backslash") << "A" << "C:\\data";
    QTest::newRow("line break") << "A" << "one\ntwo";
  }

  void aParameterTheBatchLanguageCannotReadIsRefused() {
    QFETCH(QString, name);
    QFETCH(QString, value);
    // A valid parameter goes first: one bad parameter empties the whole text, so no half-written
    // command comes out, and the error quotes the bad one alone.
    const ExecuteText written = ExecuteCommandText::parametersText({{"OK", "1"}, {name, value}});
    QCOMPARE(written.text, QString());
    QCOMPARE(written.error, ExecuteCommandText::paramSyntaxMessage(name + " = {" + value + "}"));
  }

  void theCommandCallsTheProgramWithItsParameters() {
    ScratchDir scratch;
    const QString program = calledProgram(scratch);
    const ExecuteText command = ExecuteCommandText::command(program, {{"AREA", "1"}, {"YEAR", "2010"}, {"", ""}});
    QCOMPARE(command.error, QString());
    QCOMPARE(command.text, "execute \"" + program + "\" AREA = {1}, YEAR = {2010}");
    // Without parameters the command ends at the closing quote, with no trailing blank.
    QCOMPARE(ExecuteCommandText::command(program, {}).text, "execute \"" + program + "\"");
  }

  void theEngineCompilesTheCommandWithItsPlaceholdersFilled() {
    // The scratch directory has to live through the compilations below, because the batch reader
    // opens the called program from it.
    ScratchDir scratch;
    const QString program = calledProgram(scratch);
    const QString both = ExecuteCommandText::command(program, {{"AREA", "1"}, {"YEAR", "2010"}}).text;
    QCOMPARE(joined(compileBatch(both)), QString());
    // The same reader tells an unused parameter and a placeholder left without one.
    const QString extra = ExecuteCommandText::command(program, {{"AREA", "1"}, {"YEAR", "2010"}, {"B", ""}}).text;
    QVERIFY2(joined(compileBatch(extra)).startsWith("SW_0800"), qPrintable(joined(compileBatch(extra))));
    // With AREA alone, ${YEAR} in the called program's filter has nothing to fill it.
    const QString missing = ExecuteCommandText::command(program, {{"AREA", "1"}}).text;
    QVERIFY2(joined(compileBatch(missing)).startsWith("SE_0801"), qPrintable(joined(compileBatch(missing))));
  }

  // The expected program and rows are filled in for the faulty texts too, since a reading that
  // fails still answers what it had read up to then.
  void aCommandIsReadIntoProgramAndRows_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QList<ExecuteParameter>>("parameters");
    QTest::addColumn<QString>("error");
    const QList<ExecuteParameter> areaYear{{"AREA", "1"}, {"YEAR", "2010"}};
    // The text holds single backslashes, C:\prog\t1.spc, and they must come back unchanged: the
    // "\t" in the path is not a tab.
    QTest::newRow("blank separated") << "execute \"C:\\prog\\t1.spc\" AREA = {1} YEAR = {2010}" << "C:\\prog\\t1.spc"
                                     << areaYear << "";
    QTest::newRow("comma separated") << "EXECUTE \"/p/t1.spc\" AREA = {1}, YEAR = {2010}" << "/p/t1.spc" << areaYear
                                     << "";
    QTest::newRow("glued") << "execute \"/p/t1.spc\" AREA={1},YEAR={2010}" << "/p/t1.spc" << areaYear << "";
    // Blanks next to the braces are cut, so { 3 } gives "3", while those inside a value or the
    // path are kept.
    QTest::newRow("empty value and blanks")
        << "execute \"/p/my t1.spc\" A = {x y}, B = {}, C = { 3 }" << "/p/my t1.spc"
        << QList<ExecuteParameter>{{"A", "x y"}, {"B", ""}, {"C", "3"}} << "";
    QTest::newRow("no parameters") << "execute \"/p/t1.spc\"" << "/p/t1.spc" << QList<ExecuteParameter>() << "";
    // Text after the last brace spoils the parameters as a whole: even the readable AREA = {1} is
    // not answered, though the program is.
    QTest::newRow("not ending in a brace") << "execute \"/p/t1.spc\" AREA = {1} YEAR" << "/p/t1.spc"
                                           << QList<ExecuteParameter>() << ExecuteCommandText::commandSyntaxMessage();
    // Here the fault lies in one parameter, so A, read before it, stays in the answer and the
    // message quotes only {2}.
    QTest::newRow("a value without a name") << "execute \"/p/t1.spc\" A = {1}, {2}" << "/p/t1.spc"
                                            << QList<ExecuteParameter>{{"A", "1"}}
                                            << ExecuteCommandText::paramSyntaxMessage("{2}");
    QTest::newRow("a brace inside a value") << "execute \"/p/t1.spc\" A = {1{2}" << "/p/t1.spc"
                                            << QList<ExecuteParameter>()
                                            << ExecuteCommandText::paramSyntaxMessage("{1{2}");
  }

  void aCommandIsReadIntoProgramAndRows() {
    QFETCH(QString, text);
    QFETCH(QString, program);
    QFETCH(QList<ExecuteParameter>, parameters);
    QFETCH(QString, error);
    const ExecuteReading reading = ExecuteCommandText::read(text);
    QCOMPARE(reading.program, program);
    QCOMPARE(reading.error, error);
    // The sizes are compared first because a failure then prints both numbers, whereas the QVERIFY
    // below could say only that the lists differ.
    QCOMPARE(reading.parameters.size(), parameters.size());
    QVERIFY(reading.parameters == parameters);
  }

  void theAssistantReadsItsOwnCommandBack() {
    // Chosen to survive the round trip: an empty value and a value with a blank. A row without a
    // name would not, as writing drops it.
    const QList<ExecuteParameter> parameters{{"AREA", "1"}, {"B", ""}, {"TEXT", "two words"}};
    const ExecuteReading reading = ExecuteCommandText::read(ExecuteCommandText::command("/p/t 1.spc", parameters).text);
    QCOMPARE(reading.program, QString("/p/t 1.spc"));
    QCOMPARE(reading.error, QString());
    QVERIFY(reading.parameters == parameters);
  }
};

VORX_GUI_TEST_MAIN(ExecuteCommandTextTest)
#include "execute_command_text_test.moc"
