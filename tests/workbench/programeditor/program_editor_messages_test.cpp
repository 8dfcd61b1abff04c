// Line numbers read from and written into compile messages, on the diagnostics the engine gives
// for faulty programs over the census dictionary, and the painted error line.

#include <QRegularExpression>
#include <QTextBlock>
#include <QtTest/QtTest>

#include "editor.h"
#include "gui_engine.h"
#include "gui_test_main.h"
#include "vorengine/exception.h"

using vortest::gui::compileWithEngine;

namespace {

QString censusPath() { return qEnvironmentVariable("VOR_TEST_DATA_DIR") + "/language/census.json"; }

// One compile message as the program window lists it: the code, " line ", line:column, the text;
// a warning with "WARNING: " first.
struct Listed {
  QString line;
  int number = 0;
  int column = 0;
  QString code;
  QString text;
};

// The first message of the program, with the given code prefix ("SE_" or "SW_").
Listed firstMessage(const QString& program, const QString& codePrefix) {
  static const QRegularExpression brief(QStringLiteral("^(S[EW]_\\d+) (\\d+):(\\d+) (.*)$"));
  for (const QString& message : compileWithEngine(program, censusPath())) {
    const QRegularExpressionMatch m = brief.match(message);
    if (!m.hasMatch() || !m.captured(1).startsWith(codePrefix)) continue;
    Listed listed;
    listed.code = m.captured(1);
    listed.number = m.captured(2).toInt();
    listed.column = m.captured(3).toInt();
    listed.text = m.captured(4);
    listed.line = (codePrefix == "SW_" ? "WARNING: " : "") + listed.code + " line " + m.captured(2) + ":" +
                  m.captured(3) + " " + listed.text;
    return listed;
  }
  QTest::qFail(qPrintable("no " + codePrefix + " message for: " + program), __FILE__, __LINE__);
  return {};
}

}  // namespace

class ProgramEditorMessagesTest : public QObject {
  Q_OBJECT

 private slots:
  void linesOfRealDiagnostics_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("codePrefix");
    QTest::addColumn<int>("expectedLine");
    QTest::newRow("unknown variable") << "TABLE t FREQUENCY OF PERSON.NOSUCH" << "SE_" << 1;
    QTest::newRow("syntax error") << "TABLE t FREQUENCY OF PERSON.SEX\n\nTABLE u FREQUENCY PERSON.SEX BY" << "SE_" << 3;
    QTest::newRow("size warning") << "DEFINE PERSON.X AS PERSON.AGE\n  SIZE 3\nTABLE t FREQUENCY OF PERSON.X" << "SW_"
                                  << -1;
  }
  void linesOfRealDiagnostics() {
    QFETCH(QString, program);
    QFETCH(QString, codePrefix);
    QFETCH(int, expectedLine);
    const Listed listed = firstMessage(program, codePrefix);
    QVERIFY(!listed.line.isEmpty());
    if (codePrefix == "SW_") QVERIFY2(listed.text.contains("SIZE"), qPrintable(listed.line));

    Editor editor;
    editor.setPlainText(program);
    editor.highlightErrorLine(1);
    QCOMPARE(editor.errorLineFromMessage(listed.line), expectedLine);
    QCOMPARE(editor.paintedErrorLine(), 1);
    if (expectedLine > 0) QCOMPARE(expectedLine, listed.number);

    // A warning's line does not read (the text before its first colon is "WARNING").
    QCOMPARE(Editor::offsetLineFromMessage(listed.line, 10), expectedLine > 0 ? listed.number + 10 : 9);

    // Errors move to the new line; a warning's position is not read, so it is not rewritten.
    const QString moved = expectedLine < 0 ? listed.line
                                           : QString(listed.line).replace(" line " + QString::number(listed.number) + ":",
                                                                          " line 7:");
    QCOMPARE(Editor::replaceLineInMessage(listed.line, "7"), moved + " ");
  }

  void theCompileFailureTextNamesNoLine() {
    vortest::gui::ensureEngine();
    const QString text = QString::fromUtf8(vor::compiler_exception().what());
    QVERIFY(text.contains("compiler"));
    Editor editor;
    QCOMPARE(editor.errorLineFromMessage(text), -1);
  }

  void messageHelpersOnTheirOwnTerms_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("offsetBy5");
    QTest::addColumn<QString>("rewrittenTo7");
    QTest::newRow("the word before the colon") << "error at 12: text" << 12 << 17 << "error at 12: text ";
    QTest::newRow("no colon: the last word") << "SE_0100 line 4" << 4 << 9 << "SE_0100 line 4 ";
    QTest::newRow("after the word line") << "SE_0100 line 12:5 x  y" << 12 << 17 << "SE_0100 line 7:5 x  y ";
    QTest::newRow("second word line:column") << "SE_0001 12:5 bad input" << 12 << 17 << "SE_0001 7:5 bad input ";
    QTest::newRow("a single word") << "oops" << -1 << 4 << "oops ";
    QTest::newRow("empty") << "" << -1 << 4 << " ";
  }
  void messageHelpersOnTheirOwnTerms() {
    QFETCH(QString, message);
    QFETCH(int, line);
    QFETCH(int, offsetBy5);
    QFETCH(QString, rewrittenTo7);
    Editor editor;
    QCOMPARE(editor.errorLineFromMessage(message), line);
    QCOMPARE(Editor::offsetLineFromMessage(message, 5), offsetBy5);
    QCOMPARE(Editor::replaceLineInMessage(message, "7"), rewrittenTo7);
  }

  // One line is marked at a time, beside any Find All matches, and the mark is no format of the
  // text; the cursor goes to the line and column, a column past the line's end to its end.
  void theErrorLineIsMarkedAndTheEarlierOneCleared() {
    Editor editor;
    editor.setPlainText("a\nbcd\ne");
    const QColor error(255, 128, 128, 128);
    editor.highlightErrorLine(2, 1);
    QCOMPARE(editor.extraSelections().size(), 1);
    QCOMPARE(editor.extraSelections().first().format.background().color(), error);
    QCOMPARE(editor.textCursor().blockNumber(), 1);
    QCOMPARE(editor.textCursor().positionInBlock(), 1);
    editor.findAll("e", false, false);
    editor.highlightErrorLine(3, 40);
    QCOMPARE(editor.extraSelections().size(), 2);
    QCOMPARE(editor.extraSelections().first().cursor.blockNumber(), 2);
    QCOMPARE(editor.paintedErrorLine(), 3);
    QCOMPARE(editor.textCursor().blockNumber(), 2);
    QCOMPARE(editor.textCursor().positionInBlock(), 1);
    QVERIFY(!editor.document()->isModified());
    QVERIFY(!editor.document()->findBlockByNumber(2).blockFormat().hasProperty(QTextFormat::BackgroundBrush));
    editor.clearErrorMark();
    QCOMPARE(editor.paintedErrorLine(), 0);
    QCOMPARE(editor.extraSelections().size(), 1);
    QCOMPARE(Editor::errorColumnFromMessage("SE_0100 line 6:21 unknown"), 21);
    QCOMPARE(Editor::errorColumnFromMessage("SE_0001 12:5 bad input"), 5);
    QCOMPARE(Editor::errorColumnFromMessage("error at 12: text"), 0);
  }
};

VORX_GUI_TEST_MAIN(ProgramEditorMessagesTest)
#include "program_editor_messages_test.moc"
