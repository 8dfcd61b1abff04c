// Names and texts placed into command text, checked against the engine's own compiler.
#include <QtTest/QtTest>

#include "gui_engine.h"
#include "gui_test_main.h"
#include "names/command_names.h"

using namespace vortest::gui;

// Two static helpers of CommandNames run over tables of rows, each _data slot feeding the slot of
// the same name. isPlainName is compared with a plain yes or no. stringLiteral is compared with
// the expected quoted text first, and an accepted literal then goes into a TABLE command that
// compileWithEngine has to answer with an empty list, so the quoting is held to the compiler as
// well as to the table.
class CommandNamesTest : public QObject {
  Q_OBJECT

 private slots:
  void plainNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("plain");
    QTest::newRow("reserved") << QString("freq") << false;
    QTest::newRow("reserved identifier word") << QString("Cros") << false;
    QTest::newRow("blank") << QString("A B") << false;
    QTest::newRow("line feed") << QString("A\nB") << false;
    QTest::newRow("at sign") << QString("@x") << false;
    QTest::newRow("tilde") << QString("a~b") << false;
    QTest::newRow("digit first") << QString("1a") << false;
    QTest::newRow("empty") << QString("") << false;
    QTest::newRow("non-ASCII") << QString("AÑO") << false;
    QTest::newRow("underscore") << QString("_a1") << true;
    QTest::newRow("entity") << QString("PERSON") << true;
  }
  void plainNames() {
    QFETCH(QString, name);
    QFETCH(bool, plain);
    QCOMPARE(CommandNames::isPlainName(name), plain);
  }

  // A null literal means the text must be refused, which differs from the empty text: that one
  // must give two quote characters. A backslash is kept single inside the text but refused at its
  // end, where it would stand right before the closing quote.
  void stringLiterals_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("literal");
    QTest::newRow("empty") << QString("") << QString("\"\"");
    QTest::newRow("non-ASCII") << QString("Año") << QString("\"Año\"");
    QTest::newRow("inner backslash") << QString("a\\b") << QString("\"a\\b\"");
    QTest::newRow("quote") << QString("a\"b") << QString();
    QTest::newRow("line feed") << QString("a\nb") << QString();
    QTest::newRow("carriage return") << QString("a\rb") << QString();
    QTest::newRow("final backslash") << QString("a\\") << QString();
  }
  void stringLiterals() {
    QFETCH(QString, text);
    QFETCH(QString, literal);
    const std::optional<QString> made = CommandNames::stringLiteral(text);
    QCOMPARE(made.has_value(), !literal.isNull());
    if (!made) return;
    QCOMPARE(*made, literal);
    const QString program = "TABLE T1 AS FREQUENCY OF PERSON.SEX TITLE " + *made;
    QCOMPARE(compileWithEngine(program, VOR_TEST_DATA_DIR "/language/census.json"), QStringList());
  }
};

VORX_GUI_TEST_MAIN(CommandNamesTest)
#include "command_names_test.moc"
